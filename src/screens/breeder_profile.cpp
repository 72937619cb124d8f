/*
 * Shows the profile of the breeder in play and lets the player rename property or open the
 * glossary and inventory from it. ShowViduzirProfile works out the title and win percentage once,
 * then each frame restores the screen beneath, has DrawProfile paint the panels from the record
 * and passes the last key to HandleProfileKey. Renames go out as script commands that change the
 * record's flags, and the next frame reads those flags again. The public helpers turn a record
 * into text without drawing, and the markup tags in their strings are left for the text drawing to
 * interpret.
 */
#include "screens/breeder_profile.h"
#include "screens/panel_drawing.h"

#include <algorithm>
#include <string>

#include "model/rules/flag_strings.h"
#include "model/rules/item_lists.h"
#include "model/world_tables/zones.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/rect.h"
#include "platform/virtual_keys.h"
#include "screens/shown_screen.h"
#include "script/common_steps.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/game_pictures.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/text_layout.h"
#include "ui/text_markup.h"
#include "ui/text_render.h"
#include "ui/text_widgets.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// Follows a bold key label: turns bold off, puts in a blank 5 wide and returns to width 9 for the
// entry itself.
constexpr const char* kEntryTag = "{BOLD:FALSE}{WIDTH:5} {WIDTH:9}";

bool Holds(const ViduzirRecord& b, const std::string& flag) {
  return HasFlag(UpperCase(b.Flags), flag);
}

// Right-aligns value in width characters after the label: "45%" in 6 gets three blanks before it.
// A value longer than width is kept whole and runs over; without the floor at 0 a negative count
// would become a huge string size.
std::string Padded(const std::string& label, const std::string& value, int width) {
  const int spaces = std::max(0, width - static_cast<int>(value.size()));
  return label + std::string(static_cast<std::size_t>(spaces), ' ') + value;
}

// The star flag outranks any renown. Otherwise the steps run from highest to lowest and the first
// one reached wins, so the order matters: renown 100 gives "Esteemed ", 99 gives "Notable ". Below
// 1 renown, a single victory separates "Budding " from "Wannabe ".
const char* RankPrefix(const ViduzirRecord& b) {
  if (Holds(b, "Star_Viduzir")) return "Star ";
  struct Step {
    int renown;
    const char* prefix;
  };
  for (const Step s : {Step{160, "Renowned "}, Step{140, "Famed "}, Step{120, "Acclaimed "},
                       Step{100, "Esteemed "}, Step{80, "Notable "}, Step{40, "Distinguished "},
                       Step{1, "Up-And-Coming "}})
    if (b.Renown >= s.renown) return s.prefix;
  return b.Victories >= 1 ? "Budding " : "Wannabe ";
}

// The name given to a property: the value of its key.
std::string PropertyName(const ViduzirRecord& b, const std::string& key) {
  // Upper-casing the flags loses the case the player typed, so the name is shown in title case
  // instead.
  return TitleCase(FlagValue(UpperCase(b.Flags), key));
}

// The fixed wording and limits of one property that can be renamed, shared by its line on the page
// and its rename box.
struct Property {
  const char* key_label;  // "1/F1:"
  const char* flag_key;   // "HorseName"
  const char* plain;      // "Horse"
  const char* prompt;
  const char* title;
  // Longest name the rename box accepts, in characters.
  int max_length;
};

constexpr Property kHorse{
    "1/F1:", "HorseName", "Horse", "Enter new name for your horse:", "Rename Horse", 15};
constexpr Property kShip{
    "2/F2:", "ShipName", "Ship", "Enter new name for your ship:", "Rename Ship", 17};
constexpr Property kCottage{
    "3/F3:", "CottageName", "Cottage", "Enter new name for your cottage:", "Rename Cottage", 17};

// Falls back to the plain word while no name has been given, so an unnamed horse reads "Horse".
std::string PropertyLine(const ViduzirRecord& b, const Property& p) {
  const std::string name = PropertyName(b, p.flag_key);
  return std::string("{BOLD:TRUE}") + p.key_label + kEntryTag + (name.empty() ? p.plain : name);
}

