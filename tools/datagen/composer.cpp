/*
 * Composes a piece of music from a plan and returns it as MIDI data with its length in seconds.
 * The plan's form is first laid out into bars and chord spans on one tick grid, and melody,
 * harmony, pad, bass and drums are each written as plain note lists against that layout. Only at
 * the end are the lists swung, cut to the length of the piece and put on their channels. Chance
 * comes from seeded generators: each melody section has its own, while harmony, bass and drums
 * draw in that order from a shared one, so changing the draws of one alters those after it.
 */
#include "composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "midi_track_builder.h"

namespace kv::datagen {

namespace {

// Ticks per quarter note, also written to the file as its time division. 480 divides evenly by 2,
// 3 and 4, so eighths, the thirds of swung beats and sixteenths all fall on whole ticks.
constexpr std::uint32_t kQuarter = 480;
constexpr std::uint32_t kEighth = kQuarter / 2;

// Channels count from zero, so 9 is the General MIDI percussion channel, where key numbers choose
// drums instead of pitches.
constexpr int kLeadChannel = 0;
constexpr int kHarmonyChannel = 1;
constexpr int kPadChannel = 2;
constexpr int kBassChannel = 3;
constexpr int kDrumChannel = 9;

// General MIDI percussion keys.
constexpr int kKick = 36, kSideStick = 37, kSnare = 38, kClosedHat = 42, kPedalHat = 44,
              kOpenHat = 46, kLowTom = 45, kMidTom = 47, kHighTom = 50, kCrash = 49, kRide = 51,
              kTambourine = 54, kHighBongo = 60, kLowBongo = 61, kMuteConga = 62, kOpenConga = 63,
              kLowConga = 64, kMaracas = 70;

// A note ready for a track: start counts ticks from the beginning of the piece, before any swing,
// and key is a MIDI key number.
struct Note {
  std::uint32_t start;
  std::uint32_t length;
  int key;
  int velocity;
};

// A chord and the ticks it governs, counted from the start of the piece. The end is exclusive, so
// of two neighbouring spans the later one owns the shared tick.
struct ChordSpan {
  std::uint32_t start;
  std::uint32_t length;
  Chord chord;
};

enum class SectionKind { Normal, Intro, End };

// One entry of the form at its place in the piece. A name can occur several times, each with its
// own first_bar, which counts from the start of the piece.
struct PlacedSection {
  std::string name;
  SectionKind kind = SectionKind::Normal;
  int first_bar = 0;
  std::vector<ChordBar> bars;
};

// The whole piece laid out bar by bar.
struct Layout {
  std::uint32_t bar_ticks = 0;
  int beats = 4;
  std::vector<PlacedSection> sections;
  std::vector<ChordSpan> spans;
  int bar_count = 0;

