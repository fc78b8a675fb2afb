// UiKit: the builders. Decorations never take taps; the one graphic that does is the control's own.
#include "scene/ui/UiKit.h"

#include <algorithm>
#include <utility>

#include "audio/ButtonAudio.h"
#include "core/EasyCode.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "locale/LabelLocal.h"
#include "player/MoneyType.h"
#include "scene/ui/PanelPop.h"
#include "scene/ui/PressFeedback.h"
#include "scene/ui/TextBacking.h"
#include "scene/ui/TextShadow.h"
#include "ui/UIBase.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Labels on a button sit a little above its centre: the lower part of the face is its lip.
constexpr float kLipLift = 0.06f;

// Puts both anchors on one point, which makes sizeDelta the rect's real size and the position an
// offset from that point. Builders that do arithmetic on sizeDelta, such as AddPrice and
// AddBarLabel, rely on this.
void Place(Node* n, glm::vec2 position, glm::vec2 size, glm::vec2 anchor) {
    RectTransform::Of(n)->SetLayout(anchor, anchor, position, size);
}

}  // namespace

Node* UiKit::Rect(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size, glm::vec2 anchor) {
    Node* n = parent->AddChild(name);
    Place(n, position, size, anchor);
    return n;
}

Node* UiKit::Stretch(Node* parent, const std::string& name, float inset) {
    Node* n = parent->AddChild(name);
    // With the anchors on opposite corners sizeDelta is the difference from the parent's size, so
    // an inset of 10 makes the rect 20 smaller on each axis, 10 on either side.
    RectTransform::Of(n)->SetLayout(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(-2.0f * inset));
    return n;
}

Node* UiKit::Anchor(Node* node, glm::vec2 anchor) {
    RectTransform* rt = RectTransform::Of(node);
    // Meant for nodes anchored to a point, as Rect makes them. A node from Stretch holds a
    // difference in sizeDelta, zero or negative, and would lose its size here.
    rt->SetLayout(anchor, anchor, rt->anchoredPosition(), rt->sizeDelta());
    return node;
}

Image* UiKit::Picture(Node* parent, const std::string& name, const std::string& sprite, glm::vec2 position,
                      glm::vec2 size, glm::vec4 color, glm::vec2 anchor) {
    auto* image = Rect(parent, name, position, size, anchor)->AddComponent<Image>(sprite);
    image->color = color;
    // Taps fall through to the control underneath. A builder whose picture has to stop them turns
    // this on again afterwards, as MakePanel does for its face.
    image->raycastTarget = false;
    return image;
}

Image* UiKit::Sliced(Node* parent, const std::string& name, const std::string& sprite, glm::vec2 position,
                     glm::vec2 size, glm::vec4 color, glm::vec2 anchor) {
    Image* image = Picture(parent, name, sprite, position, size, color, anchor);
    image->type = Image::Type::Sliced;
    return image;
}

int UiKit::FontSize(TextStyle style) {
    switch (style) {
        case TextStyle::Title: return UiTheme::kTitleSize;
        case TextStyle::Heading: return UiTheme::kHeadingSize;
        case TextStyle::Body: return UiTheme::kBodySize;
        case TextStyle::Caption: return UiTheme::kCaptionSize;
        case TextStyle::Amount: return UiTheme::kAmountSize;
        case TextStyle::Button: return UiTheme::kButtonSize;
        case TextStyle::Light: return UiTheme::kCaptionSize;
        case TextStyle::Badge: return UiTheme::kBadgeSize;
    }
    // Reached only by a value outside the enum; the switch has no default.
    return UiTheme::kBodySize;
}

glm::vec4 UiKit::Color(TextStyle style) {
    switch (style) {
        case TextStyle::Heading:
        case TextStyle::Body:
        case TextStyle::Amount: return UiTheme::kInk;
        case TextStyle::Caption: return UiTheme::kInkSoft;
        // Title, Button, Light and Badge: the styles drawn on coloured or dark ground.
        default: return UiTheme::kWhite;
    }
}

