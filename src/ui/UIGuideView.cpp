// UIGuideView: one tutorial step at a time, opened and closed through the screen manager.
#include "ui/UIGuideView.h"

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "locale/LanguageMgr.h"
#include "street/CameraController.h"
#include "ui/UIRoot.h"

namespace wm {

void UIGuideView::OpenGuide(int guideIndex, Node* _pos, bool _isUi, glm::vec2 _tinkerUp,
                            std::function<void()> _endAction) {
    // The camera jumps first, so a world target is projected where the player will see it.
    if (_pos && !_isUi && CameraController::Instance) CameraController::Instance->MoveToIndex(0, true);
    guideCur = guideIndex;
    if (guideNotClick) guideNotClick->SetActive(false);
    tinkerUp = _tinkerUp;
    if (bg) bg->SetActive(_pos == nullptr);
    if (clearPos) clearPos->SetActive(_pos != nullptr);
    if (_pos) PlaceHighlight(*_pos, _isUi);
    ShowRow(guideIndex);
    endAction = std::move(_endAction);
    if (auto* root = UIRoot::Instance) root->Open(this);
}

void UIGuideView::PlaceHighlight(Node& target, bool isUi) {
    Node* highlight = clearPos.Get();
    if (!highlight) return;
    if (isUi) {
        const glm::vec3 p = target.position();
        highlight->SetPosition({p.x + tinkerUp.x, p.y + tinkerUp.y, highlight->position().z});
        return;
    }
    Camera* camera = Camera::main();
    if (!camera) {
        Log::Warning("UIGuideView: no camera to place step {} over {}", guideCur, target.name());
        return;
    }
    Canvas* canvas = Canvas::RootCanvasOf(highlight);
    const glm::vec2 p = camera->WorldToCanvasPoint(target.position(), canvas ? canvas->scaleFactor() : 1.0f);
    highlight->SetLocalPosition({p.x + tinkerUp.x, p.y + tinkerUp.y, highlight->localPosition().z});
}

void UIGuideView::ShowRow(int guideIndex) {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!tables || guideIndex < 0 || guideIndex >= tables->guide.items_size()) {
        Log::Warning("UIGuideView: step {} has no GUIDE row; shown without face and sentence", guideIndex);
        return;
    }
    const auto& row = tables->guide.items(guideIndex);
    if (guideIcon) guideIcon->sprite = "UI/Icon/" + row.face();
    if (Node* icon = iconPos.Get()) {
        glm::vec3 p = icon->localPosition();
        p.y = float(row.posy());
        icon->SetLocalPosition(p);
    }
    if (tex && LanguageMgr::Instance) tex->SetText(LanguageMgr::Instance->GetById(row.desc()));
}

void UIGuideView::Btn() {
    if (auto* root = UIRoot::Instance) root->Close(this, false, false);
    guideCur = -1;
    auto action = std::move(endAction);
    endAction = nullptr;
    if (action) action();
}

}  // namespace wm