  std::uint32_t BarStart(int bar) const { return static_cast<std::uint32_t>(bar) * bar_ticks; }
  std::uint32_t Total() const { return BarStart(bar_count); }
  // Searches the spans in order. A tick that no span covers, such as one past the end, gets the
  // last chord, so there must be at least one span.
  const Chord& ChordAt(std::uint32_t tick) const {
    for (const ChordSpan& span : spans)
      if (tick >= span.start && tick < span.start + span.length) return span.chord;
    return spans.back().chord;
  }
};

// The case of the numeral carries the mode: lower case asks for the minor chord.
Chord TonicChord(const MusicKey& key) {
  return ParseChord(key.minor ? "i" : "I");
}

// Walks the form once, giving each section its bars and each chord its ticks. Section names other
// than "intro" and "end" must be keys of plan.sections, since at() throws on an unknown one.
Layout LayOut(const TrackPlan& plan) {
  Layout layout;
  layout.beats = plan.beats_per_bar;
  layout.bar_ticks = kQuarter * static_cast<std::uint32_t>(plan.beats_per_bar);
  int bar = 0;
  for (std::size_t i = 0; i < plan.form.size(); ++i) {
    PlacedSection placed;
    placed.name = plan.form[i];
    placed.first_bar = bar;
    if (placed.name == "intro") {
      placed.kind = SectionKind::Intro;
      // An intro has no chords of its own: it borrows up to two opening bars of the section after
      // it. It therefore can't be the last entry of the form, and the entry after it must be found
      // in plan.sections.
      const auto& next = plan.sections.at(plan.form[i + 1]);
      placed.bars.assign(next.begin(), next.begin() + std::min<std::size_t>(2, next.size()));
    } else if (placed.name == "end") {
      placed.kind = SectionKind::End;
      // The end is a single bar on the tonic chord, whatever the plan's sections hold.
      placed.bars = {ChordBar{TonicChord(plan.key)}};
    } else {
      placed.bars = plan.sections.at(placed.name);
    }
    for (const ChordBar& chords : placed.bars) {
      // The chords of a bar share it equally: in a four-beat bar of 1920 ticks, two chords get 960
      // each, at offsets 0 and 960. A bar needs at least one chord, and a number of chords that
      // divides the bar evenly leaves no gap before the next bar.
      const std::uint32_t share = layout.bar_ticks / static_cast<std::uint32_t>(chords.size());
      for (std::size_t c = 0; c < chords.size(); ++c)
        layout.spans.push_back(
            {layout.BarStart(bar) + share * static_cast<std::uint32_t>(c), share, chords[c]});
      ++bar;
    }
    layout.sections.push_back(std::move(placed));
  }
  layout.bar_count = bar;
  return layout;
}

// ---------------------------------------------------------------- melody

// One bar's rhythm in eighth notes.
using RhythmCell = std::vector<int>;

// Each cell must add up to the whole bar, 8 eighths for four beats and 6 for three, because the
// melody places notes by running sum and a longer cell would spill into the next bar. Any beat
// count other than 4 gets the three-beat set.
const std::vector<RhythmCell>& MotifCells(int beats) {
  static const std::vector<RhythmCell> four = {
      {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 2, 2}, {1, 1, 2, 2, 2}, {2, 2, 4},
      {4, 2, 2},    {3, 1, 4},    {2, 1, 1, 4},    {2, 2, 1, 1, 2}, {1, 1, 1, 1, 2, 2}};
  static const std::vector<RhythmCell> three = {{2, 2, 2},    {3, 1, 2},    {4, 2},
                                                {2, 1, 1, 2}, {1, 1, 2, 2}, {2, 4}};
  return beats == 4 ? four : three;
}

const std::vector<RhythmCell>& HalfCadenceCells(int beats) {
  static const std::vector<RhythmCell> four = {{2, 2, 4}, {4, 4}, {3, 1, 4}};
  static const std::vector<RhythmCell> three = {{4, 2}, {2, 4}, {6}};
  return beats == 4 ? four : three;
}

// Each of these ends on a note of at least four eighths, which gives the closing tone of a section
// time to rest.
const std::vector<RhythmCell>& FullCadenceCells(int beats) {
  static const std::vector<RhythmCell> four = {{4, 4}, {8}, {2, 2, 4}};
  static const std::vector<RhythmCell> three = {{6}, {2, 4}};
  return beats == 4 ? four : three;
}

// A melody note still in scale steps, where 0 is the tonic and 7 the tonic an octave higher.
// Melody() turns steps into keys once the section's place, and so the chord above the note, is
// known.
struct MelodyNote {
  std::uint32_t start;  // from the start of the section
  std::uint32_t length;
  int step;
  int velocity;
};

// The range of the tune in scale steps, from three below the tonic to four above its octave.
constexpr int kLowestStep = -3;
constexpr int kHighestStep = 11;

// The chord tone nearest to a wanted step, searching outward.
int NearestChordTone(const Chord& chord, int wanted, bool prefer_third_or_fifth = false) {
  int best = wanted;
  double best_score = 1e9;
  // The search reaches two steps beyond the range so that a chord tone just outside can still be
  // found, but the penalty of 3 makes it lose to one inside that is up to two steps further off.
  // On equal scores the lower step wins, being met first. If nothing fits, the wanted step comes
  // back unchanged.
  for (int step = kLowestStep - 2; step <= kHighestStep + 2; ++step) {
    if (!chord.HasStep(step)) continue;
    double score = std::abs(step - wanted);
    const int offset = Mod(step - chord.degree, 7);
    // Distances are whole steps, so a bonus of 0.6 can settle a tie but never beat a nearer tone.
    // With a chord of degree 0 and a wanted step of 1, root 0 and third 2 are both one step away;
    // the third scores 0.4 and wins.
    if (prefer_third_or_fifth && (offset == 2 || offset == 4)) score -= 0.6;
    if (step < kLowestStep || step > kHighestStep) score += 3;
    if (score < best_score) {
      best_score = score;
      best = step;
    }
  }
  return best;
}

struct BarRhythm {
  RhythmCell cell;
  bool motif_a = false;  // the bar opens a phrase: it carries the motif
  bool motif_b = false;  // the motif's answer
  bool half_cadence = false;
  bool full_cadence = false;
};

// Chooses the rhythms of a section in phrases of four bars: motif, answer, a free bar, then a half
// cadence. An eight-bar section has its half cadence in bar index 3 and its full cadence in 7.
std::vector<BarRhythm> SectionRhythm(int bar_count, int beats, MusicRandom& random) {
  const auto& cells = MotifCells(beats);
  const RhythmCell m1 = cells[random.Below(static_cast<int>(cells.size()))];
  RhythmCell m2 = cells[random.Below(static_cast<int>(cells.size()))];
  // The redraws are limited to four, so two of the cells may still turn out alike; nothing later
  // relies on their being different.
  for (int tries = 0; tries < 4 && m2 == m1; ++tries)
    m2 = cells[random.Below(static_cast<int>(cells.size()))];
  RhythmCell m3 = cells[random.Below(static_cast<int>(cells.size()))];
  for (int tries = 0; tries < 4 && (m3 == m1 || m3 == m2); ++tries)
    m3 = cells[random.Below(static_cast<int>(cells.size()))];
  const auto& halves = HalfCadenceCells(beats);
  const auto& fulls = FullCadenceCells(beats);
  const RhythmCell half = halves[random.Below(static_cast<int>(halves.size()))];
  const RhythmCell full = fulls[random.Below(static_cast<int>(fulls.size()))];
  const bool echo_in_first_phrase = random.Chance(50);

  std::vector<BarRhythm> bars(static_cast<std::size_t>(bar_count));
  for (int b = 0; b < bar_count; ++b) {
    BarRhythm& bar = bars[static_cast<std::size_t>(b)];
    const int phrase = b / 4, position = b % 4;
    // Tested first because the last bar closes the section wherever it falls in its phrase: in a
    // five-bar section, index 4 would otherwise open a new phrase. A section of one bar gets no
    // cadence and carries the motif.
    if (b == bar_count - 1 && bar_count > 1) {
      bar.cell = full;
      bar.full_cadence = true;
    } else if (position == 3) {
      bar.cell = half;
      bar.half_cadence = true;
    } else if (position == 0) {
      bar.cell = m1;
      bar.motif_a = true;
    } else if (position == 1) {
      bar.cell = m2;
      bar.motif_b = true;
    } else {
      bar.cell = (phrase == 0 && echo_in_first_phrase) ? m1 : m3;
    }
  }
  return bars;
}

// Moves a remembered bar of the melody under a new chord: the whole figure
// is shifted by the few steps that put most of its beat notes on chord
// tones, and any beat note still off the chord is nudged onto it.
std::vector<int> FitFigure(const std::vector<int>& steps, const RhythmCell& cell,
                           const Chord& chord) {
  int best_shift = 0, best_hits = -1;
  // Smaller shifts come first and a later one must score strictly more, so the figure moves no
  // further than it has to. Steps 0 2 4 2 in quarters, under a chord holding steps 0, 3 and 5 in
  // each octave, hit three times with shift 1. That gives 1 3 5 3, and the stray 1 is then nudged
  // to 0.
  for (int shift : {0, -1, 1, -2, 2}) {
    int hits = 0, at = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // An even count of eighths is a beat. Notes between beats may stay off the chord as passing
      // notes, so they earn no hit and are not corrected below. Steps and cell must have the same
      // length.
      if (at % 2 == 0 && chord.HasStep(steps[i] + shift)) ++hits;
      at += cell[i];
    }
    if (hits > best_hits) {
      best_hits = hits;
      best_shift = shift;
    }
  }
  std::vector<int> fitted;
  int at = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    int step = std::clamp(steps[i] + best_shift, kLowestStep, kHighestStep);
    if (at % 2 == 0 && !chord.HasStep(step)) step = NearestChordTone(chord, step);
    fitted.push_back(step);
    at += cell[i];
  }
  return fitted;
}