Text* UiKit::Label(Node* parent, const std::string& name, TextStyle style, glm::vec2 position, glm::vec2 size,
                   glm::vec2 anchor) {
    auto* text = Rect(parent, name, position, size, anchor)->AddComponent<Text>();
    text->fontSize = FontSize(style);
    text->color = Color(style);
    text->alignment = TextAnchor::MiddleCenter;
    // Body text wraps; every other style is one line that shrinks to fit (long German words, Thai).
    text->horizontalOverflow =
        style == TextStyle::Body ? Text::HorizontalWrapMode::Wrap : Text::HorizontalWrapMode::Overflow;
    text->resizeTextForBestFit = true;
    // The floor follows the size when a screen sets its own size afterwards.
    text->resizeTextMinSize = 12;
    text->resizeTextMinRatio = 0.6f;
    text->raycastTarget = false;
    // Comes after the settings above because AddShadow copies them. It also inserts a sibling
    // before the label, so the label's sibling index goes up by one.
    if (style == TextStyle::Title || style == TextStyle::Light) AddShadow(text);
    return text;
}

Text* UiKit::Localized(Node* parent, const std::string& name, int textId, TextStyle style, glm::vec2 position,
                       glm::vec2 size, glm::vec2 anchor) {
    Text* text = Label(parent, name, style, position, size, anchor);
    // The text itself is not set here: LabelLocal supplies it from languageId.
    text->node()->AddComponent<LabelLocal>()->languageId = textId;
    return text;
}

Image* UiKit::AddBacking(Text* text) {
    Node* label = text->node();
    const RectTransform* from = RectTransform::Of(label);
    Node* n = label->parent()->AddChild(label->name() + "Backing");
    // Under the label and under its shadow, which sits just before it.
    const int shadowed = label->parent()->FindChild(label->name() + "Shadow") ? 1 : 0;
    // The new node was appended last and moves down into place. With the shadow at index 3 and the
    // label at 4, the pill takes 3 and pushes them to 4 and 5, so the drawing order is pill,
    // shadow, label. Any shadow must therefore exist before the backing is added.
    n->SetSiblingIndex(label->GetSiblingIndex() - shadowed);
    // A starting layout as large as the label's whole box; TextBacking narrows it to the text in
    // its LateUpdate.
    RectTransform::Of(n)->SetLayout(from->anchorMin(), from->anchorMax(), from->anchoredPosition(), from->sizeDelta());
    auto* pill = n->AddComponent<Image>(UiTheme::kPill);
    pill->type = Image::Type::Sliced;
    pill->color = UiTheme::kStreetBacking;
    pill->raycastTarget = false;
    // TextBacking looks for the Image on its own node, so both components have to sit on this one.
    n->AddComponent<TextBacking>()->source = text;
    return pill;
}

Text* UiKit::AddShadow(Text* text) {
    Node* label = text->node();
    RectTransform* from = RectTransform::Of(label);
    Node* n = label->parent()->AddChild(label->name() + "Shadow");
    // Taking the label's own index pushes the label one place up: a label at 2 moves to 3 and the
    // shadow stays at 2.
    n->SetSiblingIndex(label->GetSiblingIndex());  // just before the label, so it draws under it
    auto* shadow = n->AddComponent<TextShadow>();
    shadow->source = text;
    // Uses the same offset that TextShadow adds on each frame, so the copy does not jump at its
    // first update.
    RectTransform::Of(n)->SetLayout(from->anchorMin(), from->anchorMax(), from->anchoredPosition() + shadow->offset,
                                    from->sizeDelta());
    // The copy starts without text; TextShadow fills it in once it sees that the two differ.
    auto* copy = n->AddComponent<Text>();
    copy->fontSize = text->fontSize;
    copy->alignment = text->alignment;
    copy->horizontalOverflow = text->horizontalOverflow;
    copy->resizeTextForBestFit = text->resizeTextForBestFit;
    copy->resizeTextMinSize = text->resizeTextMinSize;
    copy->resizeTextMinRatio = text->resizeTextMinRatio;
    copy->color = UiTheme::kInkShadow;
    // TextShadow recomputes the copy's opacity from this field on each drawn frame. If only the
    // colour were set, its alpha would be replaced by one based on the field's default.
    shadow->alpha = UiTheme::kInkShadow.a;
    copy->raycastTarget = false;
    return copy;
}

