// CityMove: the next city's cost in seconds of income, and its purchase through UIScenes.
#include "app/CityMove.h"

#include <algorithm>
#include <limits>

#include "app/GreedyMoves.h"
#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "player/GameData.h"
#include "ui/UIRoot.h"
#include "ui/UIScenes.h"

namespace wm {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// The next city's row, or -1 at the last city.
int NextCity() {
    const GameData* data = GameData::Instance;
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!data || !tables) return -1;
    const int next = data->curScene + 1;
    // Row 0 is never a next city, so a negative curScene gives -1, just as the last row does.
    return next > 0 && next < tables->newcity.items_size() ? next : -1;
}

// Falls back to 1, a neutral factor, when the tables or the row are absent.
float Multiply(int city) {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!tables || city < 0 || city >= tables->newcity.items_size()) return 1.0f;
    return tables->newcity.items(city).levelmultiply();
}

}  // namespace

double CityMove::Cost(const std::vector<Move>& moves, double income) {
    const int next = NextCity();
    if (next < 0 || income <= 0.0) return kNever;
    const double now = Multiply(next - 1), then = Multiply(next);
    double raise = 0.0;
    // A zero multiplier would divide by zero below, so the raise then stays 0. Otherwise, going
    // from 2 to 3 adds half of each listed upgrade or tier cost: 100 gold counts as 50 more.
    if (now > 0.0)
        for (const Move& m : moves)
            if (m.kind == Move::Kind::Upgrade || m.kind == Move::Kind::Tier)
                raise += double(m.cost) * (then / now - 1.0);
    // The clamp keeps a lower multiplier from discounting the city. With a price of 1000, a raise
    // of 50 and income of 10, the result is 105 seconds.
    return (double(UIScenes::NeedGold(next)) + std::max(raise, 0.0)) / income;
}

bool CityMove::Due(const std::vector<Move>& moves, std::int64_t gold, double income, double bestPayback) {
    const int next = NextCity();
    if (next < 0 || gold < UIScenes::NeedGold(next)) return false;
    // The raise weighs in this comparison but need not be in hand. An infinite bestPayback accepts
    // any cost, even the infinite one that zero income gives.
    return bestPayback == kNever || Cost(moves, income) <= bestPayback;
}

bool CityMove::Make() {
    UIRoot* root = UIRoot::Instance;
    GameData* data = GameData::Instance;
    // Read before buying, since NextCity follows curScene and would point one city further
    // afterwards.
    const int next = NextCity();
    if (!root || !root->uiScenes || !data || next < 0) return false;
    UIScenes* screen = root->uiScenes.Get();
    root->Open(root->uiScenes);
    while (screen->curChooese < next && screen->curChooese + 1 < int(screen->scenes.size())) screen->BtnRight();
    screen->BtnBuy();
    screen->Close();
    // Success is judged by the player state, so a purchase that did not go through returns false.
    if (data->curScene != next) return false;
    Log::Info("autoplay: moved to city {}", next);
    return true;
}

}  // namespace wm
