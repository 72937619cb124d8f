#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"
#include "records/viduzir_record.h"

namespace kv {

// The chances, in whole percent, of one catching attempt.
struct CatchChances {
  int catch_chance = 0;  // 3..96: the net catches the kibbix
  int break_chance = 0;  // 3..96: the caught kibbix tears the net
  int fire_chance = 0;   // 0..96: the caught kibbix burns through the net
  int tame_chance = 0;   // 3..96: the caught kibbix is tamed
  friend bool operator==(const CatchChances&, const CatchChances&) = default;
};

// The breeder's chances against the wild kibbix before any net.
CatchChances BaseCatchChances(const ViduzirRecord& breeder, const KibbixRecord& wild,
                              const BreedDetails& wild_details);

// The kinds of net, in the order the net menu offers them.
enum class NetKind { kNone, kRegular, kStrong, kGossamer, kAqua, kFire, kPsychic };

struct NetKindRow {
  NetKind kind;
  std::string_view item;       // "NET_REGULAR", held as "|NET_REGULAR|"
  std::string_view menu_text;  // "Regular Net"
};

// The six kinds in menu order.
const std::vector<NetKindRow>& NetKindTable();
// The kinds of net the inventory holds, in menu order.
std::vector<NetKindRow> OwnedNets(std::string_view inventory);

// The chances with the net's adjustments, clamped again.
CatchChances NetAdjustedChances(const CatchChances& base, NetKind net,
                                const BreedDetails& wild_details);

// The figure of the offer: the chance to catch and then tame, rounded up.
int CatchAndTameFigure(const CatchChances& base);

// Whether the breeder's items or flags (a bar list, util/bar_list.h) hold
// the upper-case entry, whole; letter case is ignored on the list.
bool ListHoldsEntry(std::string_view list, std::string_view upper_entry);
// Whether they hold an entry that starts with the upper-case stem ("NET_").
bool ListHoldsEntryStartingWith(std::string_view list, std::string_view upper_stem);
bool HasKibnipPouch(const ViduzirRecord& breeder);
// The pouch unit the inventory holds ("POUCHOFKIBNIP2") and its uses left
// (1..3 by its count, 4 for any other name of the stem); "" and 0 for none.
struct PouchUnit {
  std::string item;
  int uses = 0;
};
PouchUnit HeldPouch(std::string_view inventory);

}  // namespace kv
