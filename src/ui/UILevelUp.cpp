// UILevelUp: the queue of level-ups shown once no tutorial step is pending.
#include "ui/UILevelUp.h"

#include "player/GameData.h"

namespace wm {

void UILevelUp::UpdateOpenLevelUp() {
    GameData* data = GameData::Instance;
    if (!data || data->listLevelUp.empty()) return;
    Init(data->listLevelUp.front() - 1, data->listLevelUp.back(), nullptr);
    data->listLevelUp.clear();
}

}  // namespace wm
