// kibbix-inspect run-script <careers file> --slot <n>
//     (--line "<command line>" | --script <path> | --talk <x>,<y> | --cell <x>,<y> |
//      --encounter <zone>[,<backdrop>])
//     [--data <folder>] [--at <x>,<y>] [--keys <list>] [--answers <list>] [--seed <n>]
//     [--map <town>] [--trace] [--frames <folder>] [--save <new file>]
//     [--card-play keys|mouse] [--card-inputs <file>] [--seed-as-program yes] [--hurt <part
//     type>[,<part type>...]]
//
// Runs script lines for one career on the headless device, started as the
// program starts, on a temporary copy of the data folder's saved state:
// nothing is written unless --save asks. Prints the transcript, then what
// changed. Keys answer the waits in order ("Enter,Down,Escape,Left,Right,
// Up,Space", a single character, "text:<typed text>", or "line:<typed text>"
// for the text typed and Enter typed after it, as a text entry takes it;
// "None" lets a frame that waits for nothing pass, such as REDRAW's, without
// a key left over for the next wait); after them, and
// without --keys, Enter answers every wait (YES/NO questions take NO).
// --answers ("yes,no,yes") answers the YES/NO questions alone, in order,
// whatever frames come between them (they take NO after the list). An
// encounter is met as the world map meets one on a step (special
// encounters only while the breeder is on the world map).
// --cell runs what a town cell (of --map, or the career's town) holds, as the
// town loop does: a TRIGGER cell's command as if stepped on (the breeder
// stands on the cell), a character's talk or another cell's text as if used;
// the trigger cell is that cell. The saved state that goes with the careers
// file is read from beside it, as the game keeps it beside Career.dat: the
// kennel (Kennel.dat) and the slot's town copy (Map/<slot>.dat); the --data
// folder gives only the game's files, and is never written. With --save,
// the town in play is saved as the slot's town copy beside the new careers
// file, which the next run from that file without --map goes on from, and
// a changed kennel beside it too.
// --card-play plays the player's seat of any card game the lines start with
// the computer's policy, pressing keys or clicking cards and the stack;
// --card-inputs writes each input it gives to a file, a line each: the
// number of frames presented before it, the virtual time in ms, then the
// input as an input script's command.
// --seed-as-program yes seeds the rules' and the presentation's dice from
// --seed as the program seeds them from KV_SEED (else the presentation's
// follow the clock), so that a card game goes as in the program, down to
// the length of its closing transition.
// --hurt destroys those body parts of hand 1's kibbix before the run (a part
// the kibbix lacks is refused), for the surgeons' verbs, which want a
// destroyed organ or limb; --save keeps the wound.
// A script error exits 1 naming its file and line.

#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/card_autoplayer.h"
#include "inspect_commands.h"
#include "match/computer_plays_both_sides.h"
#include "match/install.h"
#include "match/transcript_match_view.h"
#include "model/files/careers_file.h"
#include "model/files/saved_files.h"
#include "model/model_state.h"
#include "platform/headless_backend.h"
#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "record_printer.h"
#include "script/command_line.h"
#include "shell/run_preparation.h"
#include "shell/startup.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/widget_on_show.h"
#include "util/atomic_file.h"
#include "util/dice.h"
#include "util/game_error.h"
#include "util/text_edit.h"
#include "working_folder.h"
#include "world/encounter.h"
#include "world/map_view.h"
#include "world/town_maps.h"

