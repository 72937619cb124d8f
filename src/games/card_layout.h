#pragma once

namespace kv {

// Where each seat's name and cards lie on the card table: card k of a row
// at x + (k - 1) x kCardPitch.
struct SeatLayout {
  int label_x;
  int label_y;
  int row_x;
  int top_y;
  int face_down_y;
};

inline constexpr int kCardPitch = 55;

// The screen page the card table is drawn on.
inline constexpr int kTablePage = 2;

// The player's hand scrolls as a strip of cards kStripPitch apart; the
// controls set the stack's hot region, which the autoplayer clicks.
inline constexpr int kStripPitch = 60;
inline constexpr int kStackRegion = 53;

inline constexpr SeatLayout kSeatLayouts[] = {
    {293, 330, 238, 250, 252},  // seat 1, the player
    {80, 230, 25, 150, 152},   {190, 105, 135, 25, 27},
    {395, 105, 340, 25, 27},   {505, 230, 450, 150, 152},
};

inline const SeatLayout& LayoutOf(int seat) {
  return kSeatLayouts[seat - 1];
}

}  // namespace kv