// Asks for a new name with the present one filled in. A cancelled or blank answer changes nothing,
// so a name can be replaced here but not removed.
void Rename(Game& game, const Property& p) {
  ViduzirRecord& b = BreederInPlay(game.model);
  const bool named = HasKeyedFlag(UpperCase(b.Flags), p.flag_key);
  const std::string current = named ? PropertyName(b, p.flag_key) : "";
  const std::string answer = InputTextBox(
      game, p.prompt, 120, 200, 400,
      {.title = p.title, .max_length = p.max_length, .initial_text = current, .allow_empty = true});
  if (answer == std::string(1, kEntryCancelled) || TrimBlanks(answer).empty()) return;
  // The old value is part of the flag, so it has to be taken off before the new one is set;
  // otherwise both would stand in the flags. Renaming Bess to Star sends "UNFLAG HorseName:Bess"
  // and then "FLAG HorseName:Star".
  if (named)
    game.seams.run_script_command(game, std::string("UNFLAG ") + p.flag_key + ":" + current,
                                  b.TownX, b.TownY);
  game.seams.run_script_command(game, std::string("FLAG ") + p.flag_key + ":" + answer, b.TownX,
                                b.TownY);
}

// The case with both skills is tested first, as either single test would also match it.
std::string GlossaryPage(const ViduzirRecord& b) {
  if (b.Seafaring > 0 && b.Fishing > 0) return "fishingseamanchar";
  if (b.Seafaring > 0) return "seamanchar";
  if (b.Fishing > 0) return "fishingchar";
  return "char";
}

// Values fixed for as long as the profile is open. The rest of the page is read from the record
// each frame, so a rename shows at once.
struct ProfileView {
  Game& game;
  std::string title;
  int title_height = 0;
  int win_percent = 0;
};

void Heading(Game& game, const char* text, int left, int right, int top) {
  DrawTextCentred(game, text, top + 5, left, right,
                  {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true});
}

void Line(Game& game, const std::string& text, int x, int y) {
  DrawText(game, text, x, y, {.font = 1, .glyph_op = rop::kSrcAnd});
}

// Portraits lie side by side at a pitch of 101 pixels, numbered from 1, so portrait 3 starts at x
// 202. A number below 1 leaves the frame empty.
void DrawPortrait(Game& game, int portrait) {
  if (portrait < 1) return;
  Surface& gfx = game.platform.GFXPage;
  const Surface& pics = game.pictures.PlayerPortraits;
  const int sx = 101 * (portrait - 1);
  // The mask in the lower row goes on first with AND, clearing the figure's shape to black, and
  // the picture is then ORed into the gap. In the other order the mask would wipe out the picture.
  Blit(gfx, {100, 41, 100, 100}, pics, {sx, 101}, rop::kSrcAnd);
  Blit(gfx, {100, 41, 100, 100}, pics, {sx, 0}, rop::kSrcPaint);
}

