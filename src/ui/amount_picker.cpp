#include <cmath>
#include <string>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_stack.h"
#include "ui/text_layout.h"
#include "ui/unseen_menu_input.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"
#include "util/numeric.h"

namespace kv {
namespace {

constexpr int kBoxLeft = 170, kBoxTop = 165, kBoxWidth = 300, kBoxHeight = 150;

class Amount {
 public:
  Amount(Game& game, int minimum, int maximum, int start)
      : game_(game), minimum_(minimum), maximum_(maximum), value_(Clamp(start, minimum, maximum)) {}

  int value() const { return value_; }

  // Moves the amount by delta within the bounds; the speak sound plays when
  // the move has room to go (a key that cannot move it is silent).
  void MoveBy(long long delta) {
    if (delta > 0 && BelowMaximum()) PlayWidgetSound(game_, ui_sound::kSpeak);
    if (delta < 0 && AboveMinimum()) PlayWidgetSound(game_, ui_sound::kSpeak);
    Set(static_cast<long long>(value_) + delta);
  }
  void Set(long long v) {
    // Kept inside 32 bits before the bounds apply, so a wheel spin at an
    // unbounded end cannot overflow.
    if (v > 2147483647LL) v = 2147483647LL;
    if (v < -2147483647LL) v = -2147483647LL;
    value_ = Clamp(static_cast<int>(v), minimum_, maximum_);
  }
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

 private:
  bool BelowMaximum() const { return maximum_ == kNoBound || value_ < maximum_; }
  bool AboveMinimum() const { return minimum_ == kNoBound || value_ > minimum_; }

  Game& game_;
  int minimum_;
  int maximum_;
  int value_;
};

}  // namespace

int AskAmount(Game& game, std::string_view prompt, int minimum, int maximum, int start,
              const AmountPickerOptions& options) {
  Platform& p = game.platform;
  InputState& in = p.Input;
  Amount amount(game, minimum, maximum, start);
  ReadMouseWheel(in);  // wheel turns made before the dialog do not count
  StartFrame(p);
  BorrowedScreen under(game);
  MenuOpening opening(p, game.ui);
  in.LastKey = vk::kNone;

  const TextStyle key_help{.glyph_op = rop::kSrcAnd, .char_width = 9};
  int result = 0;
  bool done = false;
  while (!done) {
    under.Restore();
    DrawBox(p.GFXPage, {.x = kBoxLeft,
                        .y = kBoxTop,
                        .width = kBoxWidth,
                        .height = kBoxHeight,
                        .fill = options.fill,
                        .border = Rgb(170, 0, 0)});
    DrawTextBlock(game, prompt, 180, 175, 282,
                  {.centre = true, .glyph_op = rop::kSrcAnd, .spacing = 1.5f});
    DrawBar(p.GFXPage, {.x = 180,
                        .y = 237,
                        .width = 280,
                        .height = 19,
                        .border = Rgb(170, 0, 0),
                        .bar = Rgb(234, 234, 0),
                        .maximum = maximum,
                        .value = amount.value()});
    DrawTextCentred(game, NumberText(amount.value()) + "/" + NumberText(maximum), 242, 0,
                    p.ScreenWidth,
                    {.glyph_op = rop::kSrcAnd, .mask_op = rop::kSrcPaint, .bold = true});
    DrawTextCentred(game,
                    "{BOLD:TRUE}Arrows:{BOLD:FALSE} Select, {BOLD:TRUE}Enter:{BOLD:FALSE} Confirm",
                    275, 0, p.ScreenWidth, key_help);
    DrawTextCentred(game, "{BOLD:TRUE}Esc:{BOLD:FALSE} Cancel", 295, 0, p.ScreenWidth, key_help);
    EndFrame(p, kMenuFrameTime);
    opening.AfterFrame();

    // A part of a notch counts as a whole one, either way.
    const int wheel = ReadMouseWheel(in);
    if (wheel > 0) amount.MoveBy(static_cast<long long>(std::ceil(wheel / 120.0)));
    if (wheel < 0) amount.MoveBy(static_cast<long long>(std::floor(wheel / 120.0)));

    switch (in.LastKey) {
      case vk::kUp:
      case vk::kRight:
      case vk::Letter('D'):
      case vk::Letter('W'):
      case vk::kEquals:
      case vk::kPeriod:
        amount.MoveBy(1);
        break;
      case vk::kLeft:
      case vk::kDown:
      case vk::Letter('A'):
      case vk::Letter('S'):
      case vk::kComma:
      case vk::kMinus:
        amount.MoveBy(-1);
        break;
      case vk::kPageUp:
        amount.MoveBy(10);
        break;
      case vk::kPageDown:
        amount.MoveBy(-10);
        break;
      case vk::kEnd:  // to the maximum, when there is one
        if (amount.maximum() != kNoBound)
          amount.MoveBy(static_cast<long long>(amount.maximum()) - amount.value());
        break;
      case vk::kHome:  // to the minimum, when there is one
        if (amount.minimum() != kNoBound)
          amount.MoveBy(static_cast<long long>(amount.minimum()) - amount.value());
        break;
      case vk::kEnter:
      case vk::kSpace:
      case vk::kLeftClick:  // a click outside the caller's regions
        PlayWidgetSound(game, ui_sound::kSplut);
        result = amount.value();
        done = true;
        break;
      case vk::kEscape:  // also a right click
        PlayWidgetSound(game, ui_sound::kNoWay);
        result = 0;
        done = true;
        break;
      default:
        continue;  // other codes stay in LastKey
    }
    in.LastKey = vk::kNone;
  }
  if (options.restore_screen) under.Restore();
  game.transcript.Add("AMOUNT " + std::string(prompt) + " -> " + std::to_string(result));
  return result;
}

}  // namespace kv
