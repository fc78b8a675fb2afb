// OfflineIncome: the offline earnings of the street's shops and the smile coins of the time away.
#include "street/OfflineIncome.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/ProtobufMsg.h"
#include "player/GameData.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"

namespace wm {

namespace {

constexpr double kInt64Limit = 9.2e18;

std::int64_t Truncate(double v) {
    if (!std::isfinite(v) || v >= kInt64Limit) return std::numeric_limits<std::int64_t>::max();
    if (v <= -kInt64Limit) return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(v);
}

// The shop's earnings over `seconds`, before the division by 20.
std::int64_t ShopEarning(const GameData& data, const GroundItem& g, double seconds) {
    const double time = data.GetHouseTime(g.buildingId, g.pro2);
    // A shop without a positive service time would earn without bound: it earns nothing.
    if (time <= 0.0) return 0;
    const double capacity = data.GetHouseCapacity(g.buildingId, g.buildingLevel);
    const double cost = double(data.GetHouseCost(g.buildingId, g.pro1));
    return Truncate(seconds * capacity * cost * double(0.7f) / time);
}

const tessaline::LEVEL* LevelRow(int index) {
    auto* tables = ProtobufMsg::Instance;
    if (!tables || index < 0 || index >= tables->level.items_size()) return nullptr;
    return &tables->level.items(index);
}

std::int32_t Smiles(const GameData& data, double seconds) {
    const auto* next = LevelRow(data.level + 1);
    // At the last level there is no experience left to earn.
    if (!next) return 0;
    const double smile = seconds / 10.0 * double(float(data.GetPeopleNum())) * double(0.3f) * double(0.05f);
    return std::int32_t(std::clamp<double>(smile, 0.0, double(std::max(next->exp(), 0))));
}

}  // namespace

OfflineIncome OfflineIncome::Compute(double secondsAway) {
    OfflineIncome result;
    result.offlineSec = std::clamp(std::isfinite(secondsAway) ? secondsAway : 0.0, 0.0, kMaxSeconds);
    auto* data = GameData::Instance;
    auto* plan = PlanMgr::Instance;
    if (!data || !plan) return result;
    const auto* row = LevelRow(data->level);
    const float factor = row ? row->offline() : 0.0f;
    for (const auto& ref : plan->grounds) {
        const GroundItem* g = ref.Get();
        if (!g || g->buildingId < 0) continue;
        const std::int64_t gold = ShopEarning(*data, *g, result.offlineSec) / 20;
        if (gold <= 0) continue;
        const std::int64_t share = Truncate(double(gold) * double(factor));
        result.shops.push_back({g->groundIndex, g->buildingId, g->buildingLevel, gold, share});
        result.income = share > std::numeric_limits<std::int64_t>::max() - result.income
                            ? std::numeric_limits<std::int64_t>::max()
                            : result.income + share;
    }
    result.smile = Smiles(*data, result.offlineSec);
    return result;
}

}  // namespace wm
