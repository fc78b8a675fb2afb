// SettingIphoneX: building the notch band and fitting screens under it.
#include "ui/SettingIphoneX.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIRoot.h"

namespace wm {

// Builds the notch band under the root canvas and shifts screens out of its way. IphoneXInit has
// to run first, because the other functions use colorIma as the sign that a band exists and
// otherwise do nothing. It adds new nodes on each call, so one call per canvas is enough.
void SettingIphoneX::IphoneXInit() {
    Canvas* canvas = UIRoot::Instance ? Canvas::RootCanvasOf(UIRoot::Instance->node()) : nullptr;
    if (!canvas) {
        Log::Warning("SettingIphoneX: no UI canvas to put the notch band on");
        return;
    }
    Node* anchor = canvas->node()->AddChild("iphonexAnchor");
    anchor->SetAsFirstSibling();
    RectTransform* anchorRect = RectTransform::Of(anchor);
    anchorRect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0.0f, 0.0f);
    anchor->SetLocalPosition(glm::vec3(0.0f));
    anchorRect->SetAnchoredPosition(glm::vec2(0.0f));
    anchor->SetLocalScale(glm::vec3(1.0f));

    Node* bg = anchor->AddChild("ColorBg");
    auto* image = bg->AddComponent<Image>();
    bg->SetLocalScale(glm::vec3(1.0f));
    bg->SetLocalPosition(glm::vec3(0.0f));
    // With cutSize 50 the picture is 100 units tall, centred on the zero-height anchor.
    image->rectTransform()->SetSizeDelta(
        glm::vec2(float(Engine::Get().screenWidth), 2.0f * float(cutSize)));
    colorIma.Reset(image);
}

void SettingIphoneX::SetColor(const glm::vec4& color) {
    if (Image* image = colorIma.Get()) image->color = color;
}

// The shift is relative: y 0 becomes -50, and a second call would give -100, so call it once per
// screen.
void SettingIphoneX::SetValueCenter(Node* trans) {
    if (!colorIma || !trans) return;
    glm::vec3 p = trans->localPosition();
    p.y -= float(cutSize);
    trans->SetLocalPosition(p);
}

void SettingIphoneX::SetValueStretch(Node* trans) {
    if (!colorIma || !trans) return;
    RectTransform* rect = RectTransform::Of(trans);
    // These are absolute values, so repeating the call changes nothing. With full-stretch anchors
    // and a centred pivot, cutSize 50 moves the centre down 25 and cuts the height by 50: the top
    // drops 50 and the bottom stays.
    rect->SetAnchoredPosition(glm::vec2(0.0f, -float(cutSize) * 0.5f));
    rect->SetSizeDelta(glm::vec2(0.0f, -float(cutSize)));
}

}  // namespace wm
