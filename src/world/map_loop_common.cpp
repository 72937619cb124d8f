/*
 * Holds what the map loops share: turning a hot key or a menu row into a MapAction, opening the
 * screen of that action, saving under a notice and pacing frames. HotKeyAction and ShowMapGameMenu
 * only return an action; the caller passes it to OpenMapScreen or deals with fishing and quitting
 * itself. PaceMapFrame measures from Platform::FrameStart, which has to be stamped before the
 * first frame.
 */
#include "world/map_loop_common.h"

#include <string>
#include <vector>

#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/item_lists.h"
#include "platform/frame_pacing.h"
#include "platform/virtual_keys.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "util/text_edit.h"
#include "world/autosave.h"

namespace kv {

namespace {
constexpr int kFishKey = vk::Letter('F');

struct MapScreen {
  MapAction action;
  const char* name;
};
// Both hands share one screen name. Fishing, quitting and kNone have no row, so MapScreenName
// gives back the map's own name for them.
constexpr MapScreen kMapScreens[] = {
    {MapAction::kKibbix1, screen::kKibbixStatus}, {MapAction::kKibbix2, screen::kKibbixStatus},
    {MapAction::kCharacter, screen::kProfile},    {MapAction::kTasks, screen::kTaskList},
    {MapAction::kInventory, screen::kInventory},  {MapAction::kBreeds, screen::kBreeds},
    {MapAction::kControls, screen::kControls},
};

// The name of the screen an action opens; an action without one keeps the
// map's.
std::string MapScreenName(MapAction action, const std::string& map) {
  for (const MapScreen& screen : kMapScreens)
    if (screen.action == action) return screen.name;
  return map;
}
}  // namespace

MapAction HotKeyAction(int key) {
  switch (key) {
    case vk::Digit(1):
    case vk::kF1:
      return MapAction::kKibbix1;
    case vk::Digit(2):
    case vk::FunctionKey(2):
      return MapAction::kKibbix2;
    case vk::Digit(4):
    case vk::FunctionKey(4):
      return MapAction::kCharacter;
    case vk::Digit(5):
    case vk::FunctionKey(5):
      return MapAction::kBreeds;
    case vk::Digit(6):
    case vk::FunctionKey(6):
      return MapAction::kControls;
    case vk::Digit(7):
    case vk::FunctionKey(7):
      return MapAction::kTasks;
    case vk::Digit(8):
    case vk::FunctionKey(8):
      return MapAction::kInventory;
    case kFishKey:
      return MapAction::kFish;
    default:
      return MapAction::kNone;
  }
}

bool HoldsRod(const ViduzirRecord& breeder) {
  return HoldsItem(UpperCase(breeder.InventoryList), "ROD");
}

void OpenMapScreen(Game& game, MapAction action, MapKind kind) {
  const ScreenNameScope screen(game.ui, MapScreenName(action, game.ui.ScreenName));
  const int slot = game.model.CurrentSlot;
  const ViduzirRecord& b = BreederInSlot(game.model, slot);
  switch (action) {
    case MapAction::kKibbix1:
    case MapAction::kKibbix2: {
      const int hand = action == MapAction::kKibbix1 ? 1 : 2;
      if (b.Kibbix[hand].Breed > 0)
        game.seams.show_kibbix_status(game, slot, hand, false);
      else
        PlaySound(game, media::kNoWaySound);
      break;
    }
    case MapAction::kCharacter:
      game.seams.show_viduzir_profile(game, false);
      break;
    case MapAction::kBreeds:
      game.seams.show_breed_browser(game, false);
      break;
    case MapAction::kTasks:
      game.seams.show_tasks(game, false);
      break;
    case MapAction::kInventory:
      game.seams.show_inventory(game);
      break;
    case MapAction::kControls: {
      // Builds one of four glossary names, such as "WorldControls" without a rod or
      // "FishLocalControls" in town with one.
      const std::string where = kind == MapKind::kWorld ? "World" : "Local";
      game.seams.show_glossary(game, (HoldsRod(b) ? "Fish" : "") + where + "Controls",
                               "Game Controls", false);
      break;
    }
    // kNone, kFish and kQuit open nothing, so a caller may pass on the menu's "Back" without
    // testing for it.
    default:
      break;
  }
}

// Each row is stored with its action, so the optional kibbix and fishing rows can come and go
// without a separate table of row numbers. With only hand 2 filled, row 2 is Kibbix 2 and row 3 is
// Character.
MapAction ShowMapGameMenu(Game& game, MapKind kind) {
  const ViduzirRecord& b = BreederInPlay(game.model);
  // Without a free buffer the menu shows all the same; the next frame
  // redraws the view under it.
  const int page = FindFreePersistPage(game);
  // Page numbers start at 1 and the array at 0; page 0 means that no buffer was free.
  if (page > 0) {
    Surface& saved = game.ui.PersistPage[page - 1];
    saved.tag = "IN USE";
    // The tag is set again after the copy, because assigning the whole surface can replace it.
    saved = game.platform.GFXPage, saved.tag = "IN USE";
  }
  PlaySound(game, media::kSplutSound);
  const ScreenNameScope screen(game.ui, screen::kGameMenu);
  const bool world = kind == MapKind::kWorld;
  std::vector<std::pair<std::string, MapAction>> entries = {{"Back", MapAction::kNone}};
  if (b.Kibbix[1].Breed > 0)
    entries.emplace_back(world ? "Kibbix 1  {BOLD:FALSE}(1/F1){BOLD:TRUE}"
                               : "Kibbix #1 {BOLD:FALSE}(1/F1){BOLD:TRUE}",
                         MapAction::kKibbix1);
  if (b.Kibbix[2].Breed > 0)
    entries.emplace_back(world ? "Kibbix 2  {BOLD:FALSE}(2/F2){BOLD:TRUE}"
                               : "Kibbix #2 {BOLD:FALSE}(2/F2){BOLD:TRUE}",
                         MapAction::kKibbix2);
  entries.emplace_back("Character {BOLD:FALSE}(4/F4){BOLD:TRUE}", MapAction::kCharacter);
  entries.emplace_back("Task List {BOLD:FALSE}(7/F7){BOLD:TRUE}", MapAction::kTasks);
  entries.emplace_back("Inventory {BOLD:FALSE}(8/F8){BOLD:TRUE}", MapAction::kInventory);
  entries.emplace_back("Breeds    {BOLD:FALSE}(5/F5){BOLD:TRUE}", MapAction::kBreeds);
  entries.emplace_back("Controls  {BOLD:FALSE}(6/F6){BOLD:TRUE}", MapAction::kControls);
  if (HoldsRod(b))
    entries.emplace_back("Fish         {BOLD:FALSE}(F){BOLD:TRUE}", MapAction::kFish);
  entries.emplace_back("Quit", MapAction::kQuit);
  // MenuText is filled from index 1, so row n of the menu is entries[n - 1].
  for (std::size_t i = 0; i < entries.size(); ++i) game.ui.Menu.MenuText[i + 1] = entries[i].first;
  const int chosen = ShowListMenu(game, static_cast<int>(entries.size()), 1, {.title = "MENU"});
  // This is the row number, not the action, so its meaning depends on which optional rows were
  // shown.
  game.session.LastMenuResult = static_cast<std::int16_t>(chosen);
  if (page > 0) {
    Surface& saved = game.ui.PersistPage[page - 1];
    Blit(game.platform.GFXPage, {0, 0, 640, 480}, saved, {0, 0}, rop::kSrcCopy);
    // Clearing the tag gives the page back once the view has been restored from it.
    saved.tag.clear();
  }
  // A result outside the rows counts as "Back" and must be caught before it is used as an index.
  if (chosen < 1 || chosen > static_cast<int>(entries.size())) return MapAction::kNone;
  return entries[chosen - 1].second;
}

void SaveWithNotice(Game& game, int right_x, int y) {
  PushScreen(game);
  DrawTextRight(game, "Saving...", right_x, y,
                {.font = 1, .glyph_op = rop::kSrcAnd, .mask_op = rop::kSrcPaint, .char_width = 9});
  // Presented before the save starts, so the notice is on screen while SaveProgress runs.
  PresentFrame(game.platform);
  SaveProgress(game);
  PopScreen(game);
}

void PaceMapFrame(Platform& p) {
  const std::int64_t now = PerformanceCounter(p);
  const double used = static_cast<double>(now - p.FrameStart) / static_cast<double>(p.QpcFrequency);
  // If the frame's work took 0.015 s, 0.025 s is left to wait.
  WaitSeconds(p, static_cast<float>(kWorldFrameTime - used));
  // Stamped after the wait, so a frame that ran long is not made up for by the next one.
  p.FrameStart = PerformanceCounter(p);
}

}  // namespace kv