namespace kv::inspect {

namespace {

namespace fs = std::filesystem;

struct Answer {
  int key = 0;     // a key code, or
  char typed = 0;  // a typed character
};

struct RunOptions {
  fs::path careers;
  int slot = 0;
  std::string line;
  fs::path data = "gmdat";
  int x = 0, y = 0;
  bool at_given = false;
  int cell_x = 0, cell_y = 0;
  bool cell_given = false;
  std::deque<Answer> answers;
  std::deque<bool> yes_no;  // true: YES
  int encounter_zone = 0;
  int encounter_backdrop = 0;
  unsigned seed = 20240601;
  bool seed_as_program = false;  // both dice seeded as KV_SEED seeds the program's
  fs::path card_inputs;          // where --card-play writes the inputs it gives
  std::string map;
  bool trace = false;
  fs::path frames;
  fs::path save;
  std::string card_play;  // "", "keys" or "mouse"
  std::vector<int> hurt;  // part types of hand 1 destroyed before the run
};

bool ParseCell(std::string_view text, int& x, int& y) {
  const std::size_t comma = text.find(',');
  return comma != std::string_view::npos && ParseInt(text.substr(0, comma), x) &&
         ParseInt(text.substr(comma + 1), y);
}

bool ParseKeys(const std::string& list, std::deque<Answer>& answers) {
  static const std::pair<const char*, int> kNamed[] = {
      {"None", vk::kNone}, {"Enter", vk::kEnter}, {"Escape", vk::kEscape}, {"Space", vk::kSpace},
      {"Left", vk::kLeft}, {"Up", vk::kUp},       {"Right", vk::kRight},   {"Down", vk::kDown}};
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (item.rfind("text:", 0) == 0) {
      for (char c : item.substr(5)) answers.push_back({0, c});
      continue;
    }
    // A text entry's answer: the text typed, then Enter typed, which is how
    // an entry takes it.
    if (item.rfind("line:", 0) == 0) {
      for (char c : item.substr(5)) answers.push_back({0, c});
      answers.push_back({0, '\r'});
      continue;
    }
    bool found = false;
    for (const auto& [name, key] : kNamed)
      if (item == name) answers.push_back({key, 0}), found = true;
    if (!found && item.size() == 1) answers.push_back({std::toupper(item[0]), 0}), found = true;
    if (!found) return false;
  }
  return true;
}

// Returns 0 when the arguments hold, else the usage exit code.
int ParseArguments(std::span<char* const> args, RunOptions& o) {
  if (args.empty()) return Usage("run-script needs a careers file");
  o.careers = args[0];
  int forms = 0;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view word = args[i];
    const bool has_value = i + 1 < args.size();
    const std::string value = has_value ? args[i + 1] : "";
    if (word == "--trace") {
      o.trace = true;
      continue;
    }
    if (!has_value) return Usage(std::string(word) + " needs a value");
    ++i;
    if (word == "--slot") {
      if (!ParseInt(value, o.slot) || o.slot < 1 || o.slot > kCareerSlotCount)
        return Usage("--slot takes 1 to 4");
    } else if (word == "--line") {
      o.line = value, ++forms;
    } else if (word == "--script") {
      o.line = "SCRIPT " + value, ++forms;
    } else if (word == "--talk") {
      o.line = "TALK " + value, ++forms;
    } else if (word == "--cell") {
      if (!ParseCell(value, o.cell_x, o.cell_y) || !TownCells::Holds(o.cell_x, o.cell_y))
        return Usage("--cell takes <x>,<y> of the town, 1 to 50");
      o.cell_given = true, ++forms;
    } else if (word == "--encounter") {
      int backdrop = 0;
      const bool with_backdrop = ParseCell(value, o.encounter_zone, backdrop);
      if (!with_backdrop && !ParseInt(value, o.encounter_zone)) o.encounter_zone = 0;
      if (o.encounter_zone < 1) return Usage("--encounter takes <zone>[,<backdrop>]");
      o.encounter_backdrop = backdrop;
      ++forms;
    } else if (word == "--answers") {
      std::stringstream in(value);
      for (std::string item; std::getline(in, item, ',');) {
        if (item != "yes" && item != "no") return Usage("--answers takes yes and no");
        o.yes_no.push_back(item == "yes");
      }
    } else if (word == "--data") {
      o.data = value;
    } else if (word == "--at") {
      if (!ParseCell(value, o.x, o.y)) return Usage("--at takes <x>,<y>");
      o.at_given = true;
    } else if (word == "--keys") {
      if (!ParseKeys(value, o.answers)) return Usage("--keys: unknown key in " + value);
    } else if (word == "--seed") {
      int seed = 0;
      if (!ParseInt(value, seed)) return Usage("--seed takes a number");
      o.seed = static_cast<unsigned>(seed);
    } else if (word == "--map") {
      o.map = value;
    } else if (word == "--frames") {
      o.frames = value;
    } else if (word == "--save") {
      o.save = value;
    } else if (word == "--hurt") {
      std::stringstream in(value);
      for (std::string item; std::getline(in, item, ',');) {
        int type = 0;
        if (!ParseInt(item, type) || type < 1 || type > kBodyPartTypeCount)
          return Usage("--hurt takes part types 1 to " + std::to_string(kBodyPartTypeCount));
        o.hurt.push_back(type);
      }
    } else if (word == "--card-play") {
      if (value != "keys" && value != "mouse") return Usage("--card-play takes keys or mouse");
      o.card_play = value;
    } else if (word == "--card-inputs") {
      o.card_inputs = value;
    } else if (word == "--seed-as-program") {
      if (value != "yes" && value != "no") return Usage("--seed-as-program takes yes or no");
      o.seed_as_program = value == "yes";
    } else {
      return Usage("run-script: unknown option " + std::string(word));
    }
  }
  if (o.slot == 0) return Usage("run-script needs --slot");
  if (forms != 1)
    return Usage("run-script takes one of --line, --script, --talk, --cell and --encounter");
  return 0;
}

