/*
 * Plays the story text file as a sequence of scenes. PlayIntroStory walks the trimmed lines: a
 * heading sets the scene number and lets Story::Heading change music and pictures, and the text
 * lines go to Story::TextLine, which types them out in scene 1 and shows a speech box in the
 * others. Scene 2 loads the picture strip that the later scenes draw from, so its heading has to
 * come before them. IntroLineFits measures with the same wrap widths and box table, so changes to
 * the layout reach both.
 */
#include "shell/intro_story.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/files/media_paths.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "shell/front_end.h"
#include "shell/music_cues.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "ui/text_markup.h"
#include "ui/text_widgets.h"
#include "ui/time_of_day.h"
#include "util/leading_number.h"
#include "util/rounding.h"
#include "util/text_file.h"

namespace kv {

namespace {

constexpr int kLastScene = 14;
constexpr int kStoryPage = 1;  // the cottage, under the overlay pieces

// An overlay piece of the intro picture: a block below its six pages, drawn
// over page 1 at its place.
struct Piece {
  int row;  // first row in the strip, at column 0
  int width;
  int height;
  int x;
  int y;
};
// The six pages of 480 rows end at row 2880. Below them C takes rows 2880 to 2918, B 2919 to 2932
// and A 2933 to 2960, without gaps.
constexpr Piece kPieceA{2933, 32, 28, 268, 401};
constexpr Piece kPieceB{2919, 39, 14, 285, 76};
constexpr Piece kPieceC{2880, 69, 39, 275, 92};

// Edward's lines are wrapped this much narrower than their box, and their
// box holds the lines at this pitch with this much room left.
constexpr int kSpeechInset = 13;
constexpr int kSpeechCharWidth = 9;
constexpr int kSpeechPitch = 15;
constexpr int kSpeechPadding = 15;
// The narration's lines and the box they are centred in.
constexpr int kNarrationWidth = 290;
constexpr int kNarrationCharWidth = 10;
constexpr int kNarrationPitch = 15;
constexpr int kNarrationPadding = 20;
// Narrate draws its box with a literal height of 240; the two must change together or
// IntroLineFits measures against the wrong box.
constexpr int kNarrationBoxHeight = 240;

// Strips spaces only, not tabs. Text of nothing but spaces gives an empty string; past that check
// the second search always finds a character.
std::string TrimSpaces(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Escape is not among these keys, so it does not move the narration on.
bool Confirms(int key) {
  return key == vk::kEnter || key == vk::kSpace || key == vk::kLeftClick;
}

// Carries out the scenes for one run of the story. It holds the state that outlasts a single call:
// how much of a narration line is typed and which half of the flicker comes next.
class Story {
 public:
  Story(Game& game, FrontEnd& front) : game_(game), front_(front), p_(game.platform) {}

  // Runs once per heading, before the scene's first text line. Scenes without a case keep the
  // music that is playing, and their page appears when TextLine draws it.
  void Heading(int scene) {
    switch (scene) {
      case 1:
        ScreenTransition(game_, 0);
        FadeOutMusic(game_);
        PlayMusic(game_, media::ThemePath(7), MusicRepeat::kLoop);
        LoadGraphic(p_.Screens, game_.data, "gmdat\\pxl\\scr\\game.dat");
        revealed_ = 0;
        p_.Input.LastKey = vk::kNone;
        break;
      case 2:
        ChangeScene();
        // Replaces game.dat in Screens. The flickers below and the speech pages of later scenes
        // all read from this strip.
        LoadGraphic(p_.Screens, game_.data, "gmdat\\pxl\\scr\\intro.dat");
        DrawScreenPage(p_, kStoryPage);
        PlayMusic(game_, media::ThemePath(11), MusicRepeat::kLoop);
        PresentFrame(p_);
        WaitSeconds(p_, 5);
        Flicker(kPieceA);
        WaitSeconds(p_, 1.5f);
        Flicker(kPieceB);
        WaitSeconds(p_, 1);
        // Keys pressed during the waits are dropped, or they would still be in LastKey when the
        // first speech box opens.
        p_.Input.LastKey = vk::kNone;
        break;
      case 3:
        Flicker(kPieceB);
        WaitSeconds(p_, 1);
        p_.Input.LastKey = vk::kNone;
        break;
      case 5:
        ChangeScene("gmdat\\thm\\9.dat");
        break;
      case 6:
      case 11:
        ChangeScene("gmdat\\thm\\11.dat");
        break;
      case 8:
        ChangeScene("gmdat\\thm\\10.dat");
        break;
      default:
        break;
    }
  }

  // Text in a scene without a box is skipped without a sound or a wait. That covers lines before
  // the first heading, where the scene is still 0.
  void TextLine(int scene, const std::string& line) {
    if (scene == 1) {
      Narrate(line);
      return;
    }
    const std::optional<IntroSpeechBox> layout = IntroSpeechBoxOf(scene);
    if (!layout) return;
    DrawScreenPage(p_, layout->page);
    // These pieces come from the strip of page 1, so only layouts on page 1 may set
    // speaking_pieces.
    if (layout->speaking_pieces) {
      DrawPiece(kPieceB);
      DrawPiece(kPieceC);
    }
    ShowSpeechBox(game_, line, layout->x, layout->y, layout->width, layout->height,
                  {.speaker = "Edward"});
    if (layout->speaking_pieces) {
      // One row lower than piece C was drawn: row 92 keeps the piece's top
      // row, as the cottage picture is drawn to match it there.
      Blit(p_.GFXPage, {kPieceC.x, kPieceC.y + 1, kPieceC.width, kPieceC.height}, p_.Screens,
           {kPieceC.x, kPieceC.y + 1}, rop::kSrcCopy);
      PresentFrame(p_);
      WaitSeconds(p_, 0.06f);
    }
  }

  void End() {
    ScreenTransition(game_, 5);
    FadeOutMusic(game_);
    LoadGraphic(p_.Screens, game_.data, media::kTitlePicture);
    p_.Input.LastKey = vk::kNone;
  }

 private:
  // Without a music argument the scene is left silent and LastKey untouched. Scene 2 uses this, as
  // it starts its own music after loading its picture and clears the key after its waits.
  void ChangeScene(const char* music = nullptr) {
    ScreenTransition(game_, 5);
    FadeOutMusic(game_);
    if (music != nullptr) {
      PlayMusic(game_, music, MusicRepeat::kLoop);
      p_.Input.LastKey = vk::kNone;
    }
  }

  void DrawPiece(const Piece& piece) {
    Blit(p_.GFXPage, {piece.x, piece.y, piece.width, piece.height}, p_.Screens, {0, piece.row},
         rop::kSrcCopy);
  }

  // Page 1 fills the first 480 rows of the strip, so a place on the screen has the same
  // coordinates in Screens. This puts the plain picture back where DrawPiece drew.
  void RestorePiece(const Piece& piece) {
    Blit(p_.GFXPage, {piece.x, piece.y, piece.width, piece.height}, p_.Screens, {piece.x, piece.y},
         rop::kSrcCopy);
  }

  // The place of the piece alternates between the picture and the piece,
  // starting with the picture, for at least 300 ms, and ends on the piece.
  void Flicker(const Piece& piece) {
    // flicker_phase_ is true while the plain picture was drawn last. The loop cannot end in that
    // state, so it runs at least two frames, and the next Flicker starts with the picture again.
    const std::uint32_t start = p_.Device->TickCount();
    StartFrame(p_);
    do {
      if (flicker_phase_) {
        DrawPiece(piece);
        flicker_phase_ = false;
      } else {
        RestorePiece(piece);
        flicker_phase_ = true;
      }
      EndFrame(p_, kIntroFrameTime);
    } while (p_.Device->TickCount() - start < 300 || flicker_phase_);
  }

  // A narration line typed out in the box over page 4, a letter a frame.
  void Narrate(const std::string& line) {
    // Placeholders are expanded before wrapping, so the breaks fit the real words. revealed_
    // counts characters of this wrapped text, line breaks included.
    const std::string text = WrapText(game_, game_.seams.expand_text_tokens(game_, line),
                                      kNarrationWidth, 1, kNarrationCharWidth);
    const int length = static_cast<int>(text.size());
    StartFrame(p_);
    for (;;) {
      DrawScreenPage(p_, 4);
      // Dropping the key on the last letter keeps a press meant to hurry the typing from
      // dismissing the finished line.
      if (revealed_ < length && ++revealed_ == length) p_.Input.LastKey = vk::kNone;
      // The whole text is counted, not just the typed part, so the block stays in place while
      // letters appear.
      const int lines =
          DrawTextBlock(game_, text, 0, 0, kNarrationWidth,
                        {.font = 1, .spacing = 1.5f, .char_width = kNarrationCharWidth});
      // Half the height of the text block with its padding. Four lines give (60 + 20) / 2 = 40, so
      // the text starts at row 245 - 40 = 205.
      const int half = NearestInt((double{kNarrationPitch} * lines + kNarrationPadding) / 2);
      FillRectangle(p_.GFXPage, 155, 115, 485, 365, 0);
      DrawBox(p_.GFXPage, {.x = 160,
                           .y = 120,
                           .width = 320,
                           .height = 240,
                           .fill = Rgb(252, 240, 180),
                           .border = Rgb(170, 0, 0)});
      DrawTextBlock(game_, text.substr(0, static_cast<std::size_t>(revealed_)), 175, 245 - half,
                    kNarrationWidth,
                    {.font = 1,
                     .glyph_op = rop::kSrcAnd,
                     .run_below_screen = true,
                     .spacing = 1.5f,
                     .char_width = kNarrationCharWidth});
      if (revealed_ >= length) {
        // The prompt shows while the whole part of TimeOfDay is even, which makes it blink.
        if (static_cast<long long>(std::floor(TimeOfDay(game_))) % 2 == 0) {
          DrawTextCentred(game_, "(ENTER)", 342, 0, kNoBound,
                          {.font = 1,
                           .glyph_op = rop::kSrcAnd,
                           .bold = true,
                           .char_width = 10,
                           .char_height = 8});
        }
        // It takes two presses to pass a line that is still being typed: the first completes it,
        // the second lands here. An empty line is complete at once but still waits for a press.
        if (Confirms(p_.Input.LastKey)) {
          p_.Input.LastKey = vk::kNone;
          // The next line starts untyped, since revealed_ outlives this call.
          revealed_ = 0;
          return;
        }
      } else if (Confirms(p_.Input.LastKey)) {
        p_.Input.LastKey = vk::kNone;
        revealed_ = length;
      }
      EndFrame(p_, kIntroFrameTime);
    }
  }

  Game& game_;
  FrontEnd& front_;
  Platform& p_;
  int revealed_ = 0;
  bool flicker_phase_ = false;
};

}  // namespace

// The one table of speech layouts, shared by TextLine for drawing and IntroLineFits for measuring.
// The values are page, x, y, width, height and whether the overlay pieces are used.
std::optional<IntroSpeechBox> IntroSpeechBoxOf(int scene) {
  switch (scene) {
    case 2:
    case 3:
    case 12:
      return IntroSpeechBox{1, 15, 50, 180, 150, true};
    case 6:
      // Same place as scenes 2, 3 and 12, but 60 pixels taller.
      return IntroSpeechBox{1, 15, 50, 180, 210, true};
    case 4:
    case 7:
    case 9:
    case 11:
      return IntroSpeechBox{2, 385, 60, 235, 160, false};
    case 13:
      return IntroSpeechBox{3, 10, 40, 180, 165, false};
    case 8:
      return IntroSpeechBox{4, 400, 40, 200, 140, false};
    case 10:
      return IntroSpeechBox{5, 10, 393, 210, 75, false};
    case 5:
      return IntroSpeechBox{6, 10, 378, 380, 90, false};
    default:
      return std::nullopt;
  }
}

// Takes text whose placeholders are already expanded, while Narrate expands them itself. Scenes
// without a box accept everything, as their text is not shown.
bool IntroLineFits(Game& game, int scene, const std::string& expanded) {
  if (scene == 1) {
    const std::string text = WrapText(game, expanded, kNarrationWidth, 1, kNarrationCharWidth);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\r'));
    // 14 lines need 14 * 15 + 20 = 230 and fit; 15 lines need 245 and do not.
    return lines * kNarrationPitch + kNarrationPadding <= kNarrationBoxHeight;
  }
  const std::optional<IntroSpeechBox> box = IntroSpeechBoxOf(scene);
  if (!box) return true;
  const std::string text = WrapText(game, expanded, box->width - kSpeechInset, 1, kSpeechCharWidth);
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\r'));
  // In scene 2, with a box 150 high, 9 lines need exactly 150 and still fit.
  return lines * kSpeechPitch + kSpeechPadding <= box->height;
}

int SceneNumberOf(std::string_view heading) {
  const std::size_t bracket = heading.find('[');
  // For "[3]" the number is read from "3]"; a heading without a bracket is read from its start.
  // The range test that follows is written negated so that a NaN also gives 0.
  const double value =
      LeadingNumber(bracket == std::string_view::npos ? heading : heading.substr(bracket + 1));
  // A number beyond int's range names no scene, rather than the last one.
  if (!(std::abs(value) < static_cast<double>(std::numeric_limits<int>::max()))) return 0;
  return NearestInt(value);
}

void PlayIntroStory(Game& game, FrontEnd& front) {
  game.platform.Input.LastKey = vk::kNone;
  const std::vector<std::string> lines = ReadTextLines(game.data.Resolve("gmdat\\str\\Ed.dat"));
  Story story(game, front);
  std::size_t next = 0;
  // Hands out the next line, trimmed, and returns false at the end of the file with the variable
  // unchanged.
  const auto read = [&](std::string& line) {
    if (next >= lines.size()) return false;
    line = TrimSpaces(lines[next++]);
    return true;
  };

  int scene = 0;
  std::string line;
  // A file that ends before [14] ends the story where it ends.
  while (read(line)) {
    // Lines arrive trimmed, so a heading may be indented.
    if (!line.empty() && line.front() == '[') {
      scene = SceneNumberOf(line);
      // Leaves before Heading is called, so End makes the only transition out of the last picture.
      if (scene == kLastScene) break;
      game.ui.ScreenName = std::string(screen::kIntroStory) + ", scene " + std::to_string(scene);
      story.Heading(scene);
      // The line after a heading is always text, even one starting with "[".
      if (!read(line)) break;
    }
    story.TextLine(scene, line);
  }
  story.End();
}

}  // namespace kv
