// The built-in pictures of the match and of the lists: the combat state
// icons, the arrows and the please-wait eyes.

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "effect_pictures.h"
#include "paint_canvas.h"
#include "paint_constants.h"

namespace kv::datagen {

namespace {

// Ten rows of ten pixels each; "." is outside the shape.
using Icon = std::array<const char*, 10>;

// By state number 1 to 25, each readable at its size and matching its word.
constexpr std::array<Icon, 25> kStateIcons = {{
    // 1 crippled: a bone broken in two
    {"ss........", "sss.......", ".sss......", "..sss.....", "...r......", "......r...",
     ".....sss..", "......sss.", ".......sss", "........ss"},
    // 2 blind: an eye struck through
    {"r.........", ".r........", "..rWWWW...", ".WWrbbWW..", "WWbbrkbbW.", "WWbbkrbbWW",
     ".WWbbbrWW.", "...WWWWr..", "........r.", ".........r"},
    // 3 bleeding: a drop of blood
    {"....r.....", "....r.....", "...rrr....", "...rrr....", "..rrrrr...", ".rrrrrrr..",
     ".rwrrrrr..", ".rwrrrrr..", "..rrrrr...", "...rrr...."},
    // 4 burning: a flame
    {"...r......", "...rr..r..", "..rrr..rr.", "..roorrrr.", ".rrooorrr.", ".rooyoorr.",
     "rooyyyoorr", "rooyyyyoor", ".rooyyoor.", "..rrrrrr.."},
    // 5 stunned: stars round the head
    {".y......y.", "yyy....yyy", ".y........", "....y.....", "...yyy....", "....y.....",
     "........y.", ".y.....yyy", "yyy.....y.", ".y........"},
    // 6 asleep: a big and a small Z
    {"....bbbbbb", "........b.", ".......b..", "......b...", ".....bbbbb", "bbbb......",
     "..b.......", ".b........", "bbbb......", ".........."},
    // 7 confused: a question mark
    {"..mmmmm...", ".mm...mm..", ".mm...mm..", "......mm..", ".....mm...", "....mm....",
     "....mm....", "..........", "....mm....", "....mm...."},
    // 8 poisoned: a green skull
    {"..gggggg..", ".gggggggg.", "gggggggggg", "gkkggggkkg", "gkkggggkkg", "ggggkkgggg",
     ".gggggggg.", "..gkgkgk..", "..gggggg..", ".........."},
    // 9 unconscious: a face with crosses for eyes
    {"..WWWWWW..", ".WWWWWWWW.", "WkWkWWkWkW", "WWkWWWWkWW", "WkWkWWkWkW", "WWWWWWWWWW",
     "WWWWWWWWWW", ".WWkkkkWW.", "..WWWWWW..", ".........."},
    // 10 prone: a figure lying on the ground
    {"..........", "..........", "..........", "pp........", "ppnnnnnnnn", "pp.n...n..",
     "...n...n..", "ssssssssss", "SSSSSSSSSS", ".........."},
    // 11 ensnared: a net
    {"WWWWWWWWWW", "W..W..W..W", "W..W..W..W", "WWWWWWWWWW", "W..W..W..W", "W..W..W..W",
     "WWWWWWWWWW", "W..W..W..W", "W..W..W..W", "WWWWWWWWWW"},
    // 12 pinned: a pin pressed down
    {"..rrrrrr..", "..rRRRRr..", "...rRRr...", "...rRRr...", ".rrrrrrrr.", "rrrrrrrrrr",
     "....ss....", "....ss....", ".....s....", ".....s...."},
    // 13 burrowed: a mound with its hole
    {"..........", "..........", "..........", "...nnnn...", "..nnkknn..", ".nnkkkknn.",
     "nnnkkkknnn", "nnnnnnnnnn", "NNNNNNNNNN", "NNNNNNNNNN"},
    // 14 withdrawn: a shell
    {"..........", "...nnnn...", "..nYnnYn..", ".nnnYYnnn.", ".nYnnnnYn.", "nnnnYYnnnn",
     "nYnnnnnnYn", "nnnnnnnnnn", "SSSSSSSSSS", ".........."},
    // 15 tucked up: curled into a ball
    {"..BBBBBB..", ".B......B.", "B..BBBB..B", "B.B....B.B", "B.B.BB.B.B", "B.B..B.B.B",
     "B..BBB.B.B", "B......B.B", ".BBBBBB..B", "........B."},
    // 16 flying: a wing
    {"c.........", "cc........", "ccc.......", "cccc......", "ccccc.....", "cccccccccc",
     ".ccccccccc", "..cccccccc", "....cccccc", "........cc"},
    // 17 slippery: wet ripples
    {".cc...cc..", "c..c.c..c.", "....c....c", "..........", ".cc...cc..", "c..c.c..c.",
     "....c....c", "..........", ".cc...cc..", "c..c.c..c."},
    // 18 flame-shielded: a shield with a flame
    {"ssssssssss", "s...r....s", "s..rr.r..s", "s..rorr..s", "s.rooor..s", "s.royyor.s",
     ".s.royor.s", ".s.rrrr.s.", "..s....s..", "...ssss..."},
    // 19 star-shielded: a shield with a star
    {"ssssssssss", "s...yy...s", "s...yy...s", "syyyyyyyys", "s.yyyyyy.s", "s..yyyy..s",
     ".s.y..y.s.", ".sy....ys.", "..s....s..", "...ssss..."},
    // 20 poisonous: a green drop
    {"....g.....", "....g.....", "...ggg....", "...ggg....", "..ggggg...", ".ggGgGgg..",
     ".gggGggg..", ".ggGgGgg..", "..ggggg...", "...ggg...."},
    // 21 venomous: a fang dripping
    {"SSSSSSSSSS", ".SwwwwwwS.", "..SwwwwS..", "...SwwS...", "...SwwS...", "....SS....",
     "....SS....", ".....m....", "....mmm...", ".....m...."},
    // 22 electrically charged: a bolt of lightning
    {".....yyyy.", "....yyyy..", "...yyyy...", "..yyyyyyy.", ".....yyy..", "....yyy...",
     "...yyy....", "..yy......", ".yy.......", "y........."},
    // 23 hiding: eyes in a bush
    {"...gggg...", ".gggGGggg.", "ggGggggGgg", "gwkggggwkg", "gggggggggg", "gGgggGgggg",
     ".gggggggg.", "..gg..gg..", "...n..n...", "...n..n..."},
    // 24 invisible: the dotted outline of a figure
    {"...s.s....", "..s...s...", "...s.s....", "....s.....", "..s...s...", ".s..s..s..",
     "....s.....", "...s.s....", "..s...s...", ".s.....s.."},
    // 25 force-fielded: rings round the fighter
    {"...cccc...", ".cc....cc.", ".c..bb..c.", "c..b..b..c", "c.b....b.c", "c.b....b.c",
     "c..b..b..c", ".c..bb..c.", ".cc....cc.", "...cccc..."},
}};

// Up, down, left and right.
constexpr std::array<Icon, 4> kArrows = {{
    {"....ww....", "...wwww...", "..wwwwww..", ".wwwwwwww.", "wwwwwwwwww", "...wwww...",
     "...wwww...", "...wwww...", "...wwww...", "...wwww..."},
    {"...wwww...", "...wwww...", "...wwww...", "...wwww...", "...wwww...", "wwwwwwwwww",
     ".wwwwwwww.", "..wwwwww..", "...wwww...", "....ww...."},
    {"....w.....", "...ww.....", "..www.....", ".wwwwwwwww", "wwwwwwwwww", "wwwwwwwwww",
     ".wwwwwwwww", "..www.....", "...ww.....", "....w....."},
    {".....w....", ".....ww...", ".....www..", "wwwwwwwww.", "wwwwwwwwww", "wwwwwwwwww",
     "wwwwwwwww.", ".....www..", ".....ww...", ".....w...."},
}};

void CheckIcon(const Icon& icon, const std::string& what) {
  for (const char* row : icon)
    if (std::string_view(row).size() != 10)
      throw std::runtime_error(what + ": a row is not 10 wide");
}

// An arrow's colour: a red-brown edge round a light body, as the lists'
// borders are drawn.
Colour ArrowColour(const Icon& icon, int x, int y) {
  auto inside = [&](int ax, int ay) {
    return ax >= 0 && ax < 10 && ay >= 0 && ay < 10 &&
           icon[static_cast<std::size_t>(ay)][ax] != '.';
  };
  const bool edge =
      !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
  return edge ? Rgb(170, 0, 0) : Rgb(240, 200, 120);
}

// ---- eyes ----------------------------------------------------------------

struct EyeLook {
  float open;    // how far the lids stand apart, 0..1
  float look_x;  // where the pupils point, -1 (left) .. 1 (right)
  float look_y;  // -1 (up) .. 1 (down)
  float squint;  // lower lid raised, 0..1
};

constexpr std::array<EyeLook, 3> kLooks = {{
    {1.0f, 0.0f, 0.0f, 0.0f},    // watching
    {0.08f, 0.0f, 0.0f, 0.0f},   // blinking
    {0.55f, 0.8f, 0.1f, 0.35f},  // peering
}};

Colour ToColour(Rgbf c) {
  auto channel = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return Rgb(channel(c.r), channel(c.g), channel(c.b));
}

Rgbf DarkAt(float x, float y) {
  // A deep night blue, lighter round the eyes.
  const float dx = (x - 90) / 90, dy = (y - 37) / 40;
  const float glow = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
  return Add(Rgbf8(6, 6, 18), Scale(Rgbf8(40, 34, 70), glow * glow));
}

// The colour of one pixel of an eye centred at (cx, cy), or false outside.
bool EyePixel(const EyeLook& look, float cx, float cy, float x, float y, Rgbf& out) {
  const float half_w = 30, half_h = 19;
  const float u = (x - cx) / half_w;
  if (std::fabs(u) >= 1) return false;
  const float lid = half_h * std::sqrt(1 - u * u);  // the almond's edge at this column
  const float top = cy - lid * look.open;
  const float bottom = cy + lid * (look.open - look.squint * 0.6f);
  if (y < top - 1.5f || y > bottom + 1.5f) return false;
  if (y < top || y > bottom) {  // the lids' dark rim
    out = Rgbf8(20, 14, 24);
    return true;
  }
  const float ix = cx + look.look_x * 12, iy = cy + look.look_y * 5;
  const float r = std::hypot(x - ix, y - iy);
  if (r < 4.5f) {
    out = Rgbf8(8, 8, 10);  // pupil
  } else if (r < 11) {
    out = Mix(Rgbf8(250, 190, 40), Rgbf8(170, 90, 10), (r - 4.5f) / 6.5f);  // amber iris
  } else {
    out = Mix(Rgbf8(240, 236, 220), Rgbf8(190, 180, 170), std::fabs(u));  // white
  }
  if (r > 5 && r < 7 && x < ix && y < iy) out = Rgbf8(255, 255, 255);  // a glint
  return true;
}

void DrawEyeFrame(Surface& sheet, int top, const EyeLook& look) {
  for (int y = 0; y < 75; ++y)
    for (int x = 0; x < 180; ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      Rgbf c = DarkAt(fx, fy);
      Rgbf eye;
      if (EyePixel(look, 52, 38, fx, fy, eye) || EyePixel(look, 128, 38, fx, fy, eye)) c = eye;
      sheet.SetPixel(x, top + y, ToColour(c));
    }
}

}  // namespace

Surface DrawStateIconSheet() {
  Surface sheet(275, 22, kBlack);
  FillRect(sheet, {0, 11, 275, 11}, kWhite, pen::kCopy);
  for (std::size_t n = 0; n < kStateIcons.size(); ++n) {
    const Icon& icon = kStateIcons[n];
    CheckIcon(icon, "state icon " + std::to_string(n + 1));
    const int x0 = 11 * static_cast<int>(n);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const char c = icon[static_cast<std::size_t>(y)][x];
        if (c == '.') continue;
        sheet.SetPixel(x0 + x, y, kWhite);
        sheet.SetPixel(x0 + x, 11 + y, IconColour(c));
      }
  }
  return sheet;
}

Surface DrawArrowSheet() {
  Surface sheet(44, 22, kBlack);
  FillRect(sheet, {0, 11, 44, 11}, kWhite, pen::kCopy);
  for (std::size_t n = 0; n < kArrows.size(); ++n) {
    const Icon& icon = kArrows[n];
    CheckIcon(icon, "arrow " + std::to_string(n + 1));
    const int x0 = 11 * static_cast<int>(n);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        if (icon[static_cast<std::size_t>(y)][x] == '.') continue;
        sheet.SetPixel(x0 + x, y, ArrowColour(icon, x, y));
        sheet.SetPixel(x0 + x, 11 + y, kBlack);
      }
  }
  return sheet;
}

Surface DrawEyeSheet() {
  Surface sheet(181, 228, kBlack);
  for (std::size_t i = 0; i < kLooks.size(); ++i)
    DrawEyeFrame(sheet, 76 * static_cast<int>(i), kLooks[i]);
  return sheet;
}

}  // namespace kv::datagen
