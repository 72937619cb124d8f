/*
 * Tells which widget is waiting purely from the sizes of the enabled hot regions, changing
 * nothing.
 */
#include "ui/widget_on_show.h"

namespace kv {

namespace {

// The enabled regions from 1 on that are entries of this height.
int EntriesOfHeight(const InputState& input, int height) {
  // Counts from region 1 and stops at the first one disabled or of another height, so entries
  // after a gap are not counted; count + 1 reaches kCount at most.
  int count = 0;
  while (count < HotRegionTable::kCount) {
    const HotRegion& region = input.HotRegions[count + 1];
    if (!region.Enabled || region.H != height) break;
    ++count;
  }
  return count;
}

}  // namespace

bool YesNoShowing(const InputState& input) {
  const HotRegion& yes = input.HotRegions[1];
  return yes.Enabled && yes.W == kYesNoButtonWidth && yes.H == kYesNoButtonHeight;
}

bool SignShowing(const InputState& input) {
  const HotRegion& screen = input.HotRegions[1];
  return screen.Enabled && screen.W == kWholeScreenWidth && screen.H == kWholeScreenHeight;
}

int ListMenuEntries(const InputState& input) {
  return EntriesOfHeight(input, kListMenuEntryHeight);
}

int TitleMenuEntries(const InputState& input) {
  return EntriesOfHeight(input, kTitleMenuEntryHeight);
}

}  // namespace kv