UiKit::Panel UiKit::MakePanel(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                              glm::vec2 anchor) {
    Panel p;
    p.node = Rect(parent, name, position, size, anchor);
    // Built before the face so that it draws under it. It is 40 larger on each axis, so before the
    // drop it shows 20 past every edge: a 400 x 300 card gets a 440 x 340 shadow.
    Sliced(p.node, "shadow", UiTheme::kShadow, {0.0f, -UiTheme::kShadowDrop}, size + glm::vec2(40.0f),
           {0.0f, 0.0f, 0.0f, 0.45f});
    p.face = Sliced(p.node, "face", UiTheme::kPanel, glm::vec2(0.0f), size, UiTheme::kPanelBody);
    p.face->raycastTarget = true;  // a tap on the card stays on the card
    return p;
}

Text* UiKit::AddTitle(Panel& panel, int textId, const std::string& text) {
    // Reads the laid-out width, so the panel needs its size before it gets a title.
    const float width = RectTransform::Of(panel.node)->rect().width;
    // Narrow enough to leave the corner to the close button.
    const float ribbonWidth = std::min(520.0f, width - 2.0f * UiTheme::kCloseSize);
    // The ribbon is centred on the top edge and stops at 520 wide. On a narrower panel it leaves
    // one close button's width free on both sides, which keeps it symmetrical.
    Image* ribbon = Sliced(panel.node, "ribbon", UiTheme::kRibbonSprite, {0.0f, -8.0f},
                           {ribbonWidth, UiTheme::kTitleHeight}, UiTheme::kRibbon, UiTheme::kTop);
    const glm::vec2 box{ribbonWidth - 110.0f, UiTheme::kTitleHeight - 30.0f};
    // Zero is a valid text id; only a negative one falls back to the given text. On a full 520
    // ribbon the title's box is 410 wide, clear of the ribbon's ends.
    panel.title = textId >= 0 ? Localized(ribbon->node(), "title", textId, TextStyle::Title, {0.0f, 4.0f}, box)
                              : Label(ribbon->node(), "title", TextStyle::Title, {0.0f, 4.0f}, box);
    if (textId < 0) panel.title->SetText(text);
    // A title is big to begin with: it may shrink to half before it runs out of its ribbon.
    panel.title->resizeTextMinRatio = 0.5f;
    return panel.title;
}

Button* UiKit::AddClose(Panel& panel, std::function<void()> action) {
    // The button's centre lies 22 in and 22 down from the corner, so a good part of the button
    // hangs outside the card.
    panel.close = MakeClose(panel.node, {-22.0f, -22.0f}, UiTheme::kTopRight, std::move(action));
    return panel.close;
}

Button* UiKit::MakeClose(Node* parent, glm::vec2 position, glm::vec2 anchor, std::function<void()> action) {
    KitButton b = MakeIconButton(parent, "btnClose", UiTheme::kClose, position, UiTheme::kCloseSize, anchor,
                                 std::move(action));
    // MakeIconButton gives a disc in the neutral icon-button colour. The face is that disc, not
    // the clear image on the button's own node, so recolouring it is what shows.
    b.face->color = Color(ButtonStyle::Danger);
    // Replaces the icon's usual 0.7 of the diameter with a fixed 44 and lifts it by 2.
    RectTransform::Of(b.icon->node())->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {0.0f, 2.0f}, {44.0f, 44.0f});
    return b.button;
}

Node* UiKit::MakeScreen(Node* parent, const std::string& name, bool dim) {
    Node* n = Stretch(parent, name);
    if (dim) DimBack(n);
    // Inactive from the start; content can still be built under it, as MakePopup does.
    n->SetActive(false);
    return n;
}

// The order matters. The close button is added after the ribbon and so draws over it, and
// PopOnOpen comes last because it needs the finished panel node. An empty close function leaves
// the pop-up without a button and panel.close null.
UiKit::Panel UiKit::MakePopup(Node* screen, glm::vec2 size, int titleId, std::function<void()> close) {
    Panel p = MakePanel(screen, "box", glm::vec2(0.0f), size);
    if (titleId >= 0) AddTitle(p, titleId);
    if (close) AddClose(p, std::move(close));
    PopOnOpen(screen, p.node);
    return p;
}

