// MoneyLedger: what a run gained and spent of each currency, by source (GameData's moneyChanged).
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Signal.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"

namespace wm {

class GameData;
struct MoneyChange;

class MoneyLedger {
public:
    MoneyLedger() = default;
    // Its connection points at this object: it stays where it was made.
    MoneyLedger(const MoneyLedger&) = delete;
    MoneyLedger& operator=(const MoneyLedger&) = delete;

    // Listens to `data` from now on (nothing when null); following the same GameData again
    // changes nothing, so a run may call this every frame and keep up across scene switches.
    void Follow(GameData* data);
    // Counts one change: a gain when the balance went up, a spend when it went down, by what the
    // balance really moved (a saturated or floored change counts what happened).
    void Add(const MoneyChange& change);

    std::int64_t Gained(int type, MoneySource source) const;
    std::int64_t Spent(int type, MoneySource source) const;

private:
    using Table = std::array<std::array<std::int64_t, kMoneySourceCount>, kMoneyTypeCount>;
    Table gained_{};
    Table spent_{};
    GameData* followed_ = nullptr;
    ScopedConnection connection_;
};

}  // namespace wm
