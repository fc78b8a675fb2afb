// CityScreen: the layout of the city screen (UIScenes): the big picture of the city shown with
// the paging arrows beside it, a carousel of the cities' names and price multipliers with its
// page dots, and under it either the current-city caption or the buy button with its price.
#pragma once

#include "locale/TextIds.h"

namespace wm {

class UIRoot;

class CityScreen {
public:
    // Texts of the cities' names, one per look, from the first city's on.
    static constexpr int kTextCityName = kTextMeadowTown;
    static void Build(UIRoot& root);
};

}  // namespace wm
