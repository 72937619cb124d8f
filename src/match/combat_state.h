#pragma once

#include <string>
#include <vector>

#include "model/model_state.h"

namespace kv {

struct Game;

// The 25 conditions a fighter is shown with, in their fixed order: icon n
// of StateIconPics is the n-th.
inline constexpr int kCombatStateCount = 25;

// The conditions (1..25) that hold for the fighter, in list order. The icon
// list leaves out the confusion that only the second confusion flag gives;
// the word list keeps it. A poisonous breed counts only when the breed is
// known to the caller's breeder.
std::vector<int> CombatStateIcons(const BreederSlots& slots, int breeder, int hand,
                                  bool breed_known);
std::vector<int> CombatStateWords(const BreederSlots& slots, int breeder, int hand,
                                  bool breed_known);

// The word of condition n ("crippled" .. "force-fielded").
const char* CombatStateWord(int n);

// The fighter's conditions as running English ("prone and ensnared"), in
// reverse list order when asked; "injured" or "healthy" when none holds.
std::string DescribeCombatState(const BreederSlots& slots, int breeder, int hand, bool breed_known,
                                bool reverse);

// One icon per condition that holds, the k-th at x + (k - 1) x 12 (or
// leftward from x), on GFXPage.
void DrawCombatStateIcons(Game& game, const BreederSlots& slots, int breeder, int hand, int x,
                          int y, bool breed_known, bool right_to_left);

}  // namespace kv
