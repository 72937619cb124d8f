/*
 * Does the pitch arithmetic for keys and chords, counting semitones modulo 12 and scale steps
 * modulo 7. ParseKey and ParseChord turn text into numbers, and a chord stays independent of any
 * key until PitchClasses is given one. StepToKey brings key, chord and scale step together into a
 * MIDI key. The random source at the end shares nothing with the rest and advances its own state
 * with each draw.
 */
#include "music_theory.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace kv::datagen {

namespace {

// Semitones above the tonic for each scale degree.
constexpr int kMajorScale[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinorScale[7] = {0, 2, 3, 5, 7, 8, 10};

}  // namespace

// The degree wraps at 7, so PitchClasses may pass degree + 6 as it is. In A minor (tonic 9) degree
// 6 gives 9 + 10 = 19, which wraps to 7, a G.
int MusicKey::DegreePitchClass(int degree) const {
  const int* scale = minor ? kMinorScale : kMajorScale;
  return Mod(tonic + scale[Mod(degree, 7)], 12);
}

int MusicKey::Sharps() const {
  // The relative major's place on the circle of fifths.
  const int major_tonic = minor ? Mod(tonic + 3, 12) : tonic;
  // Indexed by pitch class, with one spelling for each: 6 is written with six sharps, 1 with five
  // flats. A minor looks up 9 + 3 = 12, wrapped to 0, and has no signs.
  static constexpr int kSharpsOf[12] = {0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
  return kSharpsOf[major_tonic];
}

MusicKey ParseKey(std::string_view text) {
  const std::string key_text = Trim(text);
  if (key_text.empty()) throw std::runtime_error("empty key");
  static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key_text[0])));
  if (letter < 'A' || letter > 'G') throw std::runtime_error("bad key: " + key_text);
  MusicKey key;
  key.tonic = kLetters[letter - 'A'];
  std::size_t at = 1;
  if (at < key_text.size() && (key_text[at] == 'b' || key_text[at] == '#')) {
    // Mod carries a flattened C round to 11 and a sharpened B to 0.
    key.tonic = Mod(key.tonic + (key_text[at] == '#' ? 1 : -1), 12);
    ++at;
  }
  const std::string mode = Trim(key_text.substr(at));
  if (mode == "major")
    key.minor = false;
  else if (mode == "minor")
    key.minor = true;
  else
    throw std::runtime_error("bad key mode: " + key_text);
  return key;
}

// The order root, third, fifth, seventh matters, as StepToKey pairs it with its offsets. V7 in A
// minor gives 4, 8, 11 and 2: the third is raised by the chord, while the seventh comes from the
// scale.
std::vector<int> Chord::PitchClasses(const MusicKey& key) const {
  const int root = Mod(key.DegreePitchClass(degree) + root_shift, 12);
  std::vector<int> classes = {root, Mod(root + third, 12), Mod(root + fifth, 12)};
  if (seventh) classes.push_back(key.DegreePitchClass(degree + 6));
  return classes;
}

bool Chord::HasStep(int step) const {
  const int offset = Mod(step - degree, 7);
  return offset == 0 || offset == 2 || offset == 4 || (seventh && offset == 6);
}

Chord ParseChord(std::string_view symbol_text) {
  const std::string symbol = Trim(symbol_text);
  Chord chord;
  chord.symbol = symbol;
  std::size_t at = 0;
  if (at < symbol.size() && (symbol[at] == 'b' || symbol[at] == '#')) {
    chord.root_shift = symbol[at] == '#' ? 1 : -1;
    ++at;
  }
  // Longer numerals stand before those they begin with, or "VII" would match as "V" and fail on
  // the rest. kDegrees runs in the same order.
  static const char* const kNumerals[7] = {"VII", "III", "IV", "VI", "V", "II", "I"};
  static constexpr int kDegrees[7] = {6, 2, 3, 5, 4, 1, 0};
  bool found = false;
  for (int i = 0; i < 7 && !found; ++i) {
    const std::string numeral = kNumerals[i];
    if (symbol.size() - at < numeral.size()) continue;
    std::string part = symbol.substr(at, numeral.size());
    std::string upper = part;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper != numeral) continue;
    const bool all_upper = part == upper;
    const bool all_lower = std::all_of(part.begin(), part.end(), [](char c) {
      return std::islower(static_cast<unsigned char>(c));
    });
    // Mixed case is no match: "Iv" goes on to match "I" and is then refused at the "v".
    if (!all_upper && !all_lower) continue;
    chord.degree = kDegrees[i];
    chord.third = all_upper ? 4 : 3;
    at += numeral.size();
    found = true;
  }
  if (!found) throw std::runtime_error("bad chord: " + symbol);
  for (; at < symbol.size(); ++at) {
    if (symbol[at] == 'o') {
      chord.third = 3;
      chord.fifth = 6;
    } else if (symbol[at] == '+') {
      chord.fifth = 8;
    } else if (symbol[at] == '7') {
      chord.seventh = true;
    } else {
      throw std::runtime_error("bad chord: " + symbol);
    }
  }
  return chord;
}

int StepToKey(const MusicKey& key, const Chord& chord, int step, int tonic_key) {
  const int degree = Mod(step, 7);
  // The difference is an exact multiple of 7, so steps below the tonic divide cleanly: step -1 is
  // degree 6 in octave -1.
  const int octave = (step - degree) / 7;
  int pitch_class = key.DegreePitchClass(degree);
  // Bend the scale to the chord: a chord tone of this degree that differs
  // from the scale's own pitch wins.
  const std::vector<int> classes = chord.PitchClasses(key);
  const int offsets[4] = {0, 2, 4, 6};
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (Mod(chord.degree + offsets[i], 7) != degree) continue;
    pitch_class = classes[i];
  }
  int semitones = Mod(pitch_class - key.tonic, 12);
  // A bent degree may cross the tonic (B# over B): keep it next to its place.
  const int natural = Mod(key.DegreePitchClass(degree) - key.tonic, 12);
  if (semitones - natural > 6) semitones -= 12;
  // III+ in C major puts its fifth, pitch class 0, on degree 6. With natural 11 and semitones 0
  // this gives 12, one above the B instead of eleven below.
  if (natural - semitones > 6) semitones += 12;
  return tonic_key + octave * 12 + semitones;
}

// A SplitMix64 step: the state moves by a fixed amount and a mixed copy is returned. Changing a
// constant or shift changes the sequence of every seed.
std::uint64_t MusicRandom::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A count of 1 or less returns 0 without a draw, leaving the state where it was.
int MusicRandom::Below(int count) {
  if (count <= 1) return 0;
  return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

}  // namespace kv::datagen
