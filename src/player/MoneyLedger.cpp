// MoneyLedger: tallies of money by currency and source.
#include "player/MoneyLedger.h"

#include "player/GameData.h"
#include "player/MoneyMath.h"

namespace wm {

// Tallies money moved by currency and source, gains in one table and spends in another. Follow
// hooks Add to a GameData's moneyChanged signal, and each change then adds to one cell. Switching
// to another GameData keeps the tallies, so they span everything followed so far.
void MoneyLedger::Follow(GameData* data) {
    if (data == followed_) return;
    followed_ = data;
    connection_ = data ? ScopedConnection(data->moneyChanged.Connect([this](const MoneyChange& c) { Add(c); }))
                       : ScopedConnection();
}

void MoneyLedger::Add(const MoneyChange& change) {
    if (change.type < 0 || change.type >= kMoneyTypeCount) return;
    const auto source = std::size_t(change.source);
    if (source >= std::size_t(kMoneySourceCount)) return;
    // Balances stay within 0..INT64_MAX, so the difference cannot overflow.
    const std::int64_t moved = change.after - change.before;
    // A balance going from 100 to 70 adds 30 to spent_. A change of 0, such as a periodic save,
    // adds 0 to gained_ and alters nothing.
    Table& table = moved >= 0 ? gained_ : spent_;
    std::int64_t& cell = table[std::size_t(change.type)][source];
    cell = MoneyMath::AddSaturating(cell, moved >= 0 ? moved : -moved);
}

// An unknown currency or source reads as 0 instead of indexing outside the table.
std::int64_t MoneyLedger::Gained(int type, MoneySource source) const {
    if (type < 0 || type >= kMoneyTypeCount || int(source) >= kMoneySourceCount) return 0;
    return gained_[std::size_t(type)][std::size_t(source)];
}

std::int64_t MoneyLedger::Spent(int type, MoneySource source) const {
    if (type < 0 || type >= kMoneyTypeCount || int(source) >= kMoneySourceCount) return 0;
    return spent_[std::size_t(type)][std::size_t(source)];
}

}  // namespace wm
