// CityScreen: UIScenes' card, built from the UI kit.
#include "scene/CityScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "player/MoneyType.h"
#include "scene/ScreenParts.h"
#include "scene/art/IconArt.h"
#include "scene/ui/UiKit.h"
#include "ui/EasyAutoGrid.h"
#include "ui/UIRoot.h"
#include "ui/UIScenes.h"

namespace wm {

namespace {

// Builds the popup for looking at cities and moving between them: a large picture with arrows, a
// paged row of city cards, a dot for each city, and a caption or buy button at the foot. Build
// fills the fields of UIScenes, whose methods then handle the arrows and the purchase. The scene
// paths, price labels and dots are filled in city order, so one index addresses all three. The
// finished screen goes into UIRoot, where CityMaps looks for it to hand over the street maps.
constexpr glm::vec2 kCard{640.0f, 940.0f};
constexpr float kPictureY = 190.0f;
constexpr glm::vec2 kView{560.0f, 130.0f};
constexpr glm::vec2 kCell{260.0f, 120.0f};
constexpr float kCarouselY = -95.0f, kDotsY = -185.0f, kBottomY = -310.0f;

// The carousel: a masked well whose content is one row of city cards; EasyAutoGrid pages it.
EasyAutoGrid* AddCarousel(Node* card, UIScenes& s, int cities) {
    Image* well = UiKit::Sliced(card, "auto", UiTheme::kPanel, {0.0f, kCarouselY}, kView, UiTheme::kPanelInset);
    well->raycastTarget = true;  // the drag that pages starts on it
    Node* view = well->node();
    // Cuts off cards that lie outside the well; without it the row would run across the popup.
    view->AddComponent<RectMask2D>();
    Node* content = UiKit::Rect(view, "content", glm::vec2(0.0f), kView);
    auto* grid = content->AddComponent<GridLayoutGroup>();
    // Two cards of 260 fit side by side in the 560 wide view, and 120 fits its height of 130.
    grid->cellSize = kCell;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = RectTransform::Of(content);
    // Paging is sideways only, so an upward or downward drag must not move the row.
    scroll->vertical = false;
    for (int c = 0; c < cities; ++c) {
        Image* item = UiKit::Sliced(content, "city" + std::to_string(c), UiTheme::kPanel, glm::vec2(0.0f), kCell,
                                    UiTheme::kWhite);
        Node* n = item->node();
        UiKit::Picture(n, "icon", "UI/Icon/city" + std::to_string(c), {-82.0f, 0.0f}, {84.0f, 84.0f});
        // City names need consecutive text ids from kTextCityName on. The remainder keeps the id
        // inside that block if more cities than kCities were passed in.
        Text* name = UiKit::Localized(n, "name", CityScreen::kTextCityName + c % IconArt::kCities, TextStyle::Heading,
                                      {42.0f, 22.0f}, {160.0f, 44.0f});
        name->fontSize = UiTheme::kCaptionSize + 2;
        Text* prices = UiKit::Label(n, "prices", TextStyle::Caption, {42.0f, -24.0f}, {160.0f, 36.0f});
        // Added once per card in city order, so prices[c] belongs to city c.
        s.prices.emplace_back(prices);
    }
    auto* list = view->AddComponent<EasyAutoGrid>();
    list->dir = Direction::Horizontal;
    return list;
}

}  // namespace

void CityScreen::Build(UIRoot& root) {
    UiKit::Panel card;
    auto* s = UiKit::MakePopupScreen<UIScenes>(root.node(), "uiScenes", kCard, kTextCities, true, &card);
    Node* n = card.node;
    const int cities = IconArt::kCities;  // the pictures painted; a test holds them to NEWCITY's rows
    // Must come before the picture below, which starts out with scenes[0].
    for (int c = 0; c < cities; ++c) s->scenes.push_back("UI/Scenes/city" + std::to_string(c));

    UiKit::Sliced(n, "pictureWell", UiTheme::kPanel, {0.0f, kPictureY}, {340.0f, 340.0f}, UiTheme::kPanelInset);
    s->scene = UiKit::Picture(n, "scene", s->scenes[0], {0.0f, kPictureY}, {300.0f, 300.0f});
    // The current city's marker: a green disc with a tick at the picture's corner.
    Image* marker =
        UiKit::Picture(n, "obj", UiTheme::kCircle, {128.0f, kPictureY + 128.0f}, {64.0f, 64.0f}, UiTheme::kPrimary);
    // The disc spans 96 to 160 from the picture's centre while the picture ends at 150, so the
    // marker overhangs the corner by 10 units.
    UiKit::Picture(marker->node(), "tick", UiTheme::kCheck, glm::vec2(0.0f), {40.0f, 40.0f});
    s->obj = marker->node();
    s->btnLeft = screens::ArrowButton(n, "btnLeft", "<", {-250.0f, kPictureY}, 80.0f, ButtonStyle::Secondary,
                                      screens::Call(s, &UIScenes::BtnLeft));
    s->btnRight = screens::ArrowButton(n, "btnRight", ">", {250.0f, kPictureY}, 80.0f, ButtonStyle::Secondary,
                                       screens::Call(s, &UIScenes::BtnRight));

    s->auto_ = AddCarousel(n, *s, cities);
    Node* dots = UiKit::Rect(n, "points", {0.0f, kDotsY}, {300.0f, 30.0f});
    s->yellow = "UI/Shop/yellow";
    s->yellowGray = "UI/Shop/yellowGray";
    // Centres the row of dots on 0 for whatever number of cities: four dots would stand at -54,
    // -18, 18 and 54.
    const float step = 36.0f, first = -step * float(cities - 1) * 0.5f;
    for (int c = 0; c < cities; ++c)
        s->points.emplace_back(UiKit::Picture(dots, "point" + std::to_string(c), s->yellowGray,
                                              {first + step * float(c), 0.0f}, {24.0f, 24.0f}));

    // Either the caption of the current city or the buy button with the city's price.
    Image* caption = UiKit::Sliced(n, "curScene", UiTheme::kPill, {0.0f, kBottomY}, {360.0f, 72.0f}, UiTheme::kPrimary);
    // The caption and the buy button below share the centre at kBottomY, so showing both would put
    // one on top of the other.
    UiKit::Localized(caption->node(), "label", kTextCurrentCity, TextStyle::Button, glm::vec2(0.0f), {330.0f, 56.0f});
    s->curScene = caption->node();
    UiKit::KitButton buy = screens::PriceButton(
        n, "btnBuy", UiKit::ButtonSpec().At({0.0f, kBottomY}).Size({360.0f, 130.0f}).Label(kTextMoveHere),
        screens::Call(s, &UIScenes::BtnBuy));
    // The chip is a child of the button, so it moves and hides with it, and it sits 28 units below
    // the centre, under the button's label.
    Image* chip = UiKit::Sliced(buy.button->node(), "priceChip", UiTheme::kPill, {0.0f, -28.0f}, {300.0f, 58.0f},
                                {0.16f, 0.13f, 0.26f, 0.85f});
    screens::PriceRow price =
        screens::AddPriceRow(chip->node(), "icon", "num", Gold, glm::vec2(0.0f), 240.0f, 46.0f, TextStyle::Button);
    s->num = price.amount;
    // buy is the button's face image, while btnBuy is the whole node with its label and price, the
    // one to switch off to make the button disappear.
    s->buy = buy.face;
    s->btnBuy = buy.button->node();
    s->gray = screens::GrayMaterial();
    root.uiScenes = s;
}

}  // namespace wm