Image* UiKit::DimBack(Node* screen) {
    // Unlike Picture, this leaves raycastTarget at the Image's default, since the back has to
    // catch taps.
    auto* dim = screen->AddComponent<Image>();
    dim->color = UiTheme::kDim;
    return dim;
}

void UiKit::AddSpotlight(Node* highlight, glm::vec4 color) {
    // Longer than any screen is wide or tall in canvas units, whatever the window's shape.
    constexpr float kReach = 4000.0f;
    struct Strip {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, size;
    };
    // Top and bottom span the width and reach past both sides; left and right fill the height
    // between them: anchored to the highlight's edges, they follow its size as well as its place.
    const Strip strips[] = {
        {"dimTop", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {2.0f * kReach, kReach}},
        {"dimBottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, {2.0f * kReach, kReach}},
        {"dimLeft", {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.5f}, {kReach, 0.0f}},
        {"dimRight", {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {kReach, 0.0f}},
    };
    // Around a 100 x 80 highlight the top strip is 8100 wide and 4000 high with its lower edge on
    // the highlight's top edge, and the left strip is 4000 wide and 80 high with its right edge on
    // the highlight's left edge. Each pivot lies on the side that touches the highlight, so the
    // strips grow outwards and do not overlap.
    for (const Strip& s : strips) {
        Image* strip = Picture(highlight, s.name, "", glm::vec2(0.0f), s.size, color);
        RectTransform* rect = RectTransform::Of(strip->node());
        rect->SetPivot(s.pivot);
        // Overrides the centred layout Picture gave the strip. On a stretched axis the size is
        // added to the highlight's own, which is why the side strips pass 0 for their height.
        rect->SetLayout(s.anchorMin, s.anchorMax, glm::vec2(0.0f), s.size);
    }
}

void UiKit::PopOnOpen(Node* screen, Node* panel) {
    auto* pop = screen->AddComponent<PanelPop>();
    pop->panel = panel;
    // Picks up the screen's own image, so DimBack must have run by now; a screen built without dim
    // has none to fade unless it carries another Image.
    pop->dim = screen->GetComponent<Image>();
}

std::function<void()> UiKit::Closes(UIBase* screen) {
    // The closure can outlive the screen, so it holds a Ref and tests it at the click. UIRoot is
    // looked up at the click as well, so the action may be built before the root exists. If either
    // is missing, the click does nothing.
    Ref<UIBase> held(screen);
    return [held] {
        UIRoot* root = UIRoot::Instance;
        if (!root || !held) return;
        // Runs before root->Close, while the screen is still open.
        PanelPop::PlayClose(held->node());
        root->Close(held.Get());
    };
}

glm::vec4 UiKit::Color(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return UiTheme::kPrimary;
        case ButtonStyle::Secondary: return UiTheme::kSecondary;
        case ButtonStyle::Video: return UiTheme::kVideo;
        case ButtonStyle::Danger: return UiTheme::kDanger;
        case ButtonStyle::Muted: return UiTheme::kMuted;
    }
    // Reached only by a value outside the enum.
    return UiTheme::kPrimary;
}

void UiKit::AddPressFeedback(Selectable* control) {
    control->colors.pressedColor = UiTheme::kPressedTint;
    control->colors.highlightedColor = UiTheme::kWhite;
    // The check allows repeated calls on one control: the tints are simply set again, and no
    // second PressFeedback answers the same press.
    if (!control->node()->GetComponent<PressFeedback>()) control->node()->AddComponent<PressFeedback>();
}

UiKit::KitButton UiKit::MakeButton(Node* parent, const std::string& name, const ButtonSpec& spec,
                                   std::function<void()> action) {
    KitButton b = MakeFace(parent, name, spec);
    // Goes on the face's own node, so the visible face is also the tap target.
    b.button = b.face->node()->AddComponent<Button>();
    AddPressFeedback(b.button);
    // Without an action the button has no listener from here, and the caller can add one through
    // onClick.
    if (action) b.button->onClick.AddListener(std::move(action));
    return b;
}

UiKit::KitButton UiKit::MakeFace(Node* parent, const std::string& name, const ButtonSpec& spec) {
    KitButton b;
    // Raises each side to the minimum on its own: a spec of 260 x 60 becomes 260 x 88. The layout
    // below works from this size, not from the one in the spec.
    const glm::vec2 size{std::max(spec.size.x, UiTheme::kMinTouch), std::max(spec.size.y, UiTheme::kMinTouch)};
    Node* n = Rect(parent, name, spec.position, size, spec.anchor);
    b.face = n->AddComponent<Image>(UiTheme::kButton);
    b.face->type = Image::Type::Sliced;
    b.face->color = Color(spec.style);

    const bool hasLabel = spec.textId >= 0 || !spec.text.empty();
    // A button 100 high lifts its icon and label by 6.
    const float lift = size.y * kLipLift;
    // Leaves 14 above and below until the cap is reached: 60 on a button 88 high, 64 from 92
    // upwards.
    const float iconSize = std::min(size.y - 28.0f, 64.0f);
    float labelLeft = -size.x * 0.5f + 20.0f;
    if (!spec.icon.empty()) {
        // On a 260 x 100 button with a label, the left edge is -110, the 64 wide icon is centred
        // at -78 and the label then starts at -38. Without a label the icon is centred and 62
        // across, 0.62 of the height.
        const float x = hasLabel ? labelLeft + iconSize * 0.5f : 0.0f;
        b.icon = Picture(n, "icon", spec.icon, {x, lift}, glm::vec2(hasLabel ? iconSize : size.y * 0.62f));
        labelLeft += iconSize + 8.0f;
    }
    if (hasLabel) {
        const float right = size.x * 0.5f - 20.0f;
        // The label is centred in what is left, not on the button. In the same example it runs
        // from -38 to 110, so its centre is 36 and its width 148; without an icon it would run
        // from -110 to 110.
        const glm::vec2 at{(labelLeft + right) * 0.5f, lift};
        const glm::vec2 box{right - labelLeft, size.y - 30.0f};
        // A text id wins over a given text, which is then ignored.
        b.label = spec.textId >= 0 ? Localized(n, "label", spec.textId, TextStyle::Button, at, box)
                                   : Label(n, "label", TextStyle::Button, at, box);
        if (spec.textId < 0) b.label->SetText(spec.text);
    }
    return b;
}

Text* UiKit::AddPrice(KitButton& button, int moneyType) {
    Node* n = button.face->node();
    // Qualified because inside UiKit the plain name finds the builder function Rect instead of the
    // rectangle type.
    const wm::Rect r = RectTransform::Of(n)->rect();
    const float lift = r.height * kLipLift;
    // The label moves to the upper half; the price takes the lower.
    if (Text* label = button.label) {
        RectTransform* rt = RectTransform::Of(label->node());
        // Keeps the label's x and width, so room made for an icon stays free. On a button 100 high
        // the label's centre goes to 26 and its height to 36, covering 8 to 44.
        rt->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {rt->anchoredPosition().x, lift + r.height * 0.2f},
                      {rt->sizeDelta().x, r.height * 0.36f});
    }
    const float rowY = lift - r.height * 0.17f;
    const float iconSize = std::min(36.0f, r.height * 0.34f);
    // For a 260 x 100 button the row lies at -11 and covers -29 to 7, just below the label. The
    // icon is 34 across and centred at -89.
    button.priceIcon = Picture(n, "priceIcon", CurrencyIcon(moneyType), {-r.width * 0.5f + 24.0f + iconSize * 0.5f, rowY},
                               glm::vec2(iconSize));
    const float left = -r.width * 0.5f + 24.0f + iconSize + 6.0f, right = r.width * 0.5f - 18.0f;
    // Takes the rest of the row: from -66 to 112 in the same example, so its centre is 23 and its
    // width 178.
    button.price = Label(n, "price", TextStyle::Button, {(left + right) * 0.5f, rowY}, {right - left, r.height * 0.36f});
    // Only the size comes from the Amount style; the colour stays the white of a button label.
    button.price->fontSize = UiTheme::kAmountSize;
    return button.price;
}

