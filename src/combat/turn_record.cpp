/*
 * Guards the bounds of the report pages and keeps HitCount in step with the hit list, whose
 * entries start at 1.
 */
#include "combat/turn_record.h"

#include "util/game_error.h"

namespace kv {

void AddToPage(TurnRecord& record, int page, std::string_view text) {
  if (page < 0 || page >= kReportPageCount) {
    throw GameError(Failure::OutOfRange, "report page " + std::to_string(page) + " outside 0 to 4");
  }
  record.Messages[static_cast<std::size_t>(page)] += text;
}

int AddHit(TurnRecord& record, const HitEntry& entry) {
  // The full list is left unchanged, and 0 cannot be mistaken for an entry number.
  if (record.HitCount >= kHitListSize) return 0;
  record.HitCount = static_cast<std::int16_t>(record.HitCount + 1);
  record.HitList[record.HitCount] = entry;
  return record.HitCount;
}

void RemoveLastHit(TurnRecord& record) {
  // Withdrawing from an empty list does nothing, so the count cannot turn negative.
  if (record.HitCount < 1) return;
  record.HitList[record.HitCount] = HitEntry{};
  record.HitCount = static_cast<std::int16_t>(record.HitCount - 1);
}

}  // namespace kv
