/*
 * Turns the manifest text into a list of track plans, one line at a time. A line opening with
 * "track " starts a new plan, and the "field: value" lines after it fill the last plan in the
 * list. The small parsers check a value as it is read, while rules that span several fields wait
 * for Validate, which runs when the next track begins and once more at the end of the text. The
 * first error ends the reading, so a caller gets the whole list or an exception.
 */
#include "music_manifest.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>

namespace kv::datagen {

namespace {

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Takes the whole text or nothing: stoi reads "12x" as 12 and sets used to 2, and the size test
// then turns it away, as it does "92.5". Both limits are themselves allowed.
int ParseNumber(const std::string& text, int low, int high) {
  std::size_t used = 0;
  const int value = std::stoi(text, &used);
  if (used != text.size() || value < low || value > high)
    throw std::runtime_error("number out of range: " + text);
  return value;
}

// A second word is kept as the style even where needs_style is false. Only its presence is checked
// here; Validate compares the harmony and bass styles with the known names.
InstrumentPart ParsePart(const std::string& value, bool needs_style) {
  const std::vector<std::string> words = Words(value);
  if (words.empty() || words.size() > 2 || (needs_style && words.size() != 2))
    throw std::runtime_error("expected a program" + std::string(needs_style ? " and a style" : ""));
  InstrumentPart part;
  part.program = ParseNumber(words[0], 0, 127);
  if (words.size() == 2) part.style = words[1];
  return part;
}

std::vector<ChordBar> ParseChordRow(const std::string& value) {
  std::vector<ChordBar> bars;
  for (const std::string& word : Words(value)) {
    // A bar line has no effect and must stand apart by spaces. Each other word is one bar, so "I |
    // IV,V" gives two bars, the second with two chords.
    if (word == "|") continue;
    ChordBar bar;
    std::size_t start = 0;
    // The test is <= so that the empty piece after a trailing comma still reaches ParseChord,
    // which refuses it. For "I,V" start goes 0, 2, 4 and stops beyond the size of 3.
    while (start <= word.size()) {
      const std::size_t comma = std::min(word.find(',', start), word.size());
      bar.push_back(ParseChord(word.substr(start, comma - start)));
      start = comma + 1;
    }
    bars.push_back(std::move(bar));
  }
  if (bars.empty()) throw std::runtime_error("a section without chords");
  return bars;
}

void CheckStyle(const std::string& style, std::initializer_list<const char*> allowed) {
  for (const char* name : allowed)
    if (style == name) return;
  throw std::runtime_error("unknown style: " + style);
}

// Holds the checks that need a complete track, which lets fields come in any order and a form
// stand above its sections. The pad is not among the required parts, so its program may stay at
// -1.
void Validate(const TrackPlan& plan) {
  if (plan.title.empty()) throw std::runtime_error("a track without a title");
  if (plan.lead.program < 0 || plan.bass.program < 0 || plan.harmony.program < 0)
    throw std::runtime_error("lead, harmony and bass are needed");
  if (plan.form.empty()) throw std::runtime_error("a track without a form");
  CheckStyle(plan.harmony.style, {"block", "arpeggio", "pulse", "waltz", "strum"});
  CheckStyle(plan.bass.style, {"root", "roots", "rootfifth", "walk", "pulse"});
  CheckStyle(plan.drums, {"none", "light", "rock", "march", "waltz", "shuffle", "hand", "brush"});
  CheckStyle(plan.melody, {"song", "fanfare"});
  for (const std::string& name : plan.form) {
    // These two names may stand in a form without a chord row of their own.
    if (name == "intro" || name == "end") continue;
    if (!plan.sections.contains(name))
      throw std::runtime_error("the form names no chords: " + name);
  }
  if (plan.form.front() == "intro" && plan.form.size() < 2)
    throw std::runtime_error("an intro needs a section after it");
}

}  // namespace

std::vector<TrackPlan> ParseMusicManifest(std::string_view text) {
  std::vector<TrackPlan> plans;
  std::istringstream in{std::string(text)};
  int line_number = 0;
  auto fail = [&](const std::string& why) -> void {
    throw std::runtime_error("music manifest line " + std::to_string(line_number) + ": " + why);
  };
  for (std::string raw; std::getline(in, raw);) {
    ++line_number;
    if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    const std::string line = Trim(raw);
    if (line.empty()) continue;
    try {
      if (line.rfind("track ", 0) == 0) {
        // The previous track is complete only now. An error found in it is reported with the
        // number of this line, where the next track starts.
        if (!plans.empty()) Validate(plans.back());
        TrackPlan plan;
        // Track 0 is the theme of the zones without one of their own.
        plan.number = ParseNumber(Trim(line.substr(6)), 0, 999);
        for (const TrackPlan& other : plans)
          if (other.number == plan.number) fail("track " + std::to_string(plan.number) + " twice");
        plans.push_back(std::move(plan));
        continue;
      }
      // Only the first colon divides the line, so a title may contain more of them.
      const auto colon = line.find(':');
      if (colon == std::string::npos) fail("expected \"field: value\"");
      if (plans.empty()) fail("a field before the first track");
      TrackPlan& plan = plans.back();
      const std::string field = Trim(line.substr(0, colon));
      const std::string value = Trim(line.substr(colon + 1));
      if (field == "title") {
        plan.title = value;
      } else if (field == "label") {
        plan.label = value;
      } else if (field == "key") {
        plan.key = ParseKey(value);
        plan.key_text = value;
      } else if (field == "tempo") {
        plan.tempo = ParseNumber(value, 30, 300);
      } else if (field == "meter") {
        if (value == "4/4")
          plan.beats_per_bar = 4;
        else if (value == "3/4")
          plan.beats_per_bar = 3;
        else
          fail("meter must be 4/4 or 3/4");
      } else if (field == "lead") {
        plan.lead = ParsePart(value, false);
      } else if (field == "harmony") {
        plan.harmony = ParsePart(value, true);
      } else if (field == "pad") {
        plan.pad = ParsePart(value, false);
      } else if (field == "bass") {
        plan.bass = ParsePart(value, true);
      } else if (field == "drums") {
        plan.drums = value;
      } else if (field == "melody") {
        plan.melody = value;
      } else if (field == "form") {
        plan.form = Words(value);
      } else if (field == "loop") {
        if (value != "yes" && value != "no") fail("loop must be yes or no");
        plan.loop = value == "yes";
      } else if (field == "seed") {
        plan.seed = static_cast<unsigned>(ParseNumber(value, 0, 1'000'000));
      } else if (field.size() == 1 && std::isupper(static_cast<unsigned char>(field[0]))) {
        // A letter given twice in one track keeps its last row.
        plan.sections[field] = ParseChordRow(value);
      } else {
        fail("unknown field " + field);
      }
    } catch (const std::runtime_error& error) {
      const std::string what = error.what();
      // fail throws inside this try as well. Its message already carries the prefix and line
      // number, so it passes through unchanged instead of being wrapped a second time.
      if (what.rfind("music manifest", 0) == 0) throw;
      fail(what);
    } catch (const std::logic_error& error) {
      // stoi reports text without a number, or a number too large for an int, with exceptions
      // derived from std::logic_error, which the handler above does not catch.
      fail(std::string("bad number: ") + error.what());
    }
  }
  if (plans.empty()) throw std::runtime_error("music manifest: no tracks");
  // No further "track " line follows the last track to set off its check, so it is made here, and
  // the message names the track instead of a line.
  try {
    Validate(plans.back());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("music manifest, track " + std::to_string(plans.back().number) + ": " +
                             error.what());
  }
  return plans;
}

}  // namespace kv::datagen
