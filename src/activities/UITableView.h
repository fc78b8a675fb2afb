// UITableView: the lucky wheel.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UITableView : public UIBase {
    WM_COMPONENT(UITableView)
public:
    bool turnning = false;
    std::int32_t turnTimes = 0;      // stored spins
    std::int64_t diamondNeed = 30;   // price of a paid spin
    Ref<Node> turn;                  // the wheel
    Ref<Node> earningCoin;
    Ref<Node> earningStatic;
    Ref<Node> sectorAnchors;         // one child per sector
    Ref<Node> simple;                // the light animation around the wheel
    Ref<Node> vedioIma;
    Ref<Node> vedioGo;
    Ref<Text> smileNeed;
    Ref<Text> smile;
    Ref<Text> times;
    Ref<Text> earningX;
    Ref<Text> earningDesText;
    std::vector<Ref<Text>> earText;
    std::vector<Ref<Text>> goldText;
    std::array<float, 3> ear{};
    std::array<std::int64_t, 3> gold{};
    std::int32_t rand = 0;           // sector of the running spin

    // The tutorial's free spin; the lucky wheel's own source fills it in.
    virtual void GuideTurn() {}
};

}  // namespace wm
