#pragma once

#include <string>
#include <string_view>

namespace kv {

struct Game;

// The NOTES page of one task: a typing box of 18 wrapped lines with a
// blinking cursor. Escape leaves; the text as typed is returned.
std::string EditTaskNotes(Game& game, const std::string& title, const std::string& notes);

// Whether the character may be typed into the notes: Enter, digits,
// letters, space and ! " & ' ( ) , - . / ? @ {. The task list frames notes
// with "[", "]" and "|", which are never stored.
bool IsNoteCharacter(int character);

// The window the task list and the notes share: the pale box, the title and
// the grey inner box of the given top and height.
void DrawTaskWindow(Game& game, std::string_view title, int inner_top, int inner_height);

}  // namespace kv