UiKit::KitButton UiKit::MakeIconButton(Node* parent, const std::string& name, const std::string& icon,
                                       glm::vec2 position, float diameter, glm::vec2 anchor,
                                       std::function<void()> action) {
    KitButton b;
    // The icon and disc follow this raised diameter, so a request for 60 is built as 88.
    const float d = std::max(diameter, UiTheme::kMinTouch);
    Node* n = Rect(parent, name, position, glm::vec2(d), anchor);
    // The node's own image is a clear tap target without a sprite, so a screen that sizes the
    // button to its picture's native size (the HUD's achievements in the first edition) leaves it
    // as laid out; the disc under the icon is its first child and takes the pressed tint.
    n->AddComponent<Image>()->color = glm::vec4(0.0f);
    b.face = Picture(n, "disc", UiTheme::kCircle, glm::vec2(0.0f), glm::vec2(d), UiTheme::kIconButton);
    b.button = n->AddComponent<Button>();
    // The node's own image is fully clear and a tint on it would not show, so the tint is sent to
    // the disc.
    b.button->targetGraphic = b.face;
    AddPressFeedback(b.button);
    if (action) b.button->onClick.AddListener(std::move(action));
    // Added after the disc so that it draws on top; 70 across on a button of 100.
    b.icon = Picture(n, "icon", icon, glm::vec2(0.0f), glm::vec2(d * 0.7f));
    return b;
}

