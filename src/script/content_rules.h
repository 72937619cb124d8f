#pragma once

#include <string>
#include <vector>

#include "script/content_check.h"
#include "util/data_path.h"

namespace kv {

struct ContentRuleOptions {
  // Items a career holds without any script giving them (a new career's
  // inventory and floating goods), in the item list notation "|A|B|".
  std::string items_from_start;
};

// The rules the authored content keeps beyond the shape of its lines:
// every item that can be held has its use script, its Inventory.dat and
// Multi.dat lines and its picture; every task of str\tasks.dat is opened by
// a FLAG and closed by an UNFLAG; wild-kibbix zones lie in 1..114; town
// maps use known tiles, START and TRIGGER cells are walkable, and a town
// that TOWN enters has a START cell; CHANGESELF, UPDATESELFEFFECT and DOOR
// run only from cells; entry scripts edit no cells; load scripts neither
// travel nor ask which map is loaded; udt\Update first tests something a
// blank record lacks and touches no map; no REPLACEALL of an item with
// itself; no removal script that gives its item back; no position outside
// the grid; no STORM in a zone with cells farther than a storm's reach
// from water; no "Alcohol:" flag below 1; every arena a match line names
// has its backdrop; no placeholder in a document, which the reader shows
// as written; a refusal for want of Coins says why (cash_refusal_rule.h).
std::vector<ContentFinding> CheckContentRules(const DataFolder& data,
                                              const ContentRuleOptions& options = {});

}  // namespace kv
