// UiKit: builders of the game's one visual language: panels with a shadow, a title ribbon and a
// round close button, buttons with a lip and press feedback, price chips, progress bars, list
// rows, badges and red markers, switches, the dim back of a pop-up, and the text styles. Every
// screen and the HUD build from these, so a change of look is made here once.
//
// Positions are canvas units of a rect's centre from its anchor point in the parent (pivot at the
// centre); the layouts are made for the 720 x 1280 portrait canvas (UiTheme). Node names are the
// names callers give: they are the screens' field names, which scripted taps use as paths.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Node.h"
#include "scene/ui/UiTheme.h"

namespace wm {

class Button;
class Selectable;
class Image;
class Slider;
class Text;
class UIBase;

enum class TextStyle {
    Title,    // panel titles on the ribbon: large, white, with a drop shadow
    Heading,  // a panel's main line: dark ink
    Body,     // explanations: dark ink, wraps
    Caption,  // small print under something: soft ink
    Amount,   // numbers on chips and prices: dark ink
    Button,   // labels on coloured buttons: white
    Light,    // small white text over the street (HUD captions): white
    Badge,    // counts in a badge bubble: white
};

enum class ButtonStyle { Primary, Secondary, Video, Danger, Muted };

class UiKit {
public:
    // --- placing
    // An empty rect child.
    static Node* Rect(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                      glm::vec2 anchor = UiTheme::kCentre);
    // An empty child that fills its parent, inset by `inset` on every side.
    static Node* Stretch(Node* parent, const std::string& name, float inset = 0.0f);
    // Re-anchors a built node, keeping its position from the (new) anchor point and its size.
    static Node* Anchor(Node* node, glm::vec2 anchor);

    // --- pictures and text
    // A picture that lets taps through (decoration, icons on buttons).
    static Image* Picture(Node* parent, const std::string& name, const std::string& sprite, glm::vec2 position,
                          glm::vec2 size, glm::vec4 color = UiTheme::kWhite, glm::vec2 anchor = UiTheme::kCentre);
    // A nine-sliced kit picture (panel, button, pill) that lets taps through.
    static Image* Sliced(Node* parent, const std::string& name, const std::string& sprite, glm::vec2 position,
                         glm::vec2 size, glm::vec4 color, glm::vec2 anchor = UiTheme::kCentre);
    // A label in one of the kit's styles. It shrinks to fit its rect (never below ~60% of its
    // size), lets taps through, and Title / Light labels get a drop shadow.
    static Text* Label(Node* parent, const std::string& name, TextStyle style, glm::vec2 position, glm::vec2 size,
                       glm::vec2 anchor = UiTheme::kCentre);
    // A label that shows text `textId` of the language table in the current language, refreshed
    // whenever it is shown or the language changes.
    static Text* Localized(Node* parent, const std::string& name, int textId, TextStyle style, glm::vec2 position,
                           glm::vec2 size, glm::vec2 anchor = UiTheme::kCentre);
    // Font size and colour of a style.
    static int FontSize(TextStyle style);
    static glm::vec4 Color(TextStyle style);
    // A copy of `text` drawn just below and behind it, following its text each frame.
    static Text* AddShadow(Text* text);
    // A dark pill behind a light label over the street, as wide as its text (TextBacking).
    static Image* AddBacking(Text* text);

