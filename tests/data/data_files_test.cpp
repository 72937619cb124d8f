// Walks the files of the data folder that the loading sequence and the front
// end open, and checks that each is there and parses as its reader expects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "data_folder_fixture.h"
#include "model/encounter_texts/death_texts.h"
#include "model/encounter_texts/special_encounter_file.h"
#include "platform/audio_wav_info.h"
#include "platform/midi_file.h"
#include "platform/midi_timing.h"
#include "script/command_runner.h"
#include "table_text.h"

namespace kv {
namespace {

using testing::BuiltData;
using testing::DataBytes;
using testing::DataLines;
using testing::DataPicture;

using testing::Trim;
using testing::Upper;

// The text between the first "[" and the next "]", or nothing.
std::string Bracketed(const std::string& line) {
  const auto open = line.find('[');
  if (open == std::string::npos) return "";
  const auto close = line.find(']', open);
  if (close == std::string::npos) return "";
  return line.substr(open + 1, close - open - 1);
}

std::vector<std::string> NonBlank(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines)
    if (!Trim(line).empty()) out.push_back(line);
  return out;
}

TEST(DataFiles, ScreenPicturesHaveTheirPageCounts) {
  struct Case {
    const char* path;
    int min_height;
  };
  const Case cases[] = {
      {"gmdat\\pxl\\scr\\Title.dat", 4 * 480},   {"gmdat\\pxl\\scr\\Credits.dat", 2 * 480},
      {"gmdat\\pxl\\scr\\intro.dat", 2880 + 81}, {"gmdat\\pxl\\scr\\Game.dat", 6 * 480},
      {"gmdat\\pxl\\scr\\game.dat", 6 * 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Surface picture = DataPicture(c.path);
    EXPECT_EQ(picture.width(), 640);
    EXPECT_GE(picture.height(), c.min_height);
    const auto bytes = DataBytes(c.path);
    // Found by its content whatever the extension: the PNG signature.
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(bytes[2], 'N');
    EXPECT_EQ(bytes[3], 'G');
  }
}

TEST(DataFiles, SoundEffectsAreShortDistinctWavs) {
  const char* const names[] = {
      "mnu\\move",    "mnu\\select", "mnu\\back",        "mnu\\blip",     "mnu\\write1",
      "mnu\\write2",  "mnu\\write3", "msc\\speak",       "msc\\splut",    "msc\\noway",
      "msc\\warn",    "msc\\Growl",  "msc\\howl",        "msc\\fanfare",  "msc\\boom",
      "msc\\page",    "msc\\Page",   "msc\\till",        "msc\\coins",    "msc\\heesquee",
      "msc\\steps",   "msc\\door",   "msc\\cheer1",      "msc\\cheer2",   "msc\\cheer3",
      "msc\\boo1",    "mov\\attack", "mov\\bite",        "mov\\slash",    "mov\\breakarmour",
      "mov\\burrow",  "mov\\fire",   "mov\\forcefield2", "mov\\grip",     "mov\\hit1",
      "mov\\scratch", "mov\\stars",  "mov\\warn",        "mov\\withdraw",
  };
  // Keyed by the sound's bytes as text: GCC 12 at -O3 reads the comparison
  // of two byte vectors as a read past any object (a false
  // -Wstringop-overread).
  std::map<std::string, std::string> seen;
  for (const char* name : names) {
    const std::string path = std::string("gmdat\\sfx\\") + name + ".dat";
    SCOPED_TRACE(path);
    const auto bytes = DataBytes(path);
    const WavInfo info = ReadWavInfo(bytes);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.bits_per_sample, 16);
    EXPECT_GE(info.sample_rate, 11025);
    EXPECT_GE(info.DurationMs(), 20);
    EXPECT_LE(info.DurationMs(), 1500);
    // Not silent: some sample reaches a quarter of full scale.
    int loudest = 0;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
      loudest = std::max(
          loudest,
          std::abs(static_cast<int>(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8)))));
    EXPECT_GT(loudest, 8000);
    // "page" and "Page" are one file; every other name has its own sound.
    const auto [it, inserted] = seen.emplace(std::string(bytes.begin(), bytes.end()), Upper(name));
    EXPECT_TRUE(inserted || it->second == Upper(name)) << "same sound as " << it->second;
  }
}

