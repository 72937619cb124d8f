#pragma once

#include <string>
#include <vector>

#include "platform/virtual_keys.h"

namespace kv {

struct KibbixRecord;
struct StatusScreen;

// The options of the status screen and what their keys do. Each acts on the
// screen's breeder and kibbix in place and returns to the screen.

// The keys options act as that the status screen's click regions give too.
inline constexpr int kViewInjuriesKey = vk::FunctionKey(3);
inline constexpr int kBreedDetailsKey = vk::FunctionKey(5);
inline constexpr int kViewConditionKey = vk::FunctionKey(7);
inline constexpr int kRenameKey = vk::FunctionKey(11);

// What the sign tells as a kibbix is abandoned in the wild, followed by its
// name and "!": watchers of the transcript (the autoplayer) read it as the
// kibbix given up, not dead.
inline constexpr const char* kAbandonedSign = "You have abandoned ";

// Handles LastKey when it is one of the option keys (clearing it); false
// when it is none of them.
bool HandleStatusOptionKey(StatusScreen& s);
// The options menu: the chosen entry's key goes into LastKey for the next
// frame; cancelling does nothing.
void ShowStatusOptionsMenu(StatusScreen& s);
// The menu's entries for the kibbix (10 to 13 of them, "Exit" last).
struct StatusMenuEntry {
  std::string text;
  int key = 0;
};
std::vector<StatusMenuEntry> StatusMenuEntries(const StatusScreen& s);

// "Biter is currently injured and bleeding, and on analgesic pills."
std::string ConditionSentence(const StatusScreen& s);

// Spending Experience, and rearranging the slots (status_training.cpp).
void TransferExperience(StatusScreen& s);
void PractiseSlot(StatusScreen& s);
// Exchanges the highlighted slot with the one above (-1) or below (+1), in
// the record and the snapshot alike; the highlight follows it.
void MoveHighlightedSlot(StatusScreen& s, int step);

// The refusal sound and, when the text is not empty, its message.
void RefuseOnStatus(StatusScreen& s, const std::string& text);
// A question asked by a sign at the cell, answered YES or NO.
bool AskOnStatus(StatusScreen& s, const std::string& question, int x, int y);

}  // namespace kv
