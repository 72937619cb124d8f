// Checks of the breed and move data readers, and of the texts the game lays
// out with their markup: free text, the credits, the track list and the
// story.
#include <memory>

#include "breeds/breed_notation.h"
#include "check_support.h"
#include "game_reader_checks.h"
#include "model/moves/move_catalogue.h"
#include "platform/headless_backend.h"
#include "shell/credits.h"
#include "shell/intro_story.h"
#include "shell/soundtrack_player.h"
#include "ui/game.h"
#include "ui/text_layout.h"
#include "ui/text_markup.h"
#include "ui/text_render.h"

namespace kv::testing {

namespace {

constexpr std::string_view kDataName = "fuzzed-data.txt";

// One game for every input, its text state as new each time, so that an
// input replays alike.
Game& TextGame() {
  static Game game(std::make_unique<HeadlessBackend>());
  game.ui.Text = TextState{};
  return game;
}

// Lays the text out as the screens do: measured, wrapped, drawn in blocks
// (on the surface and below it), centred and right-aligned. Drawn on a small
// surface: clipped the same, and a huge size tag costs a glyph no more than
// the surface, so the fuzzer gets through more inputs.
void LayOut(Game& game, std::string_view text) {
  constexpr std::uint32_t kInk = rop::kSrcAnd;
  constexpr std::uint32_t kMask = rop::kSrcPaint;
  static Surface target(96, 64);
  MeasureText(game, text);
  TextLength(text);
  WrapText(game, text, 300);
  DrawTextBlock(game, text, 20, 20, 600, {.glyph_op = kInk, .mask_op = kMask, .target = &target});
  DrawTextBlock(game, text, 0, 40, 120,
                {.centre = true,
                 .glyph_op = kInk,
                 .target = &target,
                 .run_below_screen = true,
                 .spacing = 1.5f});
  DrawTextCentred(game, text, 30, 0, kNoBound, {.glyph_op = kInk, .target = &target});
  DrawTextRight(game, text, 90, 50, {.mask_op = kMask, .target = &target});
}

}  // namespace

std::string CheckBreedDataReader(std::span<const std::uint8_t> bytes) {
  return Guarded("breed data", {Failure::BadFileFormat}, kDataName, [&]() -> std::string {
    for (const BreedBlock& block : ReadBreedNotation(AsText(bytes), kDataName)) {
      BreedDetails details;
      ApplyBreedStores(block.common, details);
      for (const BreedBranch& branch : block.branches) ApplyBreedStores(branch.stores, details);
    }
    return "";
  });
}

std::string CheckMoveDataReader(std::span<const std::uint8_t> bytes) {
  return Guarded("move data", {Failure::BadFileFormat}, kDataName, [&]() -> std::string {
    const MoveCatalogue catalogue = MoveCatalogue::FromText(kDataName, AsText(bytes));
    for (const CataloguedMove& move : catalogue.Moves()) {
      if (catalogue.Find(move.name) == nullptr) return "move data: a move not found by its name";
    }
    return "";
  });
}

std::string CheckTextLayout(std::span<const std::uint8_t> bytes) {
  return Guarded("text layout", {}, "", [&]() -> std::string {
    Game& game = TextGame();
    const std::string_view text = AsText(bytes);
    LayOut(game, text);
    if (StripTags(text).size() > text.size()) return "text layout: stripping tags added text";
    return "";
  });
}

std::string CheckCreditsReader(std::span<const std::uint8_t> bytes) {
  return Guarded("credits", {}, "", [&]() -> std::string {
    LayOut(TextGame(), CreditsText(AsLines(bytes)));
    return "";
  });
}

std::string CheckTrackListReader(std::span<const std::uint8_t> bytes) {
  return Guarded("track list", {}, "", [&]() -> std::string {
    Game& game = TextGame();
    for (const std::string& entry : TrackListEntries(AsLines(bytes))) LayOut(game, entry);
    return "";
  });
}

std::string CheckStoryReader(std::span<const std::uint8_t> bytes) {
  return Guarded("story", {}, "", [&]() -> std::string {
    Game& game = TextGame();
    for (const std::string& line : AsLines(bytes)) {
      SceneNumberOf(line);
      LayOut(game, line);
    }
    return "";
  });
}

}  // namespace kv::testing