// The headless device: each presented frame may be saved, and answers the
// wait that shows it.
class RunDevice : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  std::function<void(const Surface&)> on_present;
  void Present(const Surface& frame) override {
    HeadlessBackend::Present(frame);
    if (on_present) on_present(frame);
  }
};

// The saved files that go with a careers file, beside it.
fs::path KennelBeside(const fs::path& careers) {
  return careers.parent_path() / "Kennel.dat";
}
fs::path TownCopyBeside(const fs::path& careers, int slot) {
  return careers.parent_path() / "Map" / (std::to_string(slot) + ".dat");
}

// A copy of the data folder in which the run may write, holding the careers
// and the saved files beside them in place of the data folder's own.
fs::path MakeRunFolder(const fs::path& data, const fs::path& careers, int slot) {
  const fs::path root = MakeWorkingFolder(data, "run-script");
  const fs::path sdf = root / "gmdat" / "sdf";
  fs::copy_file(careers, sdf / "Career.dat", fs::copy_options::overwrite_existing);
  fs::remove(sdf / "Kennel.dat");
  fs::remove_all(sdf / "Map");
  fs::create_directories(sdf / "Map");
  if (fs::exists(KennelBeside(careers))) fs::copy_file(KennelBeside(careers), sdf / "Kennel.dat");
  const fs::path town_copy = TownCopyBeside(careers, slot);
  if (fs::exists(town_copy)) fs::copy_file(town_copy, sdf / "Map" / town_copy.filename());
  return root;
}

std::set<std::string> Tokens(const std::string& list) {
  std::set<std::string> out;
  std::stringstream in(list);
  std::string token;
  while (std::getline(in, token, '|'))
    if (!token.empty()) out.insert(token);
  return out;
}

void PrintListChange(const char* name, const std::string& before, const std::string& after) {
  const std::set<std::string> old_tokens = Tokens(before), new_tokens = Tokens(after);
  for (const std::string& t : new_tokens)
    if (!old_tokens.count(t)) std::printf("  %s added: %s\n", name, t.c_str());
  for (const std::string& t : old_tokens)
    if (!new_tokens.count(t)) std::printf("  %s removed: %s\n", name, t.c_str());
}

void PrintChanges(const ViduzirRecord& before, const ViduzirRecord& after,
                  const TownCells& town_before, const Game& game) {
  std::puts("changes:");
  std::vector<std::string> old_lines, new_lines;
  std::stringstream a(PrintViduzirRecord(before, "")), b(PrintViduzirRecord(after, ""));
  for (std::string l; std::getline(a, l);) old_lines.push_back(l);
  for (std::string l; std::getline(b, l);) new_lines.push_back(l);
  const std::set<std::string> old_set(old_lines.begin(), old_lines.end());
  const std::set<std::string> new_set(new_lines.begin(), new_lines.end());
  for (const std::string& l : old_lines)
    if (!new_set.count(l)) std::printf("  - %s\n", l.c_str());
  for (const std::string& l : new_lines)
    if (!old_set.count(l)) std::printf("  + %s\n", l.c_str());
  PrintListChange("flag", before.Flags, after.Flags);
  PrintListChange("item", before.InventoryList, after.InventoryList);
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x) {
      const MapCell& o = town_before.At(x, y);
      const MapCell& n = game.world.TownGrid.At(x, y);
      if (o == n) continue;
      std::printf("  town cell (%d, %d): tile %d -> %d, npc %d -> %d, text %s -> %s\n", x, y,
                  o.Tile, n.Tile, o.Npc, n.Npc, Quoted(o.Text).c_str(), Quoted(n.Text).c_str());
    }
  const SessionState& s = game.session;
  if (s.QuitRequest) std::puts("  QuitRequest raised");
  if (s.LeaveTownRequest) std::puts("  LeaveTownRequest raised");
  if (s.RemoveSelfRequest) std::puts("  RemoveSelfRequest raised");
  if (s.NewTaskNotice) std::puts("  NewTaskNotice raised");
  if (!s.StartSignText.empty())
    std::printf("  StartSignText %s\n", Quoted(s.StartSignText).c_str());
  if (s.LastMenuResult != 0) std::printf("  LastMenuResult %d\n", s.LastMenuResult);
}

bool OnWorldMap(const ViduzirRecord& breeder) {
  return UpperCase(breeder.MapName) == "WORLD";
}