void DrawProfile(ProfileView& v) {
  Game& game = v.game;
  const ViduzirRecord& b = BreederInPlay(game.model);
  // One sheet under the panels: the view the profile opened over shows
  // around it, not in strips between its panels.
  DrawPanelBox(game, 95, 40, 460, 395, kPale);
  DrawPanelBox(game, 95, 40, 110, 110, kPale);
  DrawPortrait(game, b.Portrait);
  DrawPanelBox(game, 215, 40, 340, 110, kPale);
  DrawTextCentred(
      game, UpperCase(b.Name), 50, 215, 560,
      {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true, .char_width = 20, .char_height = 20});
  // Centres the title on y 107 whatever its number of lines: two lines are 25 high and start at
  // 94.5, rounded to 94; three are 40 high and start at 87.
  DrawTextBlock(
      game, v.title, 220, NearestInt(107 - v.title_height / 2.0), 340,
      {.font = 1, .centre = true, .bold = true, .glyph_op = rop::kSrcAnd, .spacing = 1.5f});
  DrawPanelBox(game, 95, 160, 460, 275, kPale);
  DrawPanelBox(game, 105, 170, 250, 68, kWhite);
  Heading(game, "CAREER", 105, 355, 170);
  std::string wins = "Victories:  " + Grouped(b.Victories);
  // Without a match there is no percentage to speak of, so only the count is shown.
  if (b.Victories + b.Defeats > 0) wins += " (" + NumberText(v.win_percent) + "%)";
  Line(game, wins, 115, 197);
  Line(game, "Renown:     " + Grouped(b.Renown), 115, 217);
  DrawPanelBox(game, 105, 250, 250, 68, kWhite);
  Heading(game, "RESOURCES", 105, 355, 250);
  Line(game, "Coins:      " + Grouped(b.Coins), 115, 277);
  Line(game, "Experience: " + Grouped(b.Experience), 115, 297);
  DrawPanelBox(game, 105, 330, 250, 88, kWhite);
  Heading(game, "PROPERTY", 105, 355, 330);
  const std::string property = ProfilePropertyText(b);
  // Only the fallback sentence is centred. It is recognised by its exact text, so it must stay the
  // same as the one ProfilePropertyText returns.
  DrawTextBlock(game, property, 115, 357, 235,
                {.font = 1,
                 .centre = property == "No Additional Property",
                 .glyph_op = rop::kSrcAnd,
                 .spacing = 1.5f});
  DrawPanelBox(game, 367, 170, 178, 148, kWhite);
  Heading(game, "SKILLS", 367, 550, 170);
  // Tracking is passed in as the effective value; the other skills come straight from the record.
  const std::vector<std::string> skills =
      ProfileSkillLines(b, EffectiveTracking(game.model, game.model.CurrentSlot, true, true));
  // Spreads the lines over 120 pixels: five skills are 24 apart, six 20 and seven 17. The five
  // basic skills are always listed, so the divisor is never zero.
  const int step = NearestInt(120.0 / static_cast<double>(skills.size()));
  for (std::size_t i = 0; i < skills.size(); ++i)
    Line(game, skills[i], 377, 197 + step * static_cast<int>(i));
  DrawPanelBox(game, 367, 330, 178, 88, kWhite);
  Heading(game, "EXISTENTIAL", 367, 550, 330);
  const std::vector<std::string> existential = ProfileExistentialLines(b);
  for (std::size_t i = 0; i < existential.size(); ++i)
    Line(game, existential[i], 377, 357 + 20 * static_cast<int>(i));
  DrawPanelBox(game, 245, 429, 150, 15, kPale);
  DrawTextCentred(game, "6/F6: Glossary", 432, 0, kNoBound,
                  {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true});
}

bool IsKey(int key, int digit) {
  return key == vk::Digit(digit) || key == vk::FunctionKey(digit);
}

// Acts on LastKey; true when the profile is to close.
bool HandleProfileKey(Game& game) {
  InputState& in = game.platform.Input;
  const int key = in.LastKey;
  const ViduzirRecord& b = BreederInPlay(game.model);
  // The closing key is left in LastKey here; ShowViduzirProfile clears it after its loop.
  if (IsKey(key, 4) || key == vk::kEnter || key == vk::kEscape || key == vk::kSpace ||
      key == vk::kLeftClick)
    return true;
  if (IsKey(key, 1)) {
    // Each handled key is cleared before its box or screen opens, so that it is not acted on again
    // in the next frame. It is used up even when the breeder lacks the property.
    in.LastKey = vk::kNone;
    if (b.HasHorse != kFalse) Rename(game, kHorse);
  } else if (IsKey(key, 2)) {
    in.LastKey = vk::kNone;
    if (b.HasShip != kFalse) Rename(game, kShip);
  } else if (IsKey(key, 3)) {
    in.LastKey = vk::kNone;
    if (Holds(b, "owns_cottage")) Rename(game, kCottage);
  } else if (IsKey(key, 6)) {
    in.LastKey = vk::kNone;
    game.seams.show_glossary(game, GlossaryPage(b), "Character Statistics", false);
  } else if (IsKey(key, 8)) {
    in.LastKey = vk::kNone;
    game.seams.show_inventory(game);
  }
  return false;
}

}  // namespace

std::string ProfileRankTitle(const ViduzirRecord& b) {
  std::string title = std::string(RankPrefix(b)) + "Kibbix Viduzir";
  // Runs from the best metal down and stops at the first one won, so a breeder with both Gold and
  // Bronze is titled for Gold alone.
  for (const char* metal : {"Platinum", "Gold", "Silver", "Bronze"}) {
    if (Holds(b, std::string("Won_") + metal)) {
      title += std::string(kCr) + metal + " Arena Champion";
      break;
    }
  }
  if (Holds(b, "Master_Catcher")) title += std::string(kCr) + "Master Catcher";
  return title;
}