// Writes the tune of one section bar by bar: a bar's steps are either refitted from the first
// phrase or composed note by note, then timed and given their loudness. previous carries the last
// step in from the section before and out to the next one.
std::vector<MelodyNote> SongSection(const TrackPlan& plan, const Layout& layout,
                                    const PlacedSection& section, MusicRandom& random,
                                    int& previous) {
  const int bar_count = static_cast<int>(section.bars.size());
  const std::vector<BarRhythm> rhythm = SectionRhythm(bar_count, plan.beats_per_bar, random);
  const std::uint32_t section_start = layout.BarStart(section.first_bar);
  std::map<int, std::vector<int>> figures;  // remembered steps of the motif bars
  std::vector<MelodyNote> notes;
  int last_interval = 0;

  for (int b = 0; b < bar_count; ++b) {
    const BarRhythm& bar = rhythm[static_cast<std::size_t>(b)];
    const int phrase = b / 4, position = b % 4;
    const std::uint32_t bar_start = layout.bar_ticks * static_cast<std::uint32_t>(b);
    // Where the line is heading: up through the phrase, the second phrase
    // a little higher, back down at the cadence.
    static constexpr int kContour[5] = {3, 6, 9, 5, 3};
    const int lift = phrase % 2;
    // Within a bar the target slides from this value towards the next one. In the first bar of the
    // first phrase it goes from 3 to 6, so halfway through it stands at 4.5. The fifth entry of
    // the contour serves as the goal of the fourth bar.
    const int target_here = bar.full_cadence ? 2 : kContour[position] + lift;
    const int target_next = bar.full_cadence ? 0 : kContour[position + 1] + lift;
    const int bar_eighths = plan.beats_per_bar * 2;

    const auto chord_at = [&](int eighth) -> const Chord& {
      return layout.ChordAt(section_start + bar_start +
                            static_cast<std::uint32_t>(eighth) * kEighth);
    };

    std::vector<int> steps;
    const int figure_key = bar.motif_a ? 0 : bar.motif_b ? 1 : -1;
    // Later phrases bring back the motif and its answer from the first phrase, fitted to the chord
    // at the start of the bar. Bars of the same motif share one cell, so the remembered steps
    // match the rhythm in number.
    if (phrase > 0 && figure_key >= 0 && figures.contains(figure_key)) {
      steps = FitFigure(figures[figure_key], bar.cell, chord_at(0));
    } else {
      int at = 0;
      int repeats = 0;
      for (std::size_t i = 0; i < bar.cell.size(); ++i) {
        const Chord& chord = chord_at(at);
        const double target =
            target_here + (target_next - target_here) * static_cast<double>(at) / bar_eighths;
        const bool on_beat = at % 2 == 0;
        // The first beat, and the third in a four-beat bar, take a chord tone even when the note
        // is a single eighth. Other beats do so when the note lasts at least a quarter.
        const bool strong = at == 0 || (plan.beats_per_bar == 4 && at == 4);
        const bool last = i + 1 == bar.cell.size();
        int step = previous;
        if (last && bar.full_cadence) {
          // Home: the tonic, or the nearest tone of the closing chord.
          step = chord.HasStep(0) ? (std::abs(previous - 0) <= std::abs(previous - 7) ? 0 : 7)
                                  : NearestChordTone(chord, previous);
        } else if (last && bar.half_cadence) {
          // The third or fifth is favoured here, so that a half cadence tends to sound open and
          // leave the root for the close.
          step = NearestChordTone(chord, previous, true);
        } else if (strong || (on_beat && bar.cell[i] >= 2)) {
          double best_score = 1e9;
          for (int candidate = previous - 4; candidate <= previous + 4; ++candidate) {
            if (!chord.HasStep(candidate) || candidate < kLowestStep || candidate > kHighestStep)
              continue;
            // The lowest score wins. It adds the leap, the distance from the target, a charge for
            // repeating a note and up to 0.45 of chance. From step 4 with target 6, staying costs
            // 1.4 + 2 = 3.4 and step 7 costs 3 + 0.7 = 3.7 before chance; after one repeat,
            // staying costs 5.4 and the line moves on.
            double score = std::abs(candidate - previous) + 0.7 * std::abs(candidate - target) +
                           (candidate == previous ? (repeats > 0 ? 4.0 : 2.0) : 0.0) +
                           0.15 * random.Below(4);
            if (score < best_score) {
              best_score = score;
              step = candidate;
            }
          }
          // The score is still at its starting value, so no chord tone lay within four steps and
          // inside the range; search the wider range instead.
          if (best_score > 1e8) step = NearestChordTone(chord, previous);
        } else {
          // Passing notes move towards the target, or either way by chance once they are within a
          // step of it.
          int direction = target > previous + 1   ? 1
                          : target < previous - 1 ? -1
                                                  : (random.Chance(50) ? 1 : -1);
          // After a leap of three steps or more the line turns back, which overrides the pull of
          // the target.
          if (std::abs(last_interval) >= 3) direction = last_interval > 0 ? -1 : 1;
          step = previous + direction * (random.Chance(15) ? 2 : 1);
        }
        step = std::clamp(step, kLowestStep, kHighestStep);
        repeats = step == previous ? repeats + 1 : 0;
        last_interval = step - previous;
        previous = step;
        steps.push_back(step);
        at += bar.cell[i];
      }
    }
    // Only the first phrase is remembered, so later returns are fitted from the original figure
    // and their shifts don't add up.
    if (phrase == 0 && figure_key >= 0) figures[figure_key] = steps;

    int at = 0;
    for (std::size_t i = 0; i < bar.cell.size(); ++i) {
      const int duration = bar.cell[i];
      const bool strong = at == 0 || (plan.beats_per_bar == 4 && at == 4);
      // Strong beats centre on 100, other beats on 92 and notes between beats on 82, each with up
      // to 3 either way.
      int velocity = 88 + (strong ? 12 : at % 2 == 0 ? 4 : -6) + random.Below(7) - 3;
      const std::uint32_t length = static_cast<std::uint32_t>(duration) * kEighth;
      // The last note of a cadence sounds its full length. The others give up 40 ticks, so an
      // eighth of 240 sounds for 200 and is parted from the next note.
      const bool held = i + 1 == bar.cell.size() && (bar.half_cadence || bar.full_cadence);
      notes.push_back({bar_start + static_cast<std::uint32_t>(at) * kEighth,
                       held ? length : length - std::min<std::uint32_t>(length / 6, 40), steps[i],
                       velocity});
      previous = steps[i];
      at += duration;
    }
  }
  return notes;
}

