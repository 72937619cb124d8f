#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/rules/stat_limits.h"
#include "records/viduzir_record.h"

namespace kv {

// The game never writes these values, but a damaged careers or kennel file
// can hold them, and each would end the program at its first use. A career
// is mended as it is read, and its player told once what changed.

// Whether the item text files list an item by this upper-case name (every
// item list screen looks its names up there); empty when they could not be
// read, and the item lists keep every unit (only their bars are mended).
using ItemListedCheck = std::function<bool(std::string_view)>;

// Brings each damaged value of the breeder's record to the nearest sound one:
// a carried kibbix's Breed outside the catalogue (0 .. the last id),
// GripTarget outside 0..16 (no hold: no match runs when a career is read), a
// stat past its limit (stat_limits.h); and mends the item lists (the
// inventory, the chest, the trader's stock and the travelling goods): a unit
// whose upper-cased name the item texts do not list, or an empty one, is
// dropped, and a listed name held in lower case is upper-cased, as the game
// writes every name (the game's item tests read it as that item already).
// Each list is read as BarListEntries reads it, and one that differs from
// its sound form (BarListText), a missing outer bar included, is written in
// that form; only "" (a list never written to) is kept as it is. The other
// bar lists of the career (the breeder's flags and known breeds, and each
// carried kibbix's flags) are given the bars of their sound form, every
// entry kept; the task notes keep one entry a task and no empty one
// (MendTaskNotes). A lost bar alone, in any list, is not told, nor is a
// mend of the task notes. A trader's
// stock left without units becomes "", to be drawn anew at the next counter
// (a pending travelling good going back to the travelling goods). Returns
// one line per dropped or raised unit, for the player.
std::vector<std::string> MendCareerValues(ViduzirRecord& breeder, const ItemListedCheck& listed);

// The same for a kibbix lodged in the kennel (its flags included), which is
// kept: a Breed past the catalogue becomes its last breed (a third stage,
// which never metamorphoses past it), so it can be viewed and withdrawn. (A kennel
// entry's Breed is never 0 or below: the kennel ends at such an entry.)
std::vector<std::string> MendKennelledKibbix(KibbixRecord& kibbix);

// The one message that tells the player of a career's mended values; empty
// when there are none.
std::string MendedValuesMessage(const std::vector<std::string>& changes);

// Whether a page of the message fits where it is shown.
using MessagePageFits = std::function<bool(std::string_view page)>;

// The same message in pages, for a screen that holds only so much (every
// change fits with no `fits`): each page holds as many whole changes as
// fit, one at least; the first opens as the one message does, each later
// one says it goes on, each but the last says that more follow. One page,
// the message itself, when it all fits; none when nothing changed.
std::vector<std::string> MendedValuesPages(const std::vector<std::string>& changes,
                                           const MessagePageFits& fits);

}  // namespace kv