// Needs a KitButton that has its Button; one from MakeFace leaves that pointer null. Ring and
// badge share one parent node, so a single SetActive shows or hides both.
Node* UiKit::AddOnMark(KitButton& button, const std::string& badge) {
    Node* n = button.button->node();
    const float d = RectTransform::Of(n)->rect().width;
    Node* mark = Rect(n, "onMark", glm::vec2(0.0f), glm::vec2(d));
    // Shows 6 past the disc on every side: 112 across for a button of 100.
    Picture(mark, "ring", UiTheme::kRing, glm::vec2(0.0f), glm::vec2(d + 12.0f), UiTheme::kPrimary);
    Image* pill = Sliced(mark, "badge", UiTheme::kPill, {d * 0.36f, d * 0.38f}, {58.0f, 34.0f}, UiTheme::kPrimary);
    Label(pill->node(), "text", TextStyle::Badge, {0.0f, 1.0f}, {50.0f, 30.0f})->SetText(badge);
    mark->SetActive(false);
    return mark;
}

// Needs a KitButton that has its Button. For a button 88 across, the caption is centred 55 below
// the button's centre in a box 132 wide. With a negative textId it starts empty, and its pill
// stays hidden until the caller sets a text.
Text* UiKit::AddCaption(KitButton& button, const std::string& name, int textId) {
    Node* n = button.button->node();
    const float d = RectTransform::Of(n)->rect().width;
    // Room for a second line at the floor size: long names (Russian, German) wrap under the button.
    const glm::vec2 at{0.0f, -d * 0.5f - 11.0f}, box{d + 44.0f, 40.0f};
    Text* caption = textId >= 0 ? Localized(n, name, textId, TextStyle::Light, at, box)
                                : Label(n, name, TextStyle::Light, at, box);
    // The Light style has already given the caption its shadow, which AddBacking counts when it
    // places the pill under both.
    AddBacking(caption);
    button.label = caption;
    return caption;
}

const char* UiKit::CurrencyIcon(int moneyType) {
    switch (moneyType) {
        case MoneyType::Smile: return "UI/Icon/smile";
        case MoneyType::Diamond: return "UI/Icon/diamond";
        default: return "UI/Icon/gold";
    }
}

void UiKit::SetAmount(Text* text, std::int64_t amount) {
    // A null text is skipped, so a caller may pass an optional label unchecked.
    if (text) text->SetText(EasyCode::GetLongString(amount));
}

