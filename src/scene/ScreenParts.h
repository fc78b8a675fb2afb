// ScreenParts: the pieces the core loop's screens share, on top of the UI kit: a screen with its
// card, the close button on the card, field titles, price rows and price buttons, word and lock
// badges, arrow buttons, scrolling lists, and calls bound to a screen that may be gone.
//
// Each screen family is built in its own file (ShopScreen, BuildScreens, LandScreens,
// LevelUpScreen, IncomeScreen); CoreLoopScreens builds them all.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "locale/TextIds.h"
#include "scene/ui/UiKit.h"
#include "ui/UIRoot.h"

namespace wm {

class Button;
class EasyAutoGridNormal2;
class Image;
class Material;
class Text;

namespace screens {

// A screen of the manager: its dimmed node under the root, the screen component and its card.
template <class T> T* Screen(UIRoot& root, const std::string& name, glm::vec2 cardAt, glm::vec2 cardSize,
                             UiKit::Panel& card) {
    Node* n = UiKit::MakeScreen(root.node(), name);
    T* screen = n->AddComponent<T>();
    card = UiKit::MakePanel(n, "box", cardAt, cardSize);
    // The controls are the card's neighbours, so only the dim fades in; the card does not pop.
    UiKit::PopOnOpen(n, nullptr);
    return screen;
}

// An action that calls `op` on the screen while it lives.
template <class T> std::function<void()> Call(T* screen, void (T::*op)()) {
    Ref<T> held(screen);
    return [held, op] {
        if (T* s = held.Get()) (s->*op)();
    };
}

glm::vec2 CardTopRight(const UiKit::Panel& card);
// The round close button over the card's top-right corner, a neighbour of the card.
Button* CloseOnCard(Node* screen, const UiKit::Panel& card, std::function<void()> action);
// A title ribbon on the card whose text is a field of the screen (a name the screen sets): the
// ribbon belongs to the card, the label is the screen's child `name` laid over it.
Text* FieldTitle(Node* screen, UiKit::Panel& card, const std::string& name);

// A currency icon and an amount side by side, centred at `at` in `holder` (a button's price row,
// a chip's content): the icon at the row's left end, the amount centred in the rest.
struct PriceRow {
    Image* icon = nullptr;
    Text* amount = nullptr;
};
PriceRow AddPriceRow(Node* holder, const std::string& iconName, const std::string& amountName, int moneyType,
                     glm::vec2 at, float width, float height, TextStyle style);
// A button whose label sits in its upper half over a price row in its lower half.
UiKit::KitButton PriceButton(Node* parent, const std::string& name, const UiKit::ButtonSpec& spec,
                             std::function<void()> action);

// A badge pill with a localized word, hidden or shown by the screen (New, Free, Full).
Node* WordBadge(Node* parent, const std::string& name, int textId, glm::vec2 at, glm::vec2 size, glm::vec4 color);
// A white disc with the kit's lock on it.
Node* LockBadge(Node* parent, const std::string& name, glm::vec2 at, float diameter);
// A kit button showing only a short sign ("<", ">"); its face is what the screen greys.
Image* ArrowButton(Node* parent, const std::string& name, const char* sign, glm::vec2 at, float width, ButtonStyle style,
                   std::function<void()> action);
// A scrolling well whose content is the grid the screen fills, rows growing down from the
// well's top; `contentHeight` is the grid's height before the screen stretches it.
Node* AddScrollList(Node* n, glm::vec2 at, glm::vec2 size, glm::vec2 cellSize, glm::vec2 spacing, int columns,
                    float contentHeight);
// A scrolling well whose content `grid` lays out `columns` columns of cells from its top, through
// an EasyAutoGridNormal2: fill `grid`, then call `list->Init()` to size it and show its top.
struct GridList {
    Node* grid = nullptr;
    EasyAutoGridNormal2* list = nullptr;
};
GridList AddGridList(Node* parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec2 cellSize,
                     glm::vec2 spacing, int columns);
std::shared_ptr<Material> GrayMaterial();

// The core loop's screens, each setting its UIRoot field.
void BuildShop2(UIRoot& root);
void BuildBuild(UIRoot& root);
void BuildGetBuilding(UIRoot& root);
void BuildLandLock(UIRoot& root);
void BuildUnlock(UIRoot& root);
void BuildSell(UIRoot& root);
void BuildLevelUp(UIRoot& root);
void BuildIncome(UIRoot& root);

}  // namespace screens
}  // namespace wm
