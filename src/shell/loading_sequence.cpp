#include "shell/loading_sequence.h"

#include <algorithm>
#include <array>

#include "breeds/breed_lookup.h"
#include "model/files/careers.h"
#include "model/files/map_files.h"
#include "model/files/media_paths.h"
#include "model/rules/task_list.h"
#include "model/world_tables/rarity_table.h"
#include "model/world_tables/wild_population.h"
#include "model/world_tables/zone_tables.h"
#include "platform/display_mode.h"
#include "platform/frame_pacing.h"
#include "platform/virtual_keys.h"
#include "shell/picture_read_ahead.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/graphics_paths.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {
namespace {

constexpr int kLastStep = 81;
constexpr int kRarityClasses = 12;
constexpr Colour kCream = 0xB4F0FC;
constexpr Colour kDarkRed = 0xAA;
constexpr Colour kBarRed = 0xCC;
constexpr const char* kMovesFile = "gmdat\\str\\Moves.dat";
constexpr const char* kTalentsFile = "gmdat\\str\\Talents.dat";
constexpr const char* kUpdateScript = "SCRIPT udt\\Update";

// The loading panel: each Show draws the next step's frame, before the work
// it names.
class LoadingPanel {
 public:
  explicit LoadingPanel(Game& game) : game_(game) {}

  void Show(std::string_view status) {
    ++step_;
    Platform& p = game_.platform;
    // Straight to black: the pen-mode fill costs a loading step's worth of
    // time over 82 frames.
    std::fill(p.GFXPage.Pixels().begin(), p.GFXPage.Pixels().end(), 0);
    DrawTextPanel(game_, "", 240, 220, 160, 0,
                  {.title = "LOADING",
                   .fill = kCream,
                   .border = kDarkRed,
                   .mask_op = 0,
                   .glyph_op = rop::kSrcAnd,
                   .centre = true,
                   .margin = -4,
                   .line_pitch = 15});
    DrawBox(p.GFXPage,
            {.x = 240, .y = 280, .width = 160, .height = 10, .fill = kCream, .border = kDarkRed});
    DrawBar(p.GFXPage, {.x = 240,
                        .y = 280,
                        .width = 160,
                        .height = 10,
                        .border = kDarkRed,
                        .bar = kBarRed,
                        .maximum = kLastStep,
                        .value = step_});
    DrawTextCentred(game_, "Release " + VersionText(), 308, 0, kNoBound,
                    {.font = 1, .glyph_op = 0, .mask_op = rop::kSrcPaint});
    DrawTextCentred(
        game_, "   " + std::string(status) + "...", 330, 0, kNoBound,
        {.font = 1, .glyph_op = rop::kSrcAnd, .mask_op = rop::kSrcPaint, .char_width = 9});
    WaitSeconds(p, kMenuFrameTime);
    PresentFrame(p);
  }

 private:
  Game& game_;
  int step_ = -1;
};

constexpr std::size_t kSheetCount = 11;

// The pictures the loading reads, in the order it reads them.
std::array<std::string, kSheetCount> SheetFiles(const GraphicsPaths& paths) {
  return {paths.NPCSprites,         paths.NPCPortraitFile, paths.PlayerPortraitFile,
          paths.ViduzirSprites,     paths.LocalATiles,     paths.LocalBTiles,
          paths.PlayerSprites,      paths.VavudodSprites,  paths.WorldTiles,
          paths.WorldPlayerSprites, media::kTitlePicture};
}

std::vector<std::string> TextTable(const Game& game, std::string_view path) {
  return ReadTextLines(game.data.Resolve(path));
}

}  // namespace

std::vector<int> ZonesWithFaultyPopulation(const WildWeightLookup& weight) {
  // The first stage of every lineage: ids 1, 4, 7 ... 259.
  std::vector<std::string> first_stages;
  for (int id = 1; id <= kBreedCount; id += 3) first_stages.push_back(GetBreedDetails(id).Name);
  std::vector<int> faulty;
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    if (IsNoWildlifeZone(zone)) continue;
    int total = 0;
    for (const std::string& name : first_stages) total += weight(zone, name);
    if (total != 100) faulty.push_back(zone);
  }
  return faulty;
}

void CheckPopulationData(Game& game, const WildWeightLookup& weight) {
  for (int zone : ZonesWithFaultyPopulation(weight))
    ShowMessageBox(game.platform, "Error!", "Invalid population count: " + NumberText(zone), false);
}

int CountTextLines(const std::vector<std::string>& lines) {
  int count = 0;
  for (const std::string& line : lines) count += !TrimBlanks(line).empty();
  return count;
}

std::string TileKeyListFromLines(const std::vector<std::string>& lines) {
  std::string list;
  for (const std::string& line : lines) list.append("|").append(TrimBlanks(line));
  return list + "|";
}