// Calls of a fanfare: each bar climbs the chord in quick notes to a held
// top note.
std::vector<MelodyNote> FanfareSection(const TrackPlan& plan, const Layout& layout,
                                       const PlacedSection& section, MusicRandom& random,
                                       int& previous) {
  const RhythmCell cell =
      plan.beats_per_bar == 4 ? RhythmCell{1, 1, 1, 1, 4} : RhythmCell{1, 1, 1, 1, 2};
  const std::uint32_t section_start = layout.BarStart(section.first_bar);
  std::vector<MelodyNote> notes;
  for (int b = 0; b < static_cast<int>(section.bars.size()); ++b) {
    const std::uint32_t bar_start = layout.bar_ticks * static_cast<std::uint32_t>(b);
    // Starts about four steps below the last top note, but aims no lower than the tonic, so that
    // each bar has room to climb again.
    int step =
        NearestChordTone(layout.ChordAt(section_start + bar_start), std::max(previous - 4, 0));
    int at = 0;
    for (std::size_t i = 0; i < cell.size(); ++i) {
      const Chord& chord =
          layout.ChordAt(section_start + bar_start + static_cast<std::uint32_t>(at) * kEighth);
      if (i > 0) {
        int next = step + 1;
        while (!chord.HasStep(next)) ++next;
        // At the top of the range the climb stops, and the remaining notes of the bar repeat the
        // highest step.
        step = std::min(next, kHighestStep);
      } else if (!chord.HasStep(step)) {
        step = NearestChordTone(chord, step);
      }
      const std::uint32_t length = static_cast<std::uint32_t>(cell[i]) * kEighth;
      notes.push_back({bar_start + static_cast<std::uint32_t>(at) * kEighth,
                       i + 1 == cell.size() ? length : length - 30, step,
                       96 + (i + 1 == cell.size() ? 10 : 0) + random.Below(5)});
      at += cell[i];
    }
    previous = step;
  }
  return notes;
}

