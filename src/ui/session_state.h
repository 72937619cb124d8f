#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "records/viduzir_record.h"

namespace kv {

enum class WindowCloseFound {
  kNotClosed,    // or closed outside any script and map loop
  kInScript,     // a script command (or file) was running
  kInEncounter,  // an encounter: a fellow breeder's match, an ambush, a catch
  kInMapLoop,    // a town or the world map, between scripts and encounters
};

// The values the running screens share with the script verbs between calls:
// requests a verb leaves for the loop that runs it, and what one verb tells
// a later one. The interpreter itself keeps nothing else between calls.
struct SessionState {
  // The last menu or yes/no choice of the verbs that keep one.
  std::int16_t LastMenuResult = 0;
  // A sign the town loop shows on its next frame, then empties.
  std::string StartSignText;
  // Where a career whose saved place is gone was put as its play resumed:
  // a sign the town loop shows on its first frame, then empties. Apart from
  // StartSignText, which a start line may replace or clear.
  std::string ResumedPlaceSign;
  // The career ends: the world and town loops return to the main menu.
  bool QuitRequest = false;
  // The town loop ends and clears it; the world loop clears it on entry.
  bool LeaveTownRequest = false;
  // An item's use script asks to lose one unit of the item.
  bool RemoveSelfRequest = false;
  // A new task flag was set: the loops show "New Task!" and clear it.
  bool NewTaskNotice = false;
  // The saved-screen buffer (1..6) that "PERSIST" puts back; 0 for none.
  std::int16_t SavedScreenPage = 0;
  // The summed Prowess of the last talk partner's kibbix; the ante of
  // "&ANTEd&" is figured from it.
  std::int32_t NpcProwessSum = 0;
  // Whether the last encounter was spotted before it started.
  bool EncounterSpotted = false;
  // How many script files are open inside each other now; it bounds a file
  // that runs itself.
  int ScriptFileDepth = 0;
  // What the window's closing (QuitRequested) interrupted, noted by the
  // innermost script command or map loop it unwound: a career may be saved
  // at a close only where no script or encounter (and no match) is half
  // run.
  WindowCloseFound WindowClosedIn = WindowCloseFound::kNotClosed;

  // --- The map loops and views --------------------------------------------
  // When the map title banner was last shown (seconds since midnight) and
  // where it stands; it slides up and is gone below -44.
  float TitleBannerTime = 0;
  std::int16_t TitleBannerY = -100;
  // The first map column and row the last drawn view showed, and the map
  // layer's pixel offset while a step is under way.
  std::int16_t ViewLeft = 1;
  std::int16_t ViewTop = 1;
  std::int16_t TownScrollX = 0;
  std::int16_t TownScrollY = 0;
  std::int16_t WorldScrollX = 0;
  std::int16_t WorldScrollY = 0;
  // The inset of the drunken zoom: 0 at start, then 1, 2, 3, 4 round.
  std::int16_t WobbleStep = 0;
  // The career in play as it stood at the last autosave decision.
  ViduzirRecord ViduzirSnapshot;
  // The counter reading from which play time not yet in the record counts.
  std::int64_t SessionClock = 0;
  // Seconds since midnight; empty = the platform's clock. Tests set their own.
  std::function<double()> SecondsOfDay;
};

// Notes what a window close found, unless something inside noted it first.
inline void NoteWindowClose(SessionState& session, WindowCloseFound where) {
  if (session.WindowClosedIn == WindowCloseFound::kNotClosed) session.WindowClosedIn = where;
}

}  // namespace kv