// The town the career is in, as the game would have it: --map's, else the
// slot's saved town copy. Returns whether a town is in play.
bool LoadTheCareersTown(Game& game, const RunOptions& o, const ViduzirRecord& breeder) {
  if (!o.map.empty()) {
    LoadTownMap(game, o.map);
    return true;
  }
  if (OnWorldMap(breeder) || !game.data.Exists(SavedTownCopyPath(o.slot))) return false;
  LoadSavedTownMap(game);
  return true;
}

// A line runs over the map the game would show, with the screens' pictures
// the world loop loads before either map is played: a sign without a REDRAW
// before it would stand on the loading screen otherwise.
void DrawMapUnderTheLine(Game& game) {
  LoadGraphic(game.platform.Screens, game.data, "gmdat\\pxl\\scr\\Game.dat");
  DrawMapView(game);
}

// The line the town loop runs for a cell: stepped on for a TRIGGER text,
// with the breeder put on the cell as the step ends, used otherwise.
std::string CellLine(Game& game, ViduzirRecord& breeder, int x, int y) {
  const MapCell& cell = game.world.TownGrid.At(x, y);
  if (cell.Npc > 0) return "TALK " + std::to_string(x) + "," + std::to_string(y);
  const std::string text = TrimBlanks(cell.Text);
  const std::string trigger = "TRIGGER";
  if (UpperCase(text.substr(0, trigger.size())) != trigger) return text;
  breeder.TownX = static_cast<std::int16_t>(x);
  breeder.TownY = static_cast<std::int16_t>(y);
  return TrimBlanks(text.substr(trigger.size()));
}

// Returns false, naming the part, when hand 1's kibbix lacks one of them.
bool DestroyParts(KibbixRecord& kibbix, const std::vector<int>& types) {
  for (int type : types) {
    BodyPart& part = kibbix.BodyTable[type];
    if (kibbix.Breed < 1 || part.Capacity < 1) {
      std::fprintf(stderr, "kibbix-inspect: --hurt: hand 1's kibbix has no part of type %d\n",
                   type);
      return false;
    }
    part.Damage = part.Capacity;
  }
  return true;
}