// Turns the sections into notes in the order of the form. Intros stay without a tune, so the
// accompaniment opens alone.
std::vector<Note> Melody(const TrackPlan& plan, const Layout& layout, int tonic_key) {
  std::vector<Note> out;
  std::map<std::string, std::vector<MelodyNote>> written;  // a repeated section repeats its tune
  int previous = 4;
  for (const PlacedSection& section : layout.sections) {
    const std::uint32_t section_start = layout.BarStart(section.first_bar);
    if (section.kind == SectionKind::Intro) continue;
    if (section.kind == SectionKind::End) {
      // A fanfare closes on the upper tonic; a song takes whichever of the two is nearer, so a
      // tune at step 3 falls to 0 and one at step 4 rises to 7.
      const int home =
          plan.melody == "fanfare" ? 7 : (std::abs(previous) <= std::abs(previous - 7) ? 0 : 7);
      out.push_back({section_start, layout.bar_ticks,
                     StepToKey(plan.key, TonicChord(plan.key), home, tonic_key), 100});
      continue;
    }
    if (!written.contains(section.name)) {
      // The seed mixes the plan's seed with the section's name, so the draws for a tune don't
      // depend on how many the other parts or sections made. Overflow merely wraps, as the type is
      // unsigned.
      std::uint64_t seed = plan.seed * 131u;
      for (char c : section.name) seed = seed * 31u + static_cast<unsigned char>(c);
      MusicRandom random(seed);
      written[section.name] = plan.melody == "fanfare"
                                  ? FanfareSection(plan, layout, section, random, previous)
                                  : SongSection(plan, layout, section, random, previous);
    }
    for (const MelodyNote& note : written[section.name]) {
      const std::uint32_t start = section_start + note.start;
      out.push_back({start, note.length,
                     StepToKey(plan.key, layout.ChordAt(start), note.step, tonic_key),
                     note.velocity});
      // Kept up to date for repeated sections too, so that the section after a repeat starts from
      // the note last heard.
      previous = note.step;
    }
  }
  return out;
}

// ---------------------------------------------------------------- chords

// The voicing of a chord nearest to the one before, within a register.
std::vector<int> Voice(const MusicKey& key, const Chord& chord, const std::vector<int>& before,
                       int low, int high) {
  const std::vector<int> classes = chord.PitchClasses(key);
  std::vector<int> best;
  double best_cost = 1e9;
  const int centre = (low + high) / 2;
  // Tries each tone of the chord as the lowest, stacking the others upward as closely as they go,
  // and repeats this an octave apart across the register. Stacks that stick out of the register
  // are dropped; if none fits, the result is empty.
  for (std::size_t inversion = 0; inversion < classes.size(); ++inversion) {
    for (int base = low - 12; base <= high; base += 12) {
      std::vector<int> notes;
      int last = -1;
      for (std::size_t i = 0; i < classes.size(); ++i) {
        const int pc = classes[(inversion + i) % classes.size()];
        int note = base + Mod(pc - base, 12);
        while (note <= last) note += 12;
        notes.push_back(note);
        last = note;
      }
      if (notes.front() < low || notes.back() > high) continue;
      double cost = 0;
      // With as many notes as before, the cost is the total movement of the voices; otherwise, as
      // for the first chord, it is the distance of the mean from the centre. In register 48 to 67,
      // pitch classes 0 4 7 open as 52 55 60, and 5 9 0 then follow as 53 57 60, moving three
      // semitones in all.
      if (before.size() == notes.size()) {
        for (std::size_t i = 0; i < notes.size(); ++i) cost += std::abs(notes[i] - before[i]);
      } else {
        double mean = 0;
        for (int n : notes) mean += n;
        cost = std::abs(mean / static_cast<double>(notes.size()) - centre);
      }
      if (cost < best_cost) {
        best_cost = cost;
        best = notes;
      }
    }
  }
  return best;
}

// Writes the accompaniment one chord span at a time in the plan's style. A style that matches none
// of the names is heard only in the closing bar.
std::vector<Note> Harmony(const TrackPlan& plan, const Layout& layout, MusicRandom& random) {
  std::vector<Note> out;
  std::vector<int> voicing;
  const std::string& style = plan.harmony.style;
  for (std::size_t s = 0; s < layout.spans.size(); ++s) {
    const ChordSpan& span = layout.spans[s];
    voicing = Voice(plan.key, span.chord, voicing, 48, 67);
    // In the last bar of a piece that has an ending, any style gives way to one held chord.
    const bool closing = span.start >= layout.Total() - layout.bar_ticks &&
                         layout.sections.back().kind == SectionKind::End;
    const std::uint32_t bar_offset = span.start % layout.bar_ticks;
    auto chord_at = [&](std::uint32_t at, std::uint32_t length, int velocity,
                        std::uint32_t spread) {
      for (std::size_t i = 0; i < voicing.size(); ++i)
        out.push_back({span.start + at + spread * static_cast<std::uint32_t>(i), length, voicing[i],
                       velocity + random.Below(5)});
    };
    if (closing || style == "block") {
      chord_at(0, span.length - 10, closing ? 70 : 58, 0);
    } else if (style == "arpeggio") {
      std::vector<int> notes = voicing;
      notes.push_back(voicing.front() + 12);
      static constexpr int kPattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
      const int count = static_cast<int>(span.length / kEighth);
      for (int i = 0; i < count; ++i) {
        // The pattern is indexed by the place in the bar, not in the span, so a chord change in
        // mid-bar carries the figure on: a second chord at tick 960 enters at pattern entry 4. The
        // remainder keeps the index valid for chords of any size above zero.
        const int index = kPattern[(static_cast<int>(bar_offset / kEighth) + i) % 8] %
                          static_cast<int>(notes.size());
        out.push_back({span.start + static_cast<std::uint32_t>(i) * kEighth, kEighth * 3 / 2,
                       notes[static_cast<std::size_t>(index)],
                       (i == 0 ? 66 : 56) + random.Below(6)});
      }
    } else if (style == "pulse") {
      for (std::uint32_t at = 0; at < span.length; at += kQuarter) {
        const bool backbeat = ((bar_offset + at) / kQuarter) % 2 == 1;
        chord_at(at, kQuarter / 2, backbeat ? 58 : 50, 0);
      }
    } else if (style == "waltz") {
      for (std::uint32_t at = 0; at < span.length; at += kQuarter) {
        const std::uint32_t beat = (bar_offset + at) / kQuarter;
        // In three the chord leaves the first beat to the bass; in four it answers on the second
        // and fourth beats.
        const bool play = layout.beats == 3 ? beat != 0 : beat % 2 == 1;
        if (play) chord_at(at, kQuarter * 2 / 3, 54, 0);
      }
    } else if (style == "strum") {
      // Down and up strokes of a strummed guitar, in eighths within the bar.
      struct Stroke {
        int eighth;
        int length;
        bool down;
      };
      static const std::vector<Stroke> kFour = {
          {0, 2, true}, {3, 1, false}, {4, 2, true}, {6, 1, false}, {7, 1, false}};
      static const std::vector<Stroke> kThree = {
          {0, 2, true}, {2, 1, true}, {3, 1, false}, {4, 2, true}};
      for (const Stroke& stroke : layout.beats == 4 ? kFour : kThree) {
        const std::uint32_t at = static_cast<std::uint32_t>(stroke.eighth) * kEighth;
        // Strokes belong to the bar, and each span plays just those that fall inside it. With two
        // chords in a four-beat bar, the first takes eighths 0 and 3 and the second 4, 6 and 7.
        if (at < bar_offset || at >= bar_offset + span.length) continue;
        chord_at(at - bar_offset, static_cast<std::uint32_t>(stroke.length) * kEighth,
                 stroke.down ? 62 : 48, stroke.down ? 14 : 8);
      }
    }
  }
  return out;
}

