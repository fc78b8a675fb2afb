// UIIncome: the time away that decides whether the offline income is offered.
#include "ui/UIIncome.h"

#include "engine/core/Engine.h"
#include "engine/core/LocalClock.h"
#include "engine/store/PlayerPrefs.h"

namespace wm {

double UIIncome::GetOfflineSecond() const {
    const std::string stamp = PlayerPrefs::GetString("OfflineTime", "");
    auto then = LocalClock::Parse(stamp);
    if (!then) return 0.0;
    return Engine::Get().clock.NowSeconds() - double(*then);
}

}  // namespace wm
