#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv::datagen {

// The remainder of value by modulus, 0..modulus-1 for negative values too:
// steps below the tonic fall in the octave beneath.
inline int Mod(int value, int modulus) {
  return ((value % modulus) + modulus) % modulus;
}

// The text without the white space at its ends, as the music sources are
// read.
inline std::string Trim(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return std::string(text.substr(first, last - first));
}

// A key: its tonic as a pitch class (0 = C) and its mode. Melodies and
// chords are worked out in scale steps (0 = the tonic, 7 = the tonic an
// octave up) and only turned into MIDI keys at the end.
struct MusicKey {
  int tonic = 0;
  bool minor = false;

  // Pitch class of a scale degree 0..6 of the natural scale.
  int DegreePitchClass(int degree) const;
  // Key signature for the MIDI file: sharps above 0, flats below.
  int Sharps() const;
};

// "G major", "Eb minor", "F# minor". Throws std::runtime_error.
MusicKey ParseKey(std::string_view text);

// A chord written as a Roman numeral in its key: upper case is a major
// triad, lower case minor, a trailing "o" diminished; "7" adds the seventh
// of the scale; a leading "b" or "#" moves the root by a semitone.
struct Chord {
  int degree = 0;      // 0..6, the scale degree of the root
  int root_shift = 0;  // -1 for a flattened root, +1 for a sharpened one
  int third = 4;       // semitones above the root
  int fifth = 7;
  bool seventh = false;
  std::string symbol;

  // The chord's pitch classes in the key: root, third, fifth (and seventh).
  std::vector<int> PitchClasses(const MusicKey& key) const;
  // Whether a scale step (any octave) is a chord tone by its degree.
  bool HasStep(int step) const;
};

Chord ParseChord(std::string_view symbol);

// The MIDI key of a scale step in an octave, with the scale bent to the
// chord sounding at the time: a chord tone outside the scale (the raised
// leading tone of a minor key's major V) replaces the scale tone of its
// degree, so melodies never rub against their own harmony.
int StepToKey(const MusicKey& key, const Chord& chord, int step, int tonic_key);

// A small deterministic random source: the same seed gives the same music
// on every compiler and library.
class MusicRandom {
 public:
  explicit MusicRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t Next();
  // Uniform in 0..count-1.
  int Below(int count);
  // True with the chance given in percent.
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  std::uint64_t state_;
};

}  // namespace kv::datagen