    // --- panels and screens
    struct Panel {
        Node* node = nullptr;  // the panel's rect; content goes under it
        Image* face = nullptr;
        Text* title = nullptr;
        Button* close = nullptr;
    };
    // A card with a soft shadow and a rounded cream face, named `name` under `parent`.
    static Panel MakePanel(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                           glm::vec2 anchor = UiTheme::kCentre);
    // A ribbon across the panel's top edge showing text `textId` (or `text` when textId < 0).
    static Text* AddTitle(Panel& panel, int textId, const std::string& text = {});
    // The round close button in the panel's top-right corner, named "btnClose", running `action`.
    static Button* AddClose(Panel& panel, std::function<void()> action);
    // The same round close button anywhere: centred at `position` from `anchor` in `parent`, for
    // screens whose controls sit beside their card rather than inside it.
    static Button* MakeClose(Node* parent, glm::vec2 position, glm::vec2 anchor, std::function<void()> action);
    // A full-screen screen node, inactive until the screen manager opens it; with `dim` its own
    // image darkens the street behind it and swallows taps.
    static Node* MakeScreen(Node* parent, const std::string& name, bool dim = true);
    // The usual pop-up on a screen node: a centred panel named "box" that pops in each time the
    // screen opens, with a title ribbon (when titleId >= 0) and a close button (when `close` is
    // given).
    static Panel MakePopup(Node* screen, glm::vec2 size, int titleId = -1, std::function<void()> close = {});
    // A dimmed screen node `name` under `parent` with screen component T on it and the usual
    // pop-up in it; the close button closes it through UIRoot when `closable`.
    template <class T>
    static T* MakePopupScreen(Node* parent, const std::string& name, glm::vec2 size, int titleId, bool closable,
                              Panel* panel = nullptr) {
        Node* n = MakeScreen(parent, name);
        T* screen = n->template AddComponent<T>();
        Panel made = MakePopup(n, size, titleId, closable ? Closes(screen) : std::function<void()>{});
        if (panel) *panel = made;
        return screen;
    }
    // The full-screen darkened back of a pop-up on `screen`'s own node: it swallows taps so they
    // do not reach the street.
    static Image* DimBack(Node* screen);
    // The dim around a highlighted target: four strips framing `highlight`'s own rect, children
    // of it anchored to its edges so they follow wherever it is moved and whatever its size,
    // reaching past any screen. They let taps through (the highlight's own image takes its tap).
    static void AddSpotlight(Node* highlight, glm::vec4 color = UiTheme::kDim);
    // Pops `panel` in each time `screen` is shown (TweenClass's board pop) and fades the dim in.
    static void PopOnOpen(Node* screen, Node* panel);
    // The close action of a screen without a close operation of its own: UIRoot.Close(screen),
    // with the panel's close pop.
    static std::function<void()> Closes(UIBase* screen);

    // --- buttons
    // What a button shows and where; chain the setters: ButtonSpec().At({0, -120}).Label(86).
    struct ButtonSpec {
        ButtonStyle style = ButtonStyle::Primary;
        glm::vec2 position{0.0f};
        glm::vec2 size{260.0f, UiTheme::kButtonHeight};
        glm::vec2 anchor = UiTheme::kCentre;
        int textId = -1;   // label from the language table; none when negative
        std::string text;  // label as given, when there is no textId
        std::string icon;  // a full-colour icon left of the label, or centred without one