void LoadGameData(Game& game) {
  Platform& p = game.platform;
  game.ui.ScreenName = screen::kLoading;
  ModelState& model = game.model;
  // Decoding the sheets (the town tiles above all) is most of the loading's
  // work; it runs on a worker while the steps before them run here.
  GraphicsPaths default_paths;
  SetDefaultGraphicsPaths(default_paths);
  std::array<std::string, kSheetCount> ahead = SheetFiles(default_paths);
  // The town tiles first: they take longest, and the steps here reach the
  // smaller sheets in time to read some of them themselves.
  std::stable_partition(ahead.begin(), ahead.end(),
                        [&](const std::string& file) { return file == default_paths.LocalATiles; });
  PictureReadAhead read_ahead(game.data, {ahead.begin(), ahead.end()});

  FillScreen(p, 0, {.present = false});
  LoadingPanel panel(game);

  panel.Show("Checking population data");
  CheckPopulationData(game, WildBreedWeight);

  for (int n = 1; n <= SpriteCache::kSlots; ++n) {
    panel.Show("Setting variable defaults");
    game.pictures.Sprites.Slot(n).BreedKey = -1;
  }

  panel.Show("Loading career data");
  LoadCareers(model, game.data);
  panel.Show("Setting BGM volume");
  SetMusicVolume(game, model.GameConfig.MusicVolume);

  panel.Show("Updating career data");
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
    panel.Show("Updating career data");
    model.CurrentSlot = static_cast<std::int16_t>(slot);
    const ViduzirRecord& breeder = BreederInSlot(model, slot);
    game.seams.run_script_command(game, kUpdateScript, breeder.TownX, breeder.TownY);
  }
  // The slot number ends one past the last career, as the driver expects
  // (it sets "no career in play" itself).
  model.CurrentSlot = kCareerSlotCount + 1;

  // The world map is only ever read: a missing one is an error naming it,
  // never an empty world made in the data folder.
  panel.Show("Loading world data");
  LoadWorldMap(game.world, game.data);
  panel.Show("Loading task data");
  LoadTaskList(model, game.data);
  panel.Show("Populating rarity data");
  BuildRarityTable(model, game.world, game.data, kRarityClasses);

  panel.Show("Ennumerating skills");
  model.MoveTotal = static_cast<std::int16_t>(CountTextLines(TextTable(game, kMovesFile)));
  panel.Show("Ennumerating talents");
  model.TalentTotal = static_cast<std::int16_t>(CountTextLines(TextTable(game, kTalentsFile)));

  // The saved-screen buffers take the back buffer's size; the caches' slots
  // exist already and take their pictures when first used.
  for (int n = 2; n <= kPersistPages; ++n) {
    panel.Show("Creating graphics surfaces");
    Surface& page = game.ui.PersistPage[static_cast<std::size_t>(n - 1)];
    if (page.width() != p.GFXPage.width() || page.height() != p.GFXPage.height())
      page.Reset(p.GFXPage.width(), p.GFXPage.height());
  }
  for (int n = 2; n <= ItemPictureCache::kSlots; ++n) panel.Show("Creating graphics surfaces");
  for (int n = 2; n <= SpriteCache::kSlots; ++n) panel.Show("Creating graphics surfaces");

  panel.Show("Setting graphics paths");
  GamePictures& pictures = game.pictures;
  SetDefaultGraphicsPaths(pictures.Paths);

  const GraphicsPaths& paths = pictures.Paths;
  const std::array<std::string, kSheetCount> files = SheetFiles(paths);
  const std::array<Surface*, kSheetCount> surfaces = {
      &pictures.NPCPics,
      &game.ui.NPCPortraits,
      &pictures.PlayerPortraits,
      &pictures.ViduzirPics,
      &pictures.ATilePics,
      &pictures.BTilePics,
      &pictures.PlayerPics,
      &pictures.VavudodPics,
      &pictures.MapTilePics,
      &pictures.MapPlayerPics,
      &p.Screens,
  };
  // Two frames a picture, as the panel has always counted them; the
  // picture is read once.
  for (std::size_t i = 0; i < kSheetCount; ++i) {
    panel.Show("Loading graphics");
    PlaceGraphic(*surfaces[i], read_ahead.Take(files[i], game.data));
    panel.Show("Loading graphics");
  }

  panel.Show("Loading tile data");
  game.world.TileKeyList = TileKeyListFromLines(TextTable(game, paths.TileKeyFile));

  panel.Show("Starting game");
  WaitSeconds(p, 0.6f);
  // Keys pressed while loading must not reach the logo.
  p.Input.LastKey = vk::kNone;
}

}  // namespace kv