// The crowd arena's ambient sound loops for a whole match: long, steady,
// below full scale, and its end joins its start without a click.
TEST(DataFiles, CrowdArenaMurmurLoopsQuietlyWithoutAClick) {
  const auto bytes = DataBytes("gmdat\\sfx\\amb\\1.dat");
  const WavInfo info = ReadWavInfo(bytes);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.bits_per_sample, 16);
  EXPECT_EQ(info.sample_rate, 22050);
  EXPECT_GE(info.DurationMs(), 3000);
  EXPECT_LE(info.DurationMs(), 10000);
  std::vector<double> samples;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
    samples.push_back(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8)) / 32768.0);
  ASSERT_GT(samples.size(), 1000u);
  double peak = 0, power = 0, steps = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    peak = std::max(peak, std::abs(samples[i]));
    power += samples[i] * samples[i];
    if (i > 0) steps += std::abs(samples[i] - samples[i - 1]);
  }
  const double rms = std::sqrt(power / samples.size());
  EXPECT_GT(peak, 0.25);
  EXPECT_LT(peak, 0.9);  // room for the cheers over it, no clipping
  EXPECT_GT(rms, 0.05);
  EXPECT_GT(rms, peak / 6);  // a steady murmur, not a few loud moments
  // Each second as loud as the whole, within a factor of two.
  const std::size_t second = static_cast<std::size_t>(info.sample_rate);
  for (std::size_t from = 0; from + second <= samples.size(); from += second) {
    double part = 0;
    for (std::size_t i = from; i < from + second; ++i) part += samples[i] * samples[i];
    const double part_rms = std::sqrt(part / second);
    EXPECT_GT(part_rms, rms / 2) << "second from sample " << from;
    EXPECT_LT(part_rms, rms * 2) << "second from sample " << from;
  }
  const double mean_step = steps / (samples.size() - 1);
  EXPECT_LT(std::abs(samples.front() - samples.back()), 4 * mean_step);
}

struct TrackFacts {
  double seconds = 0;
  std::set<int> channels_with_notes;
  std::vector<int> melody;  // the keys of channel 0, in order
};

TrackFacts ReadTrack(int number) {
  const auto bytes = DataBytes("gmdat\\thm\\" + std::to_string(number) + ".dat");
  const MidiFile file = ReadMidiFile(bytes);
  TrackFacts facts;
  facts.seconds = MidiLengthSeconds(file);
  std::vector<std::pair<std::int64_t, int>> lead;
  for (const MidiTrack& track : file.tracks)
    for (const MidiEvent& event : track.events)
      if ((event.status & 0xF0) == 0x90 && event.data.size() == 2 && event.data[1] > 0) {
        facts.channels_with_notes.insert(event.status & 0x0F);
        if ((event.status & 0x0F) == 0) lead.emplace_back(event.tick, event.data[0]);
      }
  std::stable_sort(lead.begin(), lead.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& note : lead) facts.melody.push_back(note.second);
  return facts;
}

TEST(DataFiles, MusicTracksAreDistinctTunesOfKnownLength) {
  // The soundtrack list (1 to 12), the transition jingle and the title theme.
  std::vector<int> numbers = {30, 41};
  for (int n = 1; n <= 12; ++n) numbers.push_back(n);
  std::map<int, TrackFacts> tracks;
  for (int n : numbers) {
    SCOPED_TRACE("track " + std::to_string(n));
    tracks[n] = ReadTrack(n);
    const TrackFacts& t = tracks[n];
    // A melody over chords and a bass line: at least three voices.
    EXPECT_GE(t.channels_with_notes.size(), 3u);
    EXPECT_TRUE(t.channels_with_notes.contains(0));
    EXPECT_GT(t.seconds, 1.0);
  }
  // The jingle holds up every wipe that plays it: it must be short.
  EXPECT_LT(tracks[30].seconds, 3.5);
  // The title theme plays once before the credits start by themselves.
  EXPECT_GT(tracks[41].seconds, 40.0);
  EXPECT_LT(tracks[41].seconds, 120.0);
  for (int n = 1; n <= 12; ++n)
    if (n != 4) {
      EXPECT_GT(tracks[n].seconds, 30.0) << "track " << n;
    }
  // No two tracks share a tune: their melodies differ in their first 24 notes.
  for (auto a = tracks.begin(); a != tracks.end(); ++a)
    for (auto b = std::next(a); b != tracks.end(); ++b) {
      const auto& x = a->second.melody;
      const auto& y = b->second.melody;
      const std::size_t n = std::min<std::size_t>({x.size(), y.size(), 24});
      // Compare by intervals, so a tune moved to another key still counts as the same.
      int same = 0;
      for (std::size_t i = 1; i < n; ++i) same += (x[i] - x[i - 1]) == (y[i] - y[i - 1]);
      EXPECT_LT(same, static_cast<int>(n) - 3) << "tracks " << a->first << " and " << b->first;
    }
}

