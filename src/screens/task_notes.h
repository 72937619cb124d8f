#pragma once

#include <string>

namespace kv {

struct Game;

// The NOTES page of one task: a typing box of 18 wrapped lines with a
// blinking cursor. Escape leaves; the text as typed is returned.
std::string EditTaskNotes(Game& game, const std::string& title, const std::string& notes);

// Whether the character may be typed into the notes: Enter, digits,
// letters, space and ! " & ' ( ) , - . / ? @ {. The task list frames notes
// with "[", "]" and "|", which are never stored.
bool IsNoteCharacter(int character);

}  // namespace kv
