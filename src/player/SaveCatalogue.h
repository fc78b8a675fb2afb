// SaveCatalogue: the table of every saved key of the game (SaveRecord); SaveRecords reads it.
#pragma once

#include <span>

#include "player/SaveRecord.h"

namespace wm {

std::span<const SaveRecord> SaveCatalogue();

}  // namespace wm
