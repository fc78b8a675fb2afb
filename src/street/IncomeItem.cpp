// IncomeItem: placing, rising and hiding an income label.
#include "street/IncomeItem.h"

#include <algorithm>

#include "core/EasyCode.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "street/PlanMgr.h"

namespace wm {

// Both Init overloads go through here before they place the label, because the reparenting has to
// come before a local position is set.
void IncomeItem::Show(std::int64_t income, bool isDouble) {
    TweenManager::Get().Kill(node());  // a label still rising restarts from here
    PlanMgr* plan = PlanMgr::Instance;
    if (plan && plan->levelNote && node()->parent() != plan->levelNote.Get()) node()->SetParent(plan->levelNote.Get(), false);
    node()->SetLocalScale(glm::vec3(isDouble ? 1.2f : 1.0f));
    if (Text* text = incomeNumber.Get()) {
        text->SetText("+" + EasyCode::GetLongString(income));
        text->color = isDouble ? kDoubleColor : defaultColor;
        // The width is measured after the new text is set. A text 60 wide gets a pill of 82; one
        // of 10 would get 32 and is held at 44, one of 300 is held at 200.
        if (Image* pill = backing.Get())
            RectTransform::Of(pill->node())
                ->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                            std::clamp(text->preferredWidth() + 22.0f, 44.0f, 200.0f));
    }
    node()->SetActive(true);
}

// The rise is added after projection, in canvas units, so it looks the same at any camera
// distance. Without a camera or drawn frames the label keeps its position.
void IncomeItem::PlaceAt(const glm::vec3& world, float rise) {
    Camera* cam = Camera::main();
    if (!cam || !Engine::Get().drawsFrames) return;
    PlanMgr* plan = PlanMgr::Instance;
    Canvas* canvas = plan ? plan->uiCanvas.Get() : nullptr;
    const glm::vec2 p = cam->WorldToCanvasPoint(world + tinkerUp, canvas ? canvas->scaleFactor() : 1.0f);
    node()->SetLocalPosition(glm::vec3(p.x, p.y + rise, 0.0f));
}

void IncomeItem::Init(Node* t, std::int64_t income, bool isDouble, bool _follow) {
    vPos = t;
    count = 0;
    follow = _follow;
    Show(income, isDouble);
    if (t) PlaceAt(t->position(), 0.0f);
}

// With no target and follow off, Update leaves this label alone and the tween alone moves it.
void IncomeItem::Init(const glm::vec3& pos, std::int64_t income, bool isDouble) {
    vPos = nullptr;
    count = 0;
    follow = false;
    Show(income, isDouble);
    PlaceAt(pos, 0.0f);
    // The callback holds a Ref, so a label destroyed before the tween ends is skipped rather than
    // touched.
    Ref<Node> self(node());
    // The end height is read from the position PlaceAt has just set, so that call must come first:
    // placed at 100, the label rises to 120.
    TweenManager::Get().LocalMoveY(node(), node()->localPosition().y + 20.0f, 1.0f).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

// Counts frames, not seconds, so the rise takes longer at a low frame rate. The label is placed at
// rises 0, 1 and so on up to 50; that last update makes count 51 and hides it.
void IncomeItem::Update(float) {
    Node* target = vPos.Get();
    if (!target || !follow) return;
    PlaceAt(target->position(), float(count));
    count += 1;
    if (count > kFollowFrames) {
        follow = false;
        node()->SetActive(false);
    }
}

void IncomeItem::OnCloned(const CloneMap& map) {
    map.Remap(incomeNumber);
    map.Remap(backing);
}

}  // namespace wm