int ProfileWinPercent(const ViduzirRecord& b) {
  // Summed as doubles, which also keeps the division below from being done in integers. One
  // victory in 8 matches is 12.5 and gives 12.
  const double matches = static_cast<double>(b.Victories) + b.Defeats;
  if (matches < 1) return 0;
  return NearestInt(100.0 / matches * b.Victories);
}

std::string ProfilePropertyText(const ViduzirRecord& b) {
  std::string text;
  // Puts the CR before every line but the first, so the block neither starts nor ends with an
  // empty line.
  auto add = [&text](const std::string& line) { text += (text.empty() ? "" : kCr) + line; };
  if (b.HasHorse != kFalse) add(PropertyLine(b, kHorse));
  if (b.HasShip != kFalse) add(PropertyLine(b, kShip));
  if (Holds(b, "owns_cottage")) {
    add(PropertyLine(b, kCottage));
    add(std::string("{BOLD:TRUE}8/F8:") + kEntryTag + "Inventory");
  }
  if (text.empty()) return "No Additional Property";
  // Ends with the width tag in force, after entries that each switched to a blank of width 5 and
  // back.
  return text + "{WIDTH:9}";
}

std::vector<std::string> ProfileSkillLines(const ViduzirRecord& b, int tracking) {
  // The labels are blank-padded to ten characters, so with values right-aligned in 6 all the lines
  // come out equally long.
  auto line = [](const char* label, int value) {
    return Padded(label, NumberText(value) + "%", 6);
  };
  std::vector<std::string> lines = {line(" Tracking:", tracking), line(" Catching:", b.Catching),
                                    line("   Taming:", b.Taming), line(" Training:", b.Training),
                                    line("First Aid:", b.FirstAid)};
  // Seafaring and fishing are listed once the breeder has either the means, a ship or a rod, or
  // some skill already. A ship without any skill therefore shows 0%.
  if (b.HasShip != kFalse || b.Seafaring > 0) lines.push_back(line("Seafaring:", b.Seafaring));
  if (HoldsItem(b.InventoryList, "ROD") || b.Fishing > 0)
    lines.push_back(line("  Fishing:", b.Fishing));
  return lines;
}

// Bravado gets one character more for its percent sign, which keeps its last digit in line with
// those of karma and luck. Negative luck is shown as 0, while karma keeps its sign.
std::vector<std::string> ProfileExistentialLines(const ViduzirRecord& b) {
  return {Padded("Bravado:", NumberText(b.Bravado) + "%", 8),
          Padded("Karma:  ", NumberText(b.Karma), 7),
          Padded("Luck:   ", NumberText(std::max<int>(b.Luck, 0)), 7)};
}

void ShowViduzirProfile(Game& game, bool restore_screen) {
  ShownScreen shown(game, screen::kProfile);
  Platform& p = game.platform;
  InputState& in = p.Input;
  const ViduzirRecord& b = BreederInPlay(game.model);
  ProfileView v{.game = game, .title = ProfileRankTitle(b), .win_percent = ProfileWinPercent(b)};
  // Drawn here only for its line count, which gives the height used to centre the title: 15 a line
  // less 5, so 10 for one line and 25 for two.
  const int lines = DrawTextBlock(game, v.title, 0, 0, 300, {.font = 1, .run_below_screen = true});
  v.title_height = 15 * lines - 5;
  PlayWidgetSound(game, ui_sound::kMove);
  ClearHotRegions(in);
  // Taken before the first frame is drawn, so that it holds the view the profile opened over and
  // not the profile itself.
  BorrowedScreen screen(game);
  StartFrame(p);
  for (;;) {
    // Starts each frame from the view beneath, clearing away whatever a rename box, the glossary
    // or the inventory left around the panels.
    screen.Restore();
    DrawProfile(v);
    EndFrame(p, kMenuFrameTime);
    if (HandleProfileKey(game)) break;
  }
  in.LastKey = vk::kNone;
  PlayWidgetSound(game, ui_sound::kMove);
  if (restore_screen) screen.Restore();
}

}  // namespace kv