UiKit::PriceChip UiKit::MakePriceChip(Node* parent, const std::string& name, int moneyType, glm::vec2 position,
                                      glm::vec2 size, glm::vec2 anchor, const std::string& amountName) {
    PriceChip c;
    Image* pill = Sliced(parent, name, UiTheme::kPill, position, size, UiTheme::kChip, anchor);
    c.node = pill->node();
    // The coin overlaps the pill's left end, a little larger than the pill is high.
    const float iconSize = size.y + 10.0f;
    // On a 160 x 44 chip the icon is 54 across and centred at -59, so it reaches 6 past the pill's
    // left end.
    c.icon = Picture(c.node, "icon", CurrencyIcon(moneyType), {-size.x * 0.5f + iconSize * 0.5f - 6.0f, 0.0f},
                     glm::vec2(iconSize));
    const float left = -size.x * 0.5f + iconSize, right = size.x * 0.5f - 14.0f;
    // On the same chip the amount runs from -26 to 66, which leaves 6 between it and the icon.
    c.amount = Label(c.node, amountName, TextStyle::Amount, {(left + right) * 0.5f, 0.0f}, {right - left, size.y - 8.0f});
    return c;
}

UiKit::Bar UiKit::MakeBar(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                          glm::vec4 fillColor, glm::vec2 anchor) {
    Bar b;
    b.track = Sliced(parent, name + "Track", UiTheme::kPill, position, size, UiTheme::kTrack, anchor);
    // Comes after the track so that it draws over it, and is 6 smaller on each axis, leaving a rim
    // of 3 all round.
    b.fill = Picture(parent, name, UiTheme::kPill, position, size - glm::vec2(6.0f), fillColor, anchor);
    // Progress is shown through the fill amount, so the rect keeps its full size at any value.
    b.fill->type = Image::Type::Filled;
    b.fill->fillMethod = Image::FillMethod::Horizontal;
    b.fill->fillOrigin = Image::Left;
    b.fill->SetFillAmount(0.0f);
    return b;
}

Text* UiKit::AddBarLabel(Bar& bar, const std::string& name) {
    RectTransform* track = RectTransform::Of(bar.track->node());
    // A track 24 high gives a label box 30 high, and one 16 high gets the minimum of 28. The width
    // is the track's sizeDelta, so the track must be anchored to a point, as MakeBar does.
    const glm::vec2 size{track->sizeDelta().x, std::max(track->sizeDelta().y + 6.0f, 28.0f)};
    // Becomes a sibling of the track, so the track's position and anchor hold for it unchanged,
    // and being added after the fill it draws above it.
    bar.label = Label(bar.track->node()->parent(), name, TextStyle::Light, track->anchoredPosition(), size,
                      track->anchorMin());
    // Keeps the type 4 below the box height, so at most 24 in a box of 28. The shadow was made
    // with the earlier size and takes this one over at its next update.
    bar.label->fontSize = std::min(UiTheme::kCaptionSize, int(size.y) - 4);
    return bar.label;
}

UiKit::ListRow UiKit::MakeRow(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                              const std::string& icon, float actionWidth) {
    ListRow row;
    Image* face = Sliced(parent, name, UiTheme::kPanel, position, size, UiTheme::kPanelInset);
    row.node = face->node();
    const float pad = 20.0f, iconSize = size.y - 28.0f;
    float left = -size.x * 0.5f + pad;
    if (!icon.empty()) {
        row.icon = Picture(row.node, "icon", icon, {left + iconSize * 0.5f, 0.0f}, glm::vec2(iconSize));
        left += iconSize + pad;
    }
    // The second pad separates text and action and is dropped when there is no action. In a 600 x
    // 100 row with an icon and an action of 200, the icon is 72 wide and the text runs from -188
    // to 60; the action then covers 80 to 280.
    const float right = size.x * 0.5f - pad - actionWidth - (actionWidth > 0.0f ? pad : 0.0f);
    const glm::vec2 box{right - left, size.y * 0.4f};
    row.title = Label(row.node, "title", TextStyle::Heading, {(left + right) * 0.5f, size.y * 0.17f}, box);
    row.subtitle = Label(row.node, "subtitle", TextStyle::Caption, {(left + right) * 0.5f, -size.y * 0.2f}, box);
    row.title->alignment = row.subtitle->alignment = TextAnchor::MiddleLeft;
    // Created even at width 0, so row.action is never null.
    row.action = Rect(row.node, "action", {size.x * 0.5f - pad - actionWidth * 0.5f, 0.0f},
                      {actionWidth, size.y - 16.0f});
    return row;
}

