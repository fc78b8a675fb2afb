// CityScreen: the layout of the city screen (UIScenes): the big picture of the city shown with
// the paging arrows beside it, a carousel of the cities' names and price multipliers with its
// page dots, and under it either the current-city caption or the buy button with its price.
#pragma once

namespace wm {

class UIRoot;

class CityScreen {
public:
    // Texts of the cities' names, one per look, from this id on.
    static constexpr int kTextCityName = 291;
    static void Build(UIRoot& root);
};

}  // namespace wm