// Voices its chords on its own, in a higher register than the harmony. It draws no random numbers,
// so adding or removing the pad leaves bass and drums as they were.
std::vector<Note> Pad(const TrackPlan& plan, const Layout& layout) {
  std::vector<Note> out;
  std::vector<int> voicing;
  for (const ChordSpan& span : layout.spans) {
    voicing = Voice(plan.key, span.chord, voicing, 55, 74);
    for (int note : voicing) out.push_back({span.start, span.length - 5, note, 44});
  }
  return out;
}

// ---------------------------------------------------------------- bass

int BassKey(int pitch_class) {
  // Folds a pitch class into keys 40 to 51: class 4 gives 40, class 11 gives 47, and classes 0 to
  // 3 go up an octave, so 0 gives 48.
  return 36 + Mod(pitch_class - 36, 12) + (Mod(pitch_class, 12) < 4 ? 12 : 0);
}

std::vector<Note> Bass(const TrackPlan& plan, const Layout& layout, MusicRandom& random) {
  std::vector<Note> out;
  const std::string& style = plan.bass.style;
  for (std::size_t s = 0; s < layout.spans.size(); ++s) {
    const ChordSpan& span = layout.spans[s];
    const std::vector<int> classes = span.chord.PitchClasses(plan.key);
    const int root = BassKey(classes[0]);
    int fifth = root + Mod(classes[2] - classes[0], 12);
    // Keeps the fifth low by placing it under a high root: root 48 has its fifth at 55, which
    // becomes 43, while root 45 keeps 52. The chord must have at least three pitch classes.
    if (fifth > 52) fifth -= 12;
    const std::uint32_t bar_offset = span.start % layout.bar_ticks;
    const int bar = static_cast<int>(span.start / layout.bar_ticks);
    const bool closing =
        bar == layout.bar_count - 1 && layout.sections.back().kind == SectionKind::End;
    auto play = [&](std::uint32_t at, std::uint32_t length, int key, int velocity) {
      out.push_back({span.start + at, length, key, velocity + random.Below(6)});
    };
    if (closing || style == "root") {
      play(0, span.length - 20, root, 92);
    } else if (style == "roots") {
      for (std::uint32_t at = 0; at < span.length; at += kQuarter * 2) {
        const bool upper = ((bar_offset + at) / (kQuarter * 2)) % 2 == 1;
        play(at, std::min(kQuarter * 2, span.length - at) - 20, upper ? root + 12 : root,
             upper ? 82 : 94);
      }
      // A full bar of three beats runs the loop twice, at ticks 0 and 960. Exactly those two notes
      // are taken back and replaced by one root for the whole bar.
      if (layout.beats == 3 && span.length == layout.bar_ticks) {
        out.pop_back();
        out.pop_back();
        play(0, layout.bar_ticks - 20, root, 94);
      }
    } else if (style == "rootfifth") {
      if (layout.beats == 4) {
        for (std::uint32_t at = 0; at < span.length; at += kQuarter * 2) {
          const bool second_half = (bar_offset + at) >= kQuarter * 2;
          play(at, std::min(kQuarter * 2, span.length - at) - 20, second_half ? fifth : root, 90);
        }
      } else {
        // In three, the root and fifth alternate from bar to bar, counted from the start of the
        // piece.
        play(0, kQuarter * 2 - 20, bar % 2 == 0 ? root : fifth, 92);
      }
    } else if (style == "pulse") {
      for (std::uint32_t at = 0; at < span.length; at += kEighth) {
        // The last eighth of the bar jumps up an octave as a push into the next one.
        const bool last = bar_offset + at + kEighth == layout.bar_ticks;
        play(at, kEighth - 30, last ? root + 12 : root,
             ((bar_offset + at) / kEighth) % 2 == 0 ? 90 : 74);
      }
    } else if (style == "walk") {
      // The last chord has no successor, so its walk leads back to its own root.
      const int next_root = s + 1 < layout.spans.size()
                                ? BassKey(layout.spans[s + 1].chord.PitchClasses(plan.key)[0])
                                : root;
      const int beats = static_cast<int>(span.length / kQuarter);
      const int third = root + Mod(classes[1] - classes[0], 12);
      for (int beat = 0; beat < beats; ++beat) {
        int key = root;
        if (beat == beats - 1 && beat > 0)
          key = next_root + (next_root > root ? -1 : 1);  // lead into the next chord
        else if (beat == 1)
          key = third;
        else if (beat == 2)
          key = fifth < root ? fifth + 12 : fifth;
        play(static_cast<std::uint32_t>(beat) * kQuarter, kQuarter - 30, key, beat == 0 ? 92 : 80);
      }
    }
  }
  return out;
}

