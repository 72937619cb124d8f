#pragma once

#include <string>
#include <vector>

#include "ui/scroll_bar.h"

namespace kv {

struct Game;

// The entries of the track list gmdat\str\music.dat, entry k naming track
// gmdat\thm\<k>.dat: "{BOLD:TRUE}" title "{BOLD:FALSE} (" label ")" for a
// line "[label] title". The list ends at the file's end or its first blank
// line. A line without a "[label]" gives its trimmed text as the title and no
// label.
std::vector<std::string> TrackListEntries(const std::vector<std::string>& lines);

// The soundtrack player over page 1 of Screens: a list of the tracks twelve
// rows at a time with a scroll bar; the keys, the pointer and the wheel move
// through it and Enter, Space or a click plays the selected track once.
// Escape fades the music out and returns (Escape stays in LastKey). A list
// shorter than twelve shows the rows it has, with the scroll bar full.
void ShowSoundtrackPlayer(Game& game);

// The track list's scroll bar for this many tracks.
ScrollBar SoundtrackScrollBar(int tracks);

}  // namespace kv
