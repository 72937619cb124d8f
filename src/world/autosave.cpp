/*
 * Notices when the career in play has changed and gets it written to disk. ViduzirRecordChanged
 * compares the live record with the session's snapshot, while SaveProgress does the writing
 * through AddProgressToCommit, which a caller with its own commit can use directly.
 * SaveAtWindowClose chooses between a full save, a careers save and a settings-only save by where
 * the window was closed.
 */
#include "world/autosave.h"

#include <algorithm>
#include <cstdint>

#include "model/files/careers.h"
#include "model/files/careers_file.h"
#include "model/files/saved_files_commit.h"
#include "ui/game.h"
#include "util/rounding.h"
#include "util/text_edit.h"
#include "world/town_maps.h"

namespace kv {

namespace {

bool SameMoves(const KibbixRecord& a, const KibbixRecord& b) {
  // Move slots count from 1, so the loop includes kMoveSlotCount and leaves entry 0 out.
  for (std::size_t i = 1; i <= kMoveSlotCount; ++i) {
    const MoveSlot& x = a.Moves[i];
    const MoveSlot& y = b.Moves[i];
    if (x.Name != y.Name || x.Skill != y.Skill || x.Training != y.Training ||
        x.Locked != y.Locked || x.Talents != y.Talents)
      return false;
  }
  return true;
}

bool SameKibbix(const KibbixRecord& a, const KibbixRecord& b) {
  return a.Name == b.Name && a.Breed == b.Breed && a.Kills == b.Kills && a.KOs == b.KOs &&
         a.Training == b.Training && a.TrainingNeeded == b.TrainingNeeded &&
         a.Prowess == b.Prowess && a.Omega == b.Omega && a.Strength == b.Strength &&
         a.Power == b.Power && a.Psyche == b.Psyche && a.EnduranceBase == b.EnduranceBase &&
         a.StaminaBase == b.StaminaBase && a.Barding == b.Barding && a.Castrated == b.Castrated &&
         a.Flags == b.Flags && SameMoves(a, b);
}

bool SameBreeder(const ViduzirRecord& a, const ViduzirRecord& b) {
  // A field missing from this list can change without causing a save by itself. The kibbix in hand
  // are compared separately.
  return a.Name == b.Name && a.Portrait == b.Portrait && a.Tracking == b.Tracking &&
         a.Catching == b.Catching && a.Training == b.Training && a.Taming == b.Taming &&
         a.Seafaring == b.Seafaring && a.FirstAid == b.FirstAid && a.Fishing == b.Fishing &&
         a.Bravado == b.Bravado && a.Renown == b.Renown && a.Luck == b.Luck && a.Karma == b.Karma &&
         a.Victories == b.Victories && a.Defeats == b.Defeats && a.Coins == b.Coins &&
         a.Experience == b.Experience && a.KnownBreeds == b.KnownBreeds && a.MapName == b.MapName &&
         a.HasShip == b.HasShip && a.OnShip == b.OnShip && a.HasHorse == b.HasHorse &&
         a.Flags == b.Flags && a.InventoryList == b.InventoryList &&
         a.FloatingItems == b.FloatingItems && a.ChestList == b.ChestList &&
         a.TaskNotes == b.TaskNotes;
}

}  // namespace

bool ViduzirRecordChanged(Game& game) {
  const ViduzirRecord& now = BreederInPlay(game.model);
  ViduzirRecord& snapshot = game.session.ViduzirSnapshot;
  if (SameBreeder(now, snapshot) && SameKibbix(now.Kibbix[1], snapshot.Kibbix[1]) &&
      SameKibbix(now.Kibbix[2], snapshot.Kibbix[2]))
    return false;
  // After this copy a second call with no further change returns false, so the caller has to act
  // on the true it gets.
  snapshot = now;
  return true;
}

void AddProgressToCommit(Game& game, SavedFilesCommit& commit) {
  Platform& p = game.platform;
  ViduzirRecord& breeder = BreederInPlay(game.model);
  const std::int64_t now = PerformanceCounter(p);
  const double seconds =
      static_cast<double>(now - game.session.SessionClock) / static_cast<double>(p.QpcFrequency);
  // Example: 2.5 seconds on a PlayTime of 100 gives 102, as halves go to the even number. The
  // limits keep the total from going negative and hold a full counter at INT32_MAX.
  breeder.PlayTime = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(breeder.PlayTime + NearestWhole(seconds), 0, INT32_MAX));
  // Without the restamp the next save would count the same span again.
  game.session.SessionClock = now;
  // A dead career keeps no town copy; a living one in a town saves its copy
  // in the careers' own commit, so the two always name the same town.
  if (!IsFreeCareer(breeder) && UpperCase(breeder.MapName) != "WORLD") {
    AddTownCopyToCommit(commit, game.model.CurrentSlot, EncodeTownInPlay(game));
  }
  AddCareersToCommit(commit, game.model);
}

void SaveProgress(Game& game) {
  SavedFilesCommit commit(game.data);
  AddProgressToCommit(game, commit);
  commit.Run();
}

void SaveAtWindowClose(Game& game) {
  switch (game.session.WindowClosedIn) {
    case WindowCloseFound::kInMapLoop:
      SaveProgress(game);
      return;
    case WindowCloseFound::kNotClosed:
      // Slot 0 means no career is in play. With any other slot a career has been chosen but its
      // play has not started, so control goes on to the settings-only save.
      if (game.model.CurrentSlot == 0) {
        SaveCareers(game.model, game.data);
        return;
      }
      break;
    case WindowCloseFound::kInScript:
    case WindowCloseFound::kInEncounter:
      break;
  }
  SaveSettings(game.model, game.data);
}

}  // namespace kv