// ---------------------------------------------------------------- drums

std::vector<Note> Drums(const TrackPlan& plan, const Layout& layout, MusicRandom& random) {
  std::vector<Note> out;
  const std::string& style = plan.drums;
  if (style == "none") return out;
  const int beats = layout.beats;
  auto hit = [&](std::uint32_t tick, int key, int velocity) {
    out.push_back({tick, kEighth / 2, key, std::clamp(velocity + random.Below(9) - 4, 1, 127)});
  };
  for (const PlacedSection& section : layout.sections) {
    for (int b = 0; b < static_cast<int>(section.bars.size()); ++b) {
      const std::uint32_t bar = layout.BarStart(section.first_bar + b);
      if (section.kind == SectionKind::End) {
        hit(bar, kCrash, 96);
        hit(bar, kKick, 100);
        continue;
      }
      const bool first = b == 0 && section.kind == SectionKind::Normal;
      // The last bar of a section leads into the next. A section of one bar is both its first and
      // its fill, and gets the crash as well.
      const bool fill = b == static_cast<int>(section.bars.size()) - 1;
      if (first && style != "hand" && style != "brush") hit(bar, kCrash, 84);
      for (int beat = 0; beat < beats; ++beat) {
        const std::uint32_t at = bar + static_cast<std::uint32_t>(beat) * kQuarter;
        // A three-beat bar has no backbeat, so there "light" and "rock" put the kick on each beat
        // they play and leave out the stick or snare.
        const bool backbeat = beats == 4 ? beat % 2 == 1 : false;
        const bool last_two = beat >= beats - 2;
        if (fill && last_two && (style == "light" || style == "rock")) {
          // A tumble over the toms into the next section.
          const int toms[4] = {kHighTom, kHighTom, kMidTom, kLowTom};
          for (int e = 0; e < 2; ++e)
            hit(at + static_cast<std::uint32_t>(e) * kEighth, toms[(beat - (beats - 2)) * 2 + e],
                84);
          // The fill replaces the usual pattern of these two beats. Its four eighths run high,
          // high, mid, low.
          continue;
        }
        if (fill && beat == beats - 1 && style == "march") {
          // A roll of four sixteenths that swells from about 70 to 88 and stands in for the last
          // beat.
          for (int e = 0; e < 4; ++e)
            hit(at + static_cast<std::uint32_t>(e) * (kQuarter / 4), kSnare, 70 + 6 * e);
          continue;
        }
        if (style == "light") {
          if (!backbeat) hit(at, kKick, 84);
          if (backbeat) hit(at, kSideStick, 66);
          hit(at, kClosedHat, 56);
          hit(at + kEighth, kClosedHat, 44);
        } else if (style == "rock") {
          if (!backbeat) hit(at, kKick, 96);
          if (beat == 2) hit(at + kEighth, kKick, 80);
          if (backbeat) hit(at, kSnare, 88);
          hit(at, kClosedHat, 66);
          hit(at + kEighth, beat == beats - 1 && b % 2 == 1 ? kOpenHat : kClosedHat, 52);
        } else if (style == "march") {
          if (beat % 2 == 0) hit(at, kKick, 88);
          hit(at, kSnare, beat == 0 ? 76 : 58);
          hit(at + kEighth, kSnare, 44);
          // A softer crash marks each fourth bar inside the section; the section's first bar
          // already has the louder one.
          if (beat == 0 && b % 4 == 0 && !first) hit(at, kCrash, 60);
        } else if (style == "waltz") {
          if (beat == 0)
            hit(at, kKick, 80);
          else
            hit(at, kClosedHat, 52);
          if (beat == 1) hit(at, kTambourine, 40);
        } else if (style == "shuffle") {
          if (beat % 2 == 0) hit(at, kKick, 82);
          if (beat % 2 == 1) hit(at, kSnare, 62);
          hit(at, kClosedHat, 58);
          hit(at + kQuarter * 2 / 3, kClosedHat, 42);
        } else if (style == "hand") {
          if (beat == 0) hit(at, kLowConga, 84);
          if (beat == 1 || (beats == 3 && beat == 2)) hit(at + kEighth, kMuteConga, 66);
          if (beat >= 2 && beats == 4) hit(at, kOpenConga, 74);
          if (fill && beat == beats - 1) {
            hit(at, kHighBongo, 80);
            hit(at + kEighth, kLowBongo, 76);
          }
          hit(at, kMaracas, 44);
          hit(at + kEighth, kMaracas, 34);
        } else if (style == "brush") {
          if (beat == 0) hit(at, kKick, 60);
          if (backbeat) hit(at, kSideStick, 48);
          hit(at, kRide, 54);
          if (beat % 2 == 1) hit(at + kQuarter * 2 / 3, kRide, 40);
          if (backbeat) hit(at, kPedalHat, 40);
        }
      }
    }
  }
  return out;
}