        ButtonSpec& Style(ButtonStyle value) { style = value; return *this; }
        ButtonSpec& At(glm::vec2 value) { position = value; return *this; }
        ButtonSpec& Size(glm::vec2 value) { size = value; return *this; }
        ButtonSpec& Anchor(glm::vec2 value) { anchor = value; return *this; }
        ButtonSpec& Label(int id) { textId = id; return *this; }
        ButtonSpec& Label(std::string value) { text = std::move(value); return *this; }
        ButtonSpec& Icon(std::string value) { icon = std::move(value); return *this; }
    };
    struct KitButton {
        Button* button = nullptr;
        Image* face = nullptr;  // what shows the button's colour: its own image, the tap target,
                                // except on round buttons, where it is the disc under the icon
        Text* label = nullptr;
        Image* icon = nullptr;
        Text* price = nullptr;
        Image* priceIcon = nullptr;
    };
    // The look of a button without its Button: face, label and icon (for other controls, such
    // as a drop-down, that take the tap themselves). At least 88 high.
    static KitButton MakeFace(Node* parent, const std::string& name, const ButtonSpec& spec);
    // A rounded button with a lip: Image + Button + PressFeedback on one node, at least 88 high.
    static KitButton MakeButton(Node* parent, const std::string& name, const ButtonSpec& spec,
                                std::function<void()> action);
    // Adds a price row (currency icon and amount) under the button's label; the amount is set
    // with SetAmount or by the screen. `moneyType` 0 gold, 1 smile coins, 2 diamonds.
    static Text* AddPrice(KitButton& button, int moneyType);
    // A round button with a full-colour icon (HUD buttons): a clear tap target holding a white
    // disc and the icon on it, `diameter` across (at least 88); AddCaption puts a caption under it.
    static KitButton MakeIconButton(Node* parent, const std::string& name, const std::string& icon,
                                    glm::vec2 position, float diameter, glm::vec2 anchor,
                                    std::function<void()> action);
    // The "on" look of a round button that switches something: a green ring around it and a badge
    // with `badge` at its top-right, named "onMark"; hidden until the caller shows it.
    static Node* AddOnMark(KitButton& button, const std::string& badge);
    // Adds a light caption under a round button (its name: `name`).
    static Text* AddCaption(KitButton& button, const std::string& name, int textId = -1);
    // Gives an existing Image + Button (or other control) node the kit's press answer and tint.
    static void AddPressFeedback(Selectable* control);
    // The colour of a button style.
    static glm::vec4 Color(ButtonStyle style);

    // --- money
    struct PriceChip {
        Node* node = nullptr;
        Image* icon = nullptr;
        Text* amount = nullptr;
    };
    // A white pill with the currency's icon at its left end and the amount right of it; the
    // amount's node is named `amountName`.
    static PriceChip MakePriceChip(Node* parent, const std::string& name, int moneyType, glm::vec2 position,
                                   glm::vec2 size, glm::vec2 anchor = UiTheme::kCentre,
                                   const std::string& amountName = "amount");
    // The full-colour icon of a currency: "UI/Icon/gold", "UI/Icon/smile", "UI/Icon/diamond"
    // (gold for anything else).
    static const char* CurrencyIcon(int moneyType);
    // Shows `amount` in the game's short form (EasyCode.GetLongString).
    static void SetAmount(Text* text, std::int64_t amount);

    // --- progress
    struct Bar {
        Image* track = nullptr;
        Image* fill = nullptr;  // a horizontally filled image named after the bar, fill 0
        Text* label = nullptr;
    };
    // A pill track and its filled pill as siblings under `parent` (the fill named `name`, the
    // track `name` + "Track"), so the fill's parent is the holder the caller chose.
    static Bar MakeBar(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                       glm::vec4 fillColor, glm::vec2 anchor = UiTheme::kCentre);
    // A light label centred over the bar, named `name`.
    static Text* AddBarLabel(Bar& bar, const std::string& name);

    // --- lists and markers
    struct ListRow {
        Node* node = nullptr;
        Image* icon = nullptr;
        Text* title = nullptr;
        Text* subtitle = nullptr;
        Node* action = nullptr;  // right-hand slot for a button, switch or amount
    };
    // A rounded inset row: icon at the left (none when `icon` is empty), title and subtitle, and
    // an action slot of `actionWidth` at the right.
    static ListRow MakeRow(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                           const std::string& icon = {}, float actionWidth = 200.0f);
    // A red count bubble at the top-right of `parent`; the count text is returned, the bubble is
    // its parent. Hidden until the caller shows it.
    static Text* MakeBadge(Node* parent, const std::string& name);
    // A small red dot with a white rim at the top-right of `parent`, "something to collect".
    // Hidden until the caller shows it; lets taps through.
    static Node* MakeRedMarker(Node* parent, const std::string& name);
    // An on/off switch: a Slider (0 or 1) with a pill track, a coloured fill and a round knob;
    // a tap anywhere on it flips it. 88 high to be easy to hit.
    static Slider* MakeSwitch(Node* parent, const std::string& name, glm::vec2 position,
                              glm::vec2 anchor = UiTheme::kCentre);
};

}  // namespace wm