Text* UiKit::MakeBadge(Node* parent, const std::string& name) {
    // Centred 4 in from the corner on both axes, so the 44 x 34 bubble sticks out 18 to the right
    // and 13 above.
    Image* bubble = Sliced(parent, name, UiTheme::kPill, {-4.0f, -4.0f}, {44.0f, 34.0f}, UiTheme::kDanger,
                           UiTheme::kTopRight);
    Text* count = Label(bubble->node(), "count", TextStyle::Badge, {0.0f, 1.0f}, {36.0f, 28.0f});
    // Hides the bubble, not the count: a caller shows it through the returned text's parent node.
    bubble->node()->SetActive(false);
    return count;
}

Node* UiKit::MakeRedMarker(Node* parent, const std::string& name) {
    Image* rim = Picture(parent, name, UiTheme::kCircle, {-10.0f, -10.0f}, {30.0f, 30.0f}, UiTheme::kWhite,
                         UiTheme::kTopRight);
    // 22 inside 30 leaves a white rim of 4. The dot is a child of the rim, so both appear and
    // vanish together.
    Picture(rim->node(), "dot", UiTheme::kCircle, glm::vec2(0.0f), {22.0f, 22.0f}, UiTheme::kDanger);
    rim->node()->SetActive(false);
    return rim->node();
}

Slider* UiKit::MakeSwitch(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 anchor) {
    Node* n = Rect(parent, name, position, {128.0f, UiTheme::kMinTouch}, anchor);
    n->AddComponent<Image>()->color = glm::vec4(0.0f);  // the whole switch takes the tap
    Image* track = Sliced(n, "track", UiTheme::kPill, glm::vec2(0.0f), {112.0f, 56.0f}, UiTheme::kMuted);
    // Stretched over the whole track; the slider controls this rect through fillRect below.
    Node* fill = Stretch(track->node(), "fill");
    fill->AddComponent<Image>(UiTheme::kPill)->color = UiTheme::kPrimary;
    fill->GetComponent<Image>()->type = Image::Type::Sliced;
    fill->GetComponent<Image>()->raycastTarget = false;
    // The knob travels between the track's two rounded ends.
    Node* area = track->node()->AddChild("handleArea");
    // The area is 56 narrower than the 112 track, so its ends lie 28 from the middle. A knob of 46
    // centred on an end reaches 51, which leaves 5 to the track's edge.
    RectTransform::Of(area)->SetLayout(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), {-56.0f, 0.0f});
    Node* knob = area->AddChild("handle");
    // Stretched in height and 10 less than the 56 high track, so the knob is 46 x 46 and round.
    RectTransform::Of(knob)->SetLayout({0.0f, 0.0f}, {0.0f, 1.0f}, glm::vec2(0.0f), {46.0f, -10.0f});
    knob->AddComponent<Image>(UiTheme::kCircle)->raycastTarget = false;

    auto* slider = n->AddComponent<Slider>();
    slider->fillRect = RectTransform::Of(fill);
    slider->handleRect = RectTransform::Of(knob);
    slider->SetWholeNumbers(true);
    // Dragging a knob this short is fiddly: the switch flips on a tap anywhere instead.
    slider->transition = Slider::Transition::None;
    // Turns off the slider's own input only; the Button added next takes the tap and sets the
    // value from code.
    slider->SetInteractable(false);
    auto* button = n->AddComponent<Button>();
    AddPressFeedback(button);
    Ref<Slider> held(slider);
    button->onClick.AddListener([held] {
        // Flips between the two ends, 0 to 1 and 1 to 0. The Ref is tested at the click, so a
        // listener that outlives the slider does nothing.
        if (Slider* s = held.Get()) s->SetValue(s->value() >= 0.5f ? 0.0f : 1.0f);
    });
    return slider;
}

}  // namespace wm