// ---------------------------------------------------------------- assembly

// Swung eighths: the second eighth of each beat comes late, on the last
// third of the beat.
std::uint32_t Swing(std::uint32_t tick) {
  const std::uint32_t beat = tick / kQuarter * kQuarter;
  const std::uint32_t inside = tick - beat;
  if (inside < kEighth) return beat + inside * 4 / 3;
  return beat + kQuarter * 2 / 3 + (inside - kEighth) * 2 / 3;
}

// Every note ends by the end of the piece, so that a theme that loops
// comes round exactly on its bar.
void AddPart(MidiTrackBuilder& track, int channel, const std::vector<Note>& notes, bool swing,
             std::uint32_t total) {
  for (const Note& note : notes) {
    std::uint32_t start = note.start, end = std::min(note.start + note.length, total);
    if (swing) {
      start = Swing(start);
      // Both ends are swung, so neighbouring notes stay joined or parted as written. At least 20
      // ticks are kept, as the squeezed half of a beat shortens notes.
      end = std::max(Swing(end), start + 20);
    }
    if (start >= total || end <= start) continue;
    track.Note(start, end - start, channel, note.key, note.velocity);
  }
}

// Sends the channel's settings at tick 0: controller 7 is volume and 10 is pan, with 64 in the
// centre. The drum channel gets no program change, so the program passed for it is unused.
void SetUpChannel(MidiTrackBuilder& track, int channel, int program, int volume, int pan) {
  if (channel != kDrumChannel) track.Program(0, channel, program);
  track.Controller(0, channel, 7, volume);
  track.Controller(0, channel, 10, pan);
  track.Controller(0, channel, 91, 48);  // reverb
  track.Controller(0, channel, 93, 16);  // chorus
}

}  // namespace

ComposedTrack ComposeTrack(const TrackPlan& plan) {
  const Layout layout = LayOut(plan);
  MusicRandom random(plan.seed);
  const std::uint32_t total = layout.Total();
  // These two styles swing the melody, harmony and bass along with the drums. The pad is left
  // straight, as it just holds its chords.
  const bool swing = plan.drums == "shuffle" || plan.drums == "brush";

  int tonic_key = 60 + plan.key.tonic;
  if (tonic_key > 71) tonic_key -= 12;  // the melody sings above the chords

  std::vector<MidiTrackBuilder> tracks;
  MidiTrackBuilder conductor(plan.title);
  conductor.Tempo(0, plan.tempo);
  conductor.TimeSignature(0, plan.beats_per_bar, 4);
  conductor.KeySignature(0, plan.key.Sharps(), plan.key.minor);
  // The track with tempo, metre and key goes first, as is the custom in files of several tracks.
  tracks.push_back(std::move(conductor));

  MidiTrackBuilder lead("Melody");
  SetUpChannel(lead, kLeadChannel, plan.lead.program, 100, 64);
  AddPart(lead, kLeadChannel, Melody(plan, layout, tonic_key), swing, total);
  tracks.push_back(std::move(lead));

  MidiTrackBuilder harmony("Harmony");
  SetUpChannel(harmony, kHarmonyChannel, plan.harmony.program, 74, 42);
  // The calls for harmony, bass and drums draw from the same generator, so changing their order,
  // or the number of draws in one, changes the music of those that follow.
  AddPart(harmony, kHarmonyChannel, Harmony(plan, layout, random), swing, total);
  tracks.push_back(std::move(harmony));

  if (plan.pad.program >= 0) {
    MidiTrackBuilder pad("Pad");
    SetUpChannel(pad, kPadChannel, plan.pad.program, 56, 86);
    AddPart(pad, kPadChannel, Pad(plan, layout), false, total);
    tracks.push_back(std::move(pad));
  }

  MidiTrackBuilder bass("Bass");
  SetUpChannel(bass, kBassChannel, plan.bass.program, 90, 64);
  AddPart(bass, kBassChannel, Bass(plan, layout, random), swing, total);
  tracks.push_back(std::move(bass));

  const std::vector<Note> drums = Drums(plan, layout, random);
  if (!drums.empty()) {
    MidiTrackBuilder kit("Drums");
    SetUpChannel(kit, kDrumChannel, 0, 76, 64);
    AddPart(kit, kDrumChannel, drums, swing, total);
    tracks.push_back(std::move(kit));
  }

  // All tracks get the same end, so a part that falls silent early doesn't end before the others.
  for (MidiTrackBuilder& track : tracks) track.EndAt(total);
  ComposedTrack result;
  result.midi = WriteMidiFile(MidiFileOf(tracks, static_cast<int>(kQuarter)));
  std::uint32_t end = 0;
  for (const MidiTrackBuilder& track : tracks) end = std::max(end, track.EndTick());
  // Ticks become quarter notes and then seconds: 3840 ticks are 8 quarters, which at a tempo of
  // 120 last 4 seconds. The tempo must not be zero.
  result.seconds = static_cast<double>(end) / kQuarter * 60.0 / plan.tempo;
  return result;
}

}  // namespace kv::datagen
