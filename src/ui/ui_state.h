#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "ui/glyph_scaling.h"

namespace kv {

// The cell size of one bitmap font.
struct FontCell {
  int Width = 0;
  int Height = 0;
};

// What the last DrawText call ended with. The alignment and wrapping routines
// read it to carry markup from one line of a text into the next.
struct TextState {
  int TextFont = 1;
  int TextCharWidth = 0;
  int TextCharHeight = 0;
  int TextMaxHeight = 0;  // tallest character of the last call
  bool TextBold = false;
  std::uint32_t TextMaskOp = 0;
  std::uint32_t TextGlyphOp = 0;
};

// The shared list the menus show. Entries are numbered 1 to 20 as callers
// fill them; element 0 is never read.
struct MenuList {
  static constexpr int kEntries = 20;
  std::array<std::string, kEntries + 1> MenuText;
  std::array<std::string, kEntries + 1> MenuHelp;
};

// Everything the text renderer, the widgets and the transitions keep for the
// whole run.
struct UiState {
  UiState();

  TextState Text;

  // The four font strips (font n is element n - 1) and the cell sizes of
  // fonts 1 to 10 (element 0 unused; 5 to 10 stay 0 x 0 and have no strip).
  std::array<Surface, 4> FontBMP;
  std::array<FontCell, 11> FontCells;

  // The six saved-screen buffers, numbered 1 to 6 (element n - 1). A buffer
  // is taken while its tag reads "IN USE".
  std::array<Surface, 6> PersistPage;
  // Numbers of the buffers saved by PushScreen, newest first, each followed
  // by "|".
  std::string ScreenStack;

  MenuList Menu;

  // Set while a question is being put (AskQuestion, PuttingQuestion): the
  // sign, message or speech that puts it draws itself without waiting, so
  // that its answers show with it. The first of them takes it.
  bool QuestionFollows = false;

  // For how many more frames the menu on show drops a key or click given
  // now (MenuOpening); 0 when it takes one, or none shows. What gives keys
  // as a player would (a test, a tool) gives none while it is above 0, as a
  // player gives a menu none before seeing it.
  int MenuFramesUnseen = 0;

  // The screen on show, in a few words ("title", "career slots"): the
  // message of a headless run that stops names it, and tools watching the
  // frames read it.
  std::string ScreenName;

  // The 640 x 480 black-and-white curtain mask of the curtain wipe.
  Surface BlackoutScreens;
  // Portrait sheet of the speech box: 100 x 100 portraits in 101-pixel cells,
  // four to a row, each followed four cells to the right by its mask. Filled
  // by the loading sequence.
  Surface NPCPortraits;

  // Until the sound layer is wired in, tests can ask for a record of the
  // widget sounds that would have played.
  bool RecordSounds = false;
  std::vector<std::string> SoundsPlayed;

  // Working cell for scaled glyphs, kept to spare an allocation per letter.
  Surface GlyphScratch;
  // How each font's cells shrink to the sizes asked for so far.
  GlyphScalingCache GlyphScaling;
};

}  // namespace kv
