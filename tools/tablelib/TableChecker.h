// Checks that everything the game reads from the tables resolves and parses.
#pragma once

#include "Diagnostics.h"
#include "TableSet.h"

namespace tablelib {

// Runs every check over `tables` and reports each fault at the CSV cell that causes it:
// - row counts the game indexes (tutorial steps 0..20, wheel rows 0..2, IAP rows 1 and 10, ...)
//   and the limits of the saved state (30 building kinds, 30 roles, 100 achievements);
// - every text id field and every text the code asks for by number names a LANGUAGE row,
//   and templates hold as many "_" as the code fills in;
// - every LANGUAGE row has all eleven languages, each with the same "_" count as English;
// - "_" lists split into well-formed integers, targets read as the integer before the first
//   ".", decimals parse;
// - row references (favourite shop, role of a level, sound rows, currencies) are in range;
// - condition kinds are 1 to 7 with reachable targets, and kind 2 ("shops_level") is kept to the
//   roles owned from the start, which the role shop never sells;
// - feature locks, shop kinds, plots and superstars open at levels the LEVEL table reaches, and
//   service times stay positive after every speed upgrade;
// - every float is finite, and every number the game multiplies, sums or counts with (prices,
//   factors, capacities, weights, LevelLimit) lies in a range whose largest results (a price
//   after ten upgrades in the dearest city, spending power at the top level, a full wave) stay
//   far inside the game's 32- and 64-bit arithmetic.
// Tables missing from the set (because they failed to compile) are skipped.
void CheckTables(const TableSet& tables, Diagnostics& diags);

}  // namespace tablelib
