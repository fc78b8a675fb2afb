// DesktopHost: the overlay's UI model (advert, store sheet, rating sheet); the window draws it.
#include "platform/DesktopHost.h"

#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace wm {

namespace {

constexpr int kOverlayOrder = 1000;   // above every screen of the game
constexpr float kButtonGap = 150.0f;  // a button's centre from the middle when both show
constexpr float kButtonRow = -200.0f;
// Opaque, as a phone's advert covers the game: the game's own texts must not show through.
const glm::vec4 kPanelColor(0.05f, 0.06f, 0.1f, 1.0f);
const glm::vec4 kButtonColor(0.98f, 0.75f, 0.2f, 1.0f);
// Light on the dark panel, dark on the yellow buttons: well above 7:1 either way.
const glm::vec4 kTitleColor(1.0f, 1.0f, 1.0f, 1.0f);
const glm::vec4 kDetailColor(0.93f, 0.91f, 0.85f, 1.0f);
const glm::vec4 kCountdownColor(1.0f, 0.86f, 0.45f, 1.0f);
const glm::vec4 kButtonTextColor(0.2f, 0.12f, 0.02f, 1.0f);

RectTransform* Place(Node* n, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pos, glm::vec2 size) {
    RectTransform* rect = RectTransform::Of(n);
    rect->SetLayout(anchorMin, anchorMax, pos, size);
    return rect;
}

Text* AddLabel(Node* parent, const std::string& name, glm::vec2 pos, int fontSize, glm::vec4 color,
               glm::vec2 size = {640.0f, 80.0f}) {
    Node* n = parent->AddChild(name);
    Place(n, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto* text = n->AddComponent<Text>();
    text->color = color;
    // Labels take no taps: a button's label wider than the button would catch its neighbour's.
    text->raycastTarget = false;
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    return text;
}

Node* AddButton(Node* parent, const std::string& name, glm::vec2 pos, std::function<void()> onClick) {
    Node* n = parent->AddChild(name);
    Place(n, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {260.0f, 96.0f});
    n->AddComponent<Image>()->color = kButtonColor;
    n->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
    AddLabel(n, "Label", {0.0f, 0.0f}, 34, kButtonTextColor, {260.0f, 96.0f});
    return n;
}

// Empty text hides the whole button. Adverts pass "" for the Ok button, which leaves just Close or
// Skip on screen.
void SetLabel(Node* button, const std::string& text) {
    if (!button) return;
    button->SetActive(!text.empty());
    if (Node* label = button->FindChild("Label"))
        if (auto* t = label->GetComponent<Text>()) t->SetText(text);
}

}  // namespace

void DesktopHost::BuildOverlay() {
    Node* canvasNode = node()->AddChild("HostOverlay");
    canvasNode->AddComponent<Canvas>()->sortingOrder = kOverlayOrder;
    Node* panel = canvasNode->AddChild("Panel");
    Place(panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Full-screen and a ray-cast target, so nothing of the game underneath takes taps.
    panel->AddComponent<Image>()->color = kPanelColor;
    title_ = AddLabel(panel, "Title", {0.0f, 200.0f}, 48, kTitleColor);
    detail_ = AddLabel(panel, "Detail", {0.0f, 80.0f}, 32, kDetailColor);
    countdown_ = AddLabel(panel, "Countdown", {0.0f, -20.0f}, 40, kCountdownColor);
    okButton_ = AddButton(panel, "Ok", {-kButtonGap, kButtonRow}, [this] {
        if (kind_ == Kind::Store) BuyProduct();
        if (kind_ == Kind::Rating) RateNow();
    });
    cancelButton_ = AddButton(panel, "Cancel", {kButtonGap, kButtonRow}, [this] {
        if (kind_ == Kind::Reward || kind_ == Kind::Inter) CloseAdvert();
        if (kind_ == Kind::Store) CancelProduct();
        if (kind_ == Kind::Rating) RateLater();
    });
    overlay_ = canvasNode;
}

void DesktopHost::Present(Kind kind, const std::string& title, const std::string& detail, const std::string& okText,
                          const std::string& cancelText) {
    if (!overlay_) BuildOverlay();
    kind_ = kind;
    title_->SetText(title);
    detail_->SetText(detail);
    SetLabel(okButton_.Get(), okText);
    SetLabel(cancelButton_.Get(), cancelText);
    // Side by side when both show; a lone button (an advert's Close or Skip) sits in the middle.
    const bool both = !okText.empty() && !cancelText.empty();
    if (Node* ok = okButton_.Get()) RectTransform::Of(ok)->SetAnchoredPosition({both ? -kButtonGap : 0.0f, kButtonRow});
    if (Node* cancel = cancelButton_.Get())
        RectTransform::Of(cancel)->SetAnchoredPosition({both ? kButtonGap : 0.0f, kButtonRow});
    RefreshCountdown();
    overlay_->SetActive(true);
}

void DesktopHost::Dismiss() {
    kind_ = Kind::None;
    if (overlay_) overlay_->SetActive(false);
}

void DesktopHost::RefreshCountdown() {
    if (!countdown_) return;
    const bool timed = kind_ == Kind::Reward || kind_ == Kind::Inter;
    // Rounds up, so 4.2 seconds left reads "5 s" and "0 s" appears only once the time is used up.
    // A sheet gets empty text, which clears the seconds an earlier advert left.
    countdown_->SetText(timed ? std::to_string(int(std::ceil(std::max(remaining_, 0.0f)))) + " s" : std::string());
}

}  // namespace wm