int Run(const RunOptions& o) {
  const fs::path root = MakeRunFolder(o.data, o.careers, o.slot);
  HeadlessOptions budget;
  budget.max_frames = 200000;
  auto owned = std::make_unique<RunDevice>(budget);
  RunDevice& device = *owned;
  Game game(std::move(owned));
  game.data = DataFolder(root / "gmdat");
  StartUp(game);
  if (o.seed_as_program)
    SeedRunDice(game.dice, game.cosmetic_dice, o.seed);
  else
    game.dice.Seed(o.seed);
  PrepareRun(game);
  // A match's pages are noted rather than waited on, unless its frames are
  // wanted; the tool has no player at the keys, so the computer commands the
  // player's fighters.
  InstallMatch(game, {.view = o.frames.empty() ? MatchInstallation::ViewMaker([](Game& g) {
                        return std::make_unique<TranscriptMatchView>(g);
                      })
                                               : nullptr,
                      .player = [](Game&) { return std::make_unique<ComputerPlaysBothSides>(); }});
  game.model.CurrentSlot = static_cast<std::int16_t>(o.slot);
  ViduzirRecord& breeder = BreederInSlot(game.model, o.slot);
  if (!DestroyParts(breeder.Kibbix[1], o.hurt)) {
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return 2;
  }
  const bool town_in_play = LoadTheCareersTown(game, o, breeder);
  const std::string cell_line =
      o.cell_given ? CellLine(game, breeder, o.cell_x, o.cell_y) : std::string();
  if (town_in_play || OnWorldMap(breeder)) DrawMapUnderTheLine(game);
  const ViduzirRecord before = breeder;
  const TownCells town_before = game.world.TownGrid;
  std::deque<Answer> answers = o.answers;
  std::deque<bool> yes_no = o.yes_no;
  bool moved_to_yes = false;
  int frame_number = 0;
  std::vector<std::uint32_t> last_saved;
  std::optional<CardAutoplayer> card_player;
  long presents = 0;
  if (!o.card_play.empty()) card_player.emplace(game, o.seed + 1, o.card_play == "mouse");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> card_inputs(nullptr, std::fclose);
  if (card_player && !o.card_inputs.empty()) {
    card_inputs.reset(std::fopen(o.card_inputs.string().c_str(), "w"));
    if (!card_inputs) {
      std::fprintf(stderr, "kibbix-inspect: cannot write %s\n", o.card_inputs.string().c_str());
      std::error_code ignored;
      fs::remove_all(root, ignored);
      return 1;
    }
    // The frame and virtual time of each input, so that a replay can give
    // it after the same frame.
    card_player->on_input = [&](const std::string& command) {
      std::fprintf(card_inputs.get(), "%ld %lld %s\n", presents,
                   static_cast<long long>(game.platform.Device->TickCount()), command.c_str());
    };
  }
  device.on_present = [&](const Surface& frame) {
    ++presents;
    if (!o.frames.empty() && frame.Pixels() != last_saved) {
      fs::create_directories(o.frames);
      char name[32];
      std::snprintf(name, sizeof name, "%04d.png", ++frame_number);
      SavePng(frame, (o.frames / name).string());
      last_saved = frame.Pixels();
    }
    // A menu drops what reaches it in its first frames: as a player waits
    // to see it, the keys wait until it takes them.
    if (game.ui.MenuFramesUnseen > 0) return;
    if (card_player && card_player->OnFrame()) return;
    const bool yes_no_showing = YesNoShowing(game.platform.Input);
    if (yes_no_showing && !yes_no.empty()) {
      // A YES first moves the choice from NO, then confirms it.
      if (yes_no.front() && !moved_to_yes) {
        moved_to_yes = true;
        game.platform.Input.LastKey = vk::kLeft;
        return;
      }
      yes_no.pop_front();
      moved_to_yes = false;
      game.platform.Input.LastKey = vk::kEnter;
      return;
    }
    const Answer answer = answers.empty() ? Answer{vk::kEnter, 0} : answers.front();
    if (!answers.empty()) answers.pop_front();
    if (answer.typed != 0)
      game.platform.Input.LastKeyChar = static_cast<unsigned char>(answer.typed);
    else
      game.platform.Input.LastKey = answer.key;
  };
  game.transcript.on = true;
  game.transcript.trace_lines = o.trace;
  const int x = o.at_given ? o.x : o.cell_given ? o.cell_x : breeder.TownX;
  const int y = o.at_given ? o.y : o.cell_given ? o.cell_y : breeder.TownY;
  int exit_code = 0;
  try {
    if (o.encounter_zone > 0)
      RunEncounter(game, {.zone = o.encounter_zone,
                          .backdrop = o.encounter_backdrop,
                          .forced = false,
                          .on_world = OnWorldMap(breeder)});
    else if (o.cell_given) {
      std::printf("cell (%d, %d): %s\n", o.cell_x, o.cell_y, cell_line.c_str());
      game.seams.run_script_command(game, cell_line, x, y);
    } else
      game.seams.run_script_command(game, o.line, x, y);
  } catch (const GameError& error) {
    std::fprintf(stderr, "kibbix-inspect: script error #%d: %s\n", error.number(), error.what());
    exit_code = 1;
  } catch (const HeadlessBudgetExceeded&) {
    std::fprintf(stderr, "kibbix-inspect: the script did not end within the frame budget\n");
    exit_code = 1;
  }
  device.on_present = nullptr;
  std::puts("transcript:");
  for (const std::string& line : game.transcript.lines) std::printf("  %s\n", line.c_str());
  PrintChanges(before, game.model.Careers[o.slot], town_before, game);
  if (exit_code == 0 && !o.save.empty()) {
    CareerRecords careers;
    for (int slot = 1; slot <= kCareerSlotCount; ++slot) careers[slot] = game.model.Careers[slot];
    WriteFileAtomically(o.save, EncodeCareersFile(careers));
    // A deposit or a withdrawal moved a kibbix between the careers and the
    // kennel: the kennel is saved with them, or the kibbix would be lost.
    // Written only when the run changed it, so that a run on a shared data
    // folder that kennels nothing never touches that folder's kennel.
    const fs::path kennel = root / "gmdat" / "sdf" / "Kennel.dat";
    const fs::path saved_kennel = KennelBeside(o.save);
    if (fs::exists(kennel) &&
        (!fs::exists(saved_kennel) || ReadWholeFile(kennel) != ReadWholeFile(saved_kennel)))
      WriteFileAtomically(saved_kennel, ReadWholeFile(kennel));
    if (!o.map.empty() || (town_in_play && !OnWorldMap(BreederInSlot(game.model, o.slot)))) {
      SaveTownMap(game);
      const fs::path town_copy = TownCopyBeside(o.save, o.slot);
      fs::create_directories(town_copy.parent_path());
      WriteFileAtomically(town_copy, ReadWholeFile(game.data.Resolve(SavedTownCopyPath(o.slot))));
    }
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
  return exit_code;
}

}  // namespace

int InspectRunScript(std::span<char* const> args) {
  RunOptions options;
  if (const int usage = ParseArguments(args, options); usage != 0) return usage;
  return Run(options);
}

}  // namespace kv::inspect
