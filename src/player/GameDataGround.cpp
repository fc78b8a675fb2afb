// GameData: saving and loading plots, and putting the next plot on offer.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "player/SaveRecord.h"
#include "player/GameData.h"

namespace wm {

// Stores each plot as seven numbers under a key prefix built from its index, and moves closed
// plots on to being for sale. GetGround and SaveGround must use the same suffixes, or a value is
// written and never read back. UpdateGround changes a plot of the street and passes it through
// SaveGround, which announces every plot it writes.
void GameData::GetGround(GroundRecord& item, std::int32_t groundIndex) {
    std::string p = NumberedKey("groundKey", groundIndex);
    item.groundIndex = groundIndex;
    // The catalogue clamps the saved number to 0..2.
    item.groundState = GroundState(SaveRecords::GetInt(p + "groundState"));
    item.buildingId = SaveRecords::GetInt(p + "buildingId");
    item.uuid = SaveRecords::GetInt(p + "uuid");
    item.buildingLevel = SaveRecords::GetInt(p + "buildingLevel");
    item.pro0 = SaveRecords::GetInt(p + "pro0");
    item.pro1 = SaveRecords::GetInt(p + "pro1");
    item.pro2 = SaveRecords::GetInt(p + "pro2");
    // Loading also raises Shop_last: plots with buildings 2, 5 and 3 leave it at 5 or higher.
    if (item.buildingId > 0 && SaveRecords::GetInt("Shop_last") < item.buildingId)
        SaveRecords::SetInt("Shop_last", item.buildingId);
}

void GameData::SaveGround(const GroundRecord& item) {
    std::string p = NumberedKey("groundKey", item.groundIndex);
    SaveRecords::SetInt(p + "groundState", item.groundState);
    SaveRecords::SetInt(p + "buildingId", item.buildingId);
    SaveRecords::SetInt(p + "uuid", item.uuid);
    SaveRecords::SetInt(p + "buildingLevel", item.buildingLevel);
    SaveRecords::SetInt(p + "pro0", item.pro0);
    SaveRecords::SetInt(p + "pro1", item.pro1);
    SaveRecords::SetInt(p + "pro2", item.pro2);
    groundSaved.Fire(item);
}

void GameData::UpdateGround() {
    if (!streetGrounds) return;
    std::vector<GroundRecord*> closed;
    for (GroundRecord* ground : streetGrounds())
        if (ground && ground->groundState == GroundClosed) closed.push_back(ground);
    if (closed.empty()) return;

    // The order streetGrounds returns decides which plot is next. The list holds pointers, so the
    // new state lands in the street's own record, not in a copy.
    GroundRecord& next = *closed.front();
    next.groundState = GroundForSale;
    SaveGround(next);
    SaveGroundNum();
    // Fired after saving. The count includes the plot just offered: with three closed before the
    // call it is 3, though two remain closed.
    groundOffered.Fire(next, int(closed.size()));
}

}  // namespace wm