TEST(DataFiles, SoundtrackListNamesTwelveTracksThatExist) {
  std::vector<std::string> entries;
  for (const std::string& line : DataLines("gmdat\\str\\music.dat")) {
    if (Trim(line).empty()) break;  // the player stops at the first empty line
    entries.push_back(line);
  }
  ASSERT_GE(entries.size(), 12u);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    SCOPED_TRACE(entries[k]);
    const auto open = entries[k].find('['), close = entries[k].find(']', open);
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    EXPECT_FALSE(Trim(entries[k].substr(close + 1)).empty()) << "a title after the label";
    EXPECT_TRUE(BuiltData().Exists("gmdat\\thm\\" + std::to_string(k + 1) + ".dat"));
  }
}

TEST(DataFiles, CreditsHeadingsFitTheColumn) {
  const auto lines = DataLines("gmdat\\str\\Credits.dat");
  ASSERT_FALSE(lines.empty());
  int headings = 0;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    if (!line.empty() && line[0] == '[') {
      ++headings;
      const std::string heading = Trim(line);
      EXPECT_EQ(heading.back(), ']');
      // Headings are drawn 20 pixels a letter in the 360-pixel column.
      EXPECT_LE((heading.size() - 2) * 20, 360u);
    } else {
      EXPECT_LE(line.size() * 10, 360u);
    }
  }
  EXPECT_GE(headings, 5);
}

TEST(DataFiles, StoryHasEveryScene) {
  std::set<int> scenes;
  bool after_heading = false;
  for (const std::string& raw : DataLines("gmdat\\str\\Ed.dat")) {
    const std::string line = Trim(raw);
    if (!after_heading && !line.empty() && line[0] == '[') {
      scenes.insert(std::atoi(line.c_str() + 1));
      after_heading = true;
      continue;
    }
    after_heading = false;
  }
  for (int scene = 1; scene <= 14; ++scene) EXPECT_TRUE(scenes.contains(scene)) << scene;
}

TEST(DataFiles, TaskAndTownListsAreBracketed) {
  std::set<std::string> keys;
  for (const std::string& line : NonBlank(DataLines("gmdat\\str\\tasks.dat"))) {
    SCOPED_TRACE(line);
    const std::string key = Bracketed(line);
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(key, Upper(key));
    EXPECT_TRUE(keys.insert(key).second);
    EXPECT_FALSE(Trim(line.substr(line.find(']') + 1)).empty()) << "a title";
  }
  EXPECT_FALSE(keys.empty());
  const auto towns = DataLines("gmdat\\str\\maps.dat");
  ASSERT_FALSE(towns.empty());
  EXPECT_EQ(Trim(towns[0]), "[Jasper]");
}

TEST(DataFiles, MovesAndTalentsHaveOneLineEach) {
  std::set<std::string> moves;
  for (const std::string& line : DataLines("gmdat\\str\\Moves.dat")) {
    SCOPED_TRACE(line);
    ASSERT_EQ(line.rfind('[', 0), 0u);
    const std::string name = Bracketed(line);
    EXPECT_EQ(name, Upper(name));
    EXPECT_TRUE(moves.insert(name).second);
    // The phrase reads on from "Your kibbix ".
    const std::string phrase = Trim(line.substr(line.find(']') + 1));
    ASSERT_FALSE(phrase.empty());
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(phrase[0])));
    EXPECT_NE(phrase.back(), '.');
  }
  // Every move a kibbix can hold in a slot; the three actions every fighter
  // has (preparing, recovering, resurfacing) are not moves to learn.
  EXPECT_EQ(moves.size(), 179u);
  for (const char* name : {"AERIAL DROP", "FIREBALL", "TWO-LEGGED KICK", "ZAP", "GENTLE LICK"})
    EXPECT_TRUE(moves.contains(name)) << name;
  for (const char* name : {"PREPARE", "RECOVER", "RESURFACE", "NOTHING", "FIRE BALL"})
    EXPECT_FALSE(moves.contains(name)) << name;

  const std::set<std::string> talent_names = {
      "TARGETTING", "REPETITION", "ACCURACY",    "FELICITY", "SEVERITY",      "RESOLVE",
      "EFFICIENCY", "FORCE",      "SPEED",       "CARNAGE",  "FOLLOWTHROUGH", "LEVERAGE",
      "CHINK",      "TENACITY",   "DIGNITY",     "FEROCITY", "FURY",          "CARE",
      "DISTENSION", "LEAP",       "HUMILIATION", "SHATTER",  "IGNITION"};
  std::set<std::string> talents;
  for (const std::string& line : DataLines("gmdat\\str\\Talents.dat")) {
    SCOPED_TRACE(line);
    const std::string name = Bracketed(line);
    EXPECT_TRUE(talent_names.contains(name));
    talents.insert(name);
    const auto bar = line.find('|');
    ASSERT_NE(bar, std::string::npos);
    EXPECT_FALSE(Trim(line.substr(line.find(']') + 1, bar - line.find(']') - 1)).empty());
    EXPECT_FALSE(Trim(line.substr(bar + 1)).empty());
  }
  EXPECT_EQ(talents, talent_names);

  // The move lists name only moves of the move file.
  for (const auto& entry :
       std::filesystem::directory_iterator(BuiltData().Resolve("gmdat\\str\\rml"))) {
    SCOPED_TRACE(entry.path().filename().string());
    int count = 0;
    for (const std::string& line : ReadTextLines(entry.path())) {
      if (line.find('[') == std::string::npos || line.find(']') == std::string::npos) continue;
      EXPECT_TRUE(moves.contains(Bracketed(line))) << line;
      ++count;
    }
    EXPECT_GT(count, 0);
  }
}

TEST(DataFiles, GoodsAndNameListsSuitTheirPickers) {
  auto delimited_items = [](const std::filesystem::path& path) {
    std::vector<std::string> items;
    for (const std::string& raw : ReadTextLines(path)) {
      const std::string line = Trim(raw);
      if (line.empty()) continue;
      EXPECT_GE(line.size(), 3u) << line;
      EXPECT_EQ(line.front(), line.back()) << "one delimiter at each end: " << line;
      items.push_back(line.substr(1, line.size() - 2));
    }
    return items;
  };
  int traders = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(BuiltData().Resolve("gmdat\\str\\trd"))) {
    ++traders;
    for (const std::string& item : delimited_items(entry.path())) EXPECT_EQ(item, Upper(item));
  }
  EXPECT_GT(traders, 0);
  EXPECT_FALSE(delimited_items(BuiltData().Resolve("gmdat\\str\\floatable.dat")).empty());

  // The name picker needs well over the 24 names the breeder records can bear.
  // The tourney alone names 17 breeders and up to 34 kibbix beside the 24
  // names in play, so the floors are the whole game's needs.
  struct NameList {
    const char* path;
    std::size_t longest;  // the name entry box's limit for such names
    std::size_t fewest;
  };
  for (const NameList& list : {NameList{"gmdat\\str\\nme\\Masculine.dat", 12, 60},
                               NameList{"gmdat\\str\\nme\\Feminine.dat", 12, 60},
                               NameList{"gmdat\\str\\nme\\Kibbix.dat", 14, 80},
                               NameList{"gmdat\\str\\nme\\Ship.dat", 17, 30}}) {
    SCOPED_TRACE(list.path);
    std::set<std::string> names;
    for (const std::string& line : DataLines(list.path)) {
      ASSERT_FALSE(Trim(line).empty()) << "a blank line would hide names from the picker";
      EXPECT_LE(line.size(), list.longest) << line;
      EXPECT_TRUE(names.insert(Upper(Trim(line))).second) << line;
    }
    EXPECT_GE(names.size(), list.fewest);
  }
  EXPECT_FALSE(DataLines("gmdat\\esc\\udt\\Update.dat").empty());
}

TEST(DataFiles, SpecialEncountersRunKnownVerbsInRealZones) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(BuiltData().Resolve("gmdat\\str\\spx"))) {
    ++files;
    const std::string stem = entry.path().stem().string();
    SCOPED_TRACE(stem);
    const int zone = std::stoi(stem);
    EXPECT_TRUE(zone >= 1 && zone <= 114);
    std::string text;
    for (const std::string& line : ReadTextLines(entry.path())) text += line + "\n";
    const std::vector<SpecialEncounter> encounters = ReadSpecialEncounters(text);
    EXPECT_FALSE(encounters.empty());
    for (const SpecialEncounter& e : encounters) {
      EXPECT_FALSE(e.description.empty());
      const std::string verb = Upper(e.command.substr(0, e.command.find(' ')));
      EXPECT_NE(FindCommandHandler(verb), nullptr) << e.command;
    }
  }
  EXPECT_GT(files, 0);
}

TEST(DataFiles, EveryDangerousBreedHasADeathText) {
  std::string text;
  for (const std::string& line : DataLines("gmdat\\str\\death.dat")) text += line + "\n";
  int dangerous = 0;
  for (int id = 1; id <= kBreedCount; ++id) {
    const BreedDetails plain = GetBreedDetails(id);
    if (plain.Name.empty() || !plain.Dangerous) continue;
    ++dangerous;
    for (const BreedDetails& details : {plain, GetBreedDetails(id, {.omega = true})}) {
      const std::optional<std::string> found = FindDeathText(text, details.Name);
      ASSERT_TRUE(found.has_value()) << details.Name;
      EXPECT_GT(found->size(), 40u) << details.Name;
    }
  }
  EXPECT_GT(dangerous, 0);
}

}  // namespace
}  // namespace kv
