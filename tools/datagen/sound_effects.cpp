/*
 * Builds the game's sound effects in memory as pairs of file path and samples. Small recipe
 * functions layer tones and noise bursts in a SoundSketch and render them; some take a seed, pitch
 * or ground so that one recipe yields several variants. MakeSoundEffects runs them from a table,
 * adds the results of MakeMoveSounds and then two footsteps for each surface. The recipes share no
 * state, so they can be changed one at a time. Times are in seconds and pitches in hertz.
 */
#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "move_sounds.h"
#include "synth.h"

namespace kv::datagen {

namespace {

using Samples = std::vector<float>;

// ---- menus and typing: short, light, never tiring to hear a hundred times

Samples MenuMove() {
  // Named fields in these braces must keep the order in which the struct declares them, or the
  // code does not compile; those left out take their defaults. The tick itself lasts 45 ms and
  // rises by a quarter, from 1000 to 1250 Hz.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Square,
            .length = 0.045,
            .from_hz = 1000,
            .to_hz = 1250,
            .volume = 0.5,
            .attack = 0.002,
            .decay = 2,
            .duty = 0.25,
            .lowpass_hz = 5000})
      .Render(0.42);
}

Samples MenuSelect() {
  // Two notes a fifth apart, 660 and 990 Hz. The second starts at 0.07 while the first lasts until
  // 0.1, so they run together instead of sounding like two clicks.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Triangle,
            .length = 0.1,
            .from_hz = 660,
            .volume = 0.6,
            .decay = 1.5,
            .fm_ratio = 2,
            .fm_index = 0.08})
      .Add({.wave = Wave::Triangle,
            .start = 0.07,
            .length = 0.22,
            .from_hz = 990,
            .volume = 0.6,
            .decay = 2,
            .fm_ratio = 2,
            .fm_index = 0.08})
      .Render(0.7);
}

Samples MenuBack() {
  // The mirror of the select sound: it falls. The second slide begins at 520 Hz, where the first
  // one ends, so moving one pitch means moving the other.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Triangle,
            .length = 0.1,
            .from_hz = 700,
            .to_hz = 520,
            .volume = 0.6,
            .decay = 1.2})
      .Add({.wave = Wave::Triangle,
            .start = 0.06,
            .length = 0.14,
            .from_hz = 520,
            .to_hz = 330,
            .volume = 0.5,
            .decay = 1.5})
      .Render(0.55);
}

Samples MenuBlip() {
  // The short second tone lies an octave up, at twice 1760 Hz, and brightens the start before
  // dying away.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Sine,
            .length = 0.11,
            .from_hz = 1760,
            .volume = 0.7,
            .decay = 3,
            .fm_ratio = 3.5,
            .fm_index = 0.04})
      .Add({.wave = Wave::Sine, .length = 0.05, .from_hz = 3520, .volume = 0.2, .decay = 3})
      .Render(0.6);
}

// One key press: a hiss of 28 ms for the key and a shorter tone for its click. Callers vary
// click_hz and the seed together, so that successive letters need not sound identical.
Samples Typing(double click_hz, unsigned seed) {
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.028,
            .from_hz = 22050,
            .volume = 0.6,
            .attack = 0.001,
            .decay = 3,
            .lowpass_hz = 6000,
            .highpass_hz = 1500,
            .seed = seed})
      .Add({.wave = Wave::Sine,
            .length = 0.016,
            .from_hz = click_hz,
            .volume = 0.5,
            .attack = 0.001,
            .decay = 2})
      .Render(0.4);
}

// ---- general effects

Samples Speak() {
  // A single 50 ms syllable. Vibrato at 40 Hz fits just two wobbles into it, which is heard as
  // roughness rather than as a waver.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Triangle,
            .length = 0.05,
            .from_hz = 520,
            .to_hz = 580,
            .volume = 0.6,
            .attack = 0.003,
            .decay = 1.5,
            .vibrato_hz = 40,
            .vibrato_depth = 0.05})
      .Render(0.33);
}

Samples Splut() {
  // Falling noise gives the wet part and a tone dropping from 260 to 70 Hz the weight. Two paths
  // in the table use this recipe, so a change here alters both.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.2,
            .from_hz = 3000,
            .to_hz = 400,
            .volume = 0.6,
            .decay = 2,
            .lowpass_hz = 2500,
            .seed = 7})
      .Add({.wave = Wave::Sine,
            .length = 0.18,
            .from_hz = 260,
            .to_hz = 70,
            .volume = 0.7,
            .decay = 1.5})
      .Render(0.8);
}

Samples NoWay() {
  // Two low buzzes, the second about a minor third below the first, with 10 ms of silence between
  // them to keep them apart.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Square,
            .length = 0.12,
            .from_hz = 220,
            .volume = 0.5,
            .decay = 0.5,
            .lowpass_hz = 1800})
      .Add({.wave = Wave::Square,
            .start = 0.13,
            .length = 0.22,
            .from_hz = 185,
            .volume = 0.5,
            .decay = 0.8,
            .lowpass_hz = 1800})
      .Render(0.6);
}

// Alternates high and low notes, starting high. A note fills 90% of its slot, leaving a short gap
// before the next. With each at 0.1 and count 4, the notes start at 0, 0.1, 0.2 and 0.3 and the
// last ends at 0.39. A count of zero adds nothing.
Samples Warning(double high_hz, double low_hz, double each, int count) {
  SoundSketch sketch(kSoundRate);
  for (int i = 0; i < count; ++i)
    sketch.Add({.wave = Wave::Triangle,
                .start = i * each,
                .length = each * 0.9,
                .from_hz = i % 2 == 0 ? high_hz : low_hz,
                .volume = 0.6,
                .decay = 0,
                .fm_ratio = 1,
                .fm_index = 0.05});
  return sketch.Render(0.65);
}

Samples Growl() {
  // The voice throbs at 23 Hz and the breath at 19 Hz. As the two rates differ, their pulses keep
  // drifting apart and the growl does not settle into an even buzz.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Saw,
            .length = 0.95,
            .from_hz = 95,
            .to_hz = 72,
            .volume = 0.7,
            .attack = 0.08,
            .release = 0.2,
            .decay = 0.6,
            .tremolo_hz = 23,
            .tremolo_depth = 0.6,
            .fm_ratio = 0.5,
            .fm_index = 0.12,
            .lowpass_hz = 900})
      .Add({.wave = Wave::Noise,
            .length = 0.95,
            .from_hz = 600,
            .volume = 0.35,
            .attack = 0.1,
            .release = 0.2,
            .decay = 0.6,
            .tremolo_hz = 19,
            .tremolo_depth = 0.7,
            .lowpass_hz = 500,
            .seed = 11})
      .Render(0.9);
}

Samples Howl() {
  // A rise from 320 to 620 Hz, then a longer fall to 420 Hz. The first half has no release and the
  // second no attack, and the second starts exactly where the first stops, so the two join as one
  // cry. A new length for the rise therefore needs the same new start for the fall. The quiet
  // triangles follow an octave above and must keep to double the main pitches.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Sine,
            .length = 0.5,
            .from_hz = 320,
            .to_hz = 620,
            .volume = 0.7,
            .attack = 0.08,
            .release = 0,
            .decay = 0,
            .vibrato_hz = 5.5,
            .vibrato_depth = 0.015})
      .Add({.wave = Wave::Sine,
            .start = 0.5,
            .length = 0.85,
            .from_hz = 620,
            .to_hz = 420,
            .volume = 0.7,
            .attack = 0.0,
            .release = 0.3,
            .decay = 0.8,
            .vibrato_hz = 5.5,
            .vibrato_depth = 0.025})
      .Add({.wave = Wave::Triangle,
            .length = 0.5,
            .from_hz = 640,
            .to_hz = 1240,
            .volume = 0.15,
            .attack = 0.1,
            .release = 0,
            .decay = 0})
      .Add({.wave = Wave::Triangle,
            .start = 0.5,
            .length = 0.85,
            .from_hz = 1240,
            .to_hz = 840,
            .volume = 0.15,
            .attack = 0.0,
            .release = 0.3,
            .decay = 0.8})
      .Render(0.8);
}

Samples Fanfare() {
  SoundSketch sketch(kSoundRate);
  // A C major chord, C5 to C6, played first as a run and then held.
  const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i)
    sketch.Add({.wave = Wave::Square,
                .start = i * 0.09,
                .length = 0.1,
                .from_hz = notes[i],
                .volume = 0.4,
                .decay = 0.5,
                .duty = 0.3,
                .lowpass_hz = 3500});
  // The chord comes in at 0.36, one step of 0.09 after the fourth note began. Its notes are
  // quieter than those of the run because four sound at once: 4 * 0.25 adds up to 1.
  for (double hz : {523.25, 659.25, 783.99, 1046.5})
    sketch.Add({.wave = Wave::Square,
                .start = 0.36,
                .length = 0.6,
                .from_hz = hz,
                .volume = 0.25,
                .release = 0.2,
                .decay = 0.7,
                .vibrato_hz = 6,
                .vibrato_depth = 0.006,
                .duty = 0.3,
                .lowpass_hz = 3000});
  return sketch.Render(0.8);
}

Samples Boom() {
  // Noise sweeping down to 60 Hz carries the blast, and a tone sinking an octave from 70 to 35 Hz
  // carries the rumble. The noise outlasts the tone by 0.2 s.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 1.0,
            .from_hz = 400,
            .to_hz = 60,
            .volume = 0.8,
            .attack = 0.002,
            .decay = 2.5,
            .lowpass_hz = 600,
            .seed = 3})
      .Add({.wave = Wave::Sine,
            .length = 0.8,
            .from_hz = 70,
            .to_hz = 35,
            .volume = 0.8,
            .attack = 0.002,
            .decay = 2})
      .Render(0.95);
}

Samples Page() {
  // Noise held between 2000 and 7000 Hz gives the rustle of paper. The tremolo flutters about six
  // times in the 0.18 s, and the slow attack avoids a click at the start.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.18,
            .from_hz = 22050,
            .volume = 0.6,
            .attack = 0.05,
            .decay = 1,
            .tremolo_hz = 35,
            .tremolo_depth = 0.5,
            .lowpass_hz = 7000,
            .highpass_hz = 2000,
            .seed = 5})
      .Render(0.4);
}

Samples Till() {
  // A mechanical clack, a 10 ms pause, then the bell. The modulator ratio of 2.76 is not a whole
  // number, so its overtones fall outside the harmonic series, as in struck metal.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.04,
            .from_hz = 22050,
            .volume = 0.5,
            .decay = 2,
            .highpass_hz = 1000,
            .seed = 9})
      .Add({.wave = Wave::Sine,
            .start = 0.05,
            .length = 0.7,
            .from_hz = 2093,
            .volume = 0.6,
            .attack = 0.001,
            .decay = 3,
            .fm_ratio = 2.76,
            .fm_index = 0.02})
      .Render(0.7);
}

Samples Coins() {
  SoundSketch sketch(kSoundRate);
  // Start time and pitch of each ping. The uneven gaps of 0.07, 0.08 and 0.06 keep the coins from
  // sounding mechanical, and the last begins before the first has ended.
  const double pings[4][2] = {{0.0, 2637}, {0.07, 3136}, {0.15, 2794}, {0.21, 3322}};
  for (const auto& ping : pings)
    sketch.Add({.wave = Wave::Sine,
                .start = ping[0],
                .length = 0.25,
                .from_hz = ping[1],
                .volume = 0.5,
                .attack = 0.001,
                .decay = 3,
                .fm_ratio = 2.4,
                .fm_index = 0.03});
  return sketch.Render(0.6);
}

Samples HeeSquee() {
  // Up from 700 to 1500 Hz, a 10 ms break, then down from the same 1500 Hz, so that the two
  // squeaks belong to one voice.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Square,
            .length = 0.15,
            .from_hz = 700,
            .to_hz = 1500,
            .volume = 0.45,
            .decay = 0.3,
            .vibrato_hz = 12,
            .vibrato_depth = 0.03,
            .duty = 0.35,
            .lowpass_hz = 4000})
      .Add({.wave = Wave::Square,
            .start = 0.16,
            .length = 0.22,
            .from_hz = 1500,
            .to_hz = 1050,
            .volume = 0.45,
            .decay = 1,
            .vibrato_hz = 12,
            .vibrato_depth = 0.03,
            .duty = 0.35,
            .lowpass_hz = 4000})
      .Render(0.6);
}

Samples Steps() {
  SoundSketch sketch(kSoundRate);
  for (int i = 0; i < 3; ++i) {
    // The seed changes with the step, 20 to 22, so the three scuffs are not copies of one another.
    sketch.Add({.wave = Wave::Noise,
                .start = i * 0.3,
                .length = 0.07,
                .from_hz = 22050,
                .volume = 0.5,
                .attack = 0.002,
                .decay = 2,
                .lowpass_hz = 700,
                .seed = static_cast<unsigned>(20 + i)});
    // Shares its start with the scuff above; the two must move together to be heard as one step.
    sketch.Add({.wave = Wave::Sine,
                .start = i * 0.3,
                .length = 0.09,
                .from_hz = 120,
                .to_hz = 60,
                .volume = 0.6,
                .attack = 0.002,
                .decay = 2});
  }
  return sketch.Render(0.6);
}

// One footfall: a burst of noise coloured by the ground and a soft thump;
// the second foot is a little lower and rougher, so a walk alternates.
struct GroundSound {
  double lowpass_hz;  // bright for stone and metal, dull for grass and snow
  // The pitch at which the thump starts; it falls to 60% of this.
  double thump_hz;
  double noise_volume;
  // Duration of the noise burst alone; the thump keeps its own fixed 0.06 s.
  double length;
};

Samples Footstep(const GroundSound& g, int foot) {
  // Foot 1 plays the ground as listed, and the other foot takes 0.8 of both frequencies. On stone,
  // foot 2 gets a lowpass of 3360 instead of 4200 Hz and a thump from 88 down to 52.8 Hz.
  const double shift = foot == 1 ? 1.0 : 0.8;
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = g.length,
            .from_hz = 22050,
            .volume = g.noise_volume,
            .attack = 0.002,
            .decay = 2,
            .lowpass_hz = g.lowpass_hz * shift,
            .seed = static_cast<unsigned>(40 + foot)})
      .Add({.wave = Wave::Sine,
            .length = 0.06,
            .from_hz = g.thump_hz * shift,
            .to_hz = g.thump_hz * shift * 0.6,
            .volume = 0.35,
            .attack = 0.002,
            .decay = 2})
      .Render(g.length + 0.05);
}

Samples Door() {
  // A creak, then the door falling shut. The creak is a low saw chopped 30 times a second; it ends
  // at 0.45, and the noise and tone of the thud start together at 0.48. Delay one and the other
  // must follow.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Saw,
            .length = 0.45,
            .from_hz = 140,
            .to_hz = 185,
            .volume = 0.4,
            .attack = 0.05,
            .release = 0.05,
            .decay = 0,
            .tremolo_hz = 30,
            .tremolo_depth = 0.8,
            .lowpass_hz = 1500})
      .Add({.wave = Wave::Noise,
            .start = 0.48,
            .length = 0.25,
            .from_hz = 22050,
            .volume = 0.6,
            .attack = 0.002,
            .decay = 3,
            .lowpass_hz = 300,
            .seed = 13})
      .Add({.wave = Wave::Sine,
            .start = 0.48,
            .length = 0.25,
            .from_hz = 80,
            .to_hz = 45,
            .volume = 0.7,
            .attack = 0.002,
            .decay = 2})
      .Render(0.8);
}

// Layers twelve voices with scattered pitch and timing: rising noise for cheers, or falling low
// saws with breath noise for boos. Cheers also get three whistles. The seed varies the crowd, so
// different seeds give different recordings.
Samples Crowd(bool cheering, unsigned seed) {
  SoundSketch sketch(kSoundRate);
  for (unsigned i = 0; i < 12; ++i) {
    // The large multipliers scatter neighbouring voices without a random generator. For seed 1 the
    // first voice has mix 7919, hence spread 0.919 and start 2 * 0.02 = 0.04; the second has
    // 112648, hence 0.648 and 0.08. The arithmetic is unsigned, so a huge seed would wrap and stay
    // well defined.
    const unsigned mix = seed * 7919u + i * 104729u;
    const double spread = (mix % 1000) / 1000.0;
    const double start = (mix % 7) * 0.02;
    if (cheering) {
      // Subtracting the start from the length makes the voices end together at 1.4 s however late
      // they come in, so the crowd fades as one. The end pitch is higher than the first by 100 to
      // 200 Hz, which gives a cheer its lift.
      sketch.Add({.wave = Wave::Noise,
                  .start = start,
                  .length = 1.4 - start,
                  .from_hz = 600 + 900 * spread,
                  .to_hz = 700 + 1000 * spread,
                  .volume = 0.3,
                  .attack = 0.25,
                  .release = 0.5,
                  .decay = 0,
                  .tremolo_hz = 5 + 4 * spread,
                  .tremolo_depth = 0.5,
                  .lowpass_hz = 2500,
                  .highpass_hz = 300,
                  .seed = mix});
    } else {
      // Booing sinks instead: a voice loses 20 to 30 Hz over its length.
      sketch.Add({.wave = Wave::Saw,
                  .start = start,
                  .length = 1.3 - start,
                  .from_hz = 110 + 40 * spread,
                  .to_hz = 90 + 30 * spread,
                  .volume = 0.15,
                  .attack = 0.2,
                  .release = 0.4,
                  .decay = 0,
                  .tremolo_hz = 4 + 2 * spread,
                  .tremolo_depth = 0.4,
                  .lowpass_hz = 700});
      // Breath for the same voice, using the same start and spread so that it stays joined to the
      // saw above.
      sketch.Add({.wave = Wave::Noise,
                  .start = start,
                  .length = 1.3 - start,
                  .from_hz = 250 + 150 * spread,
                  .volume = 0.2,
                  .attack = 0.2,
                  .release = 0.4,
                  .decay = 0,
                  .lowpass_hz = 900,
                  .seed = mix});
    }
  }
  // With seed 1 the whistles start at 0.25, 0.55 and 0.85 s, from 2000, 2200 and 2400 Hz. The
  // starting pitch cannot exceed 2400, so they rise to 2600 whatever the seed, and they finish
  // before the crowd does.
  if (cheering)
    for (unsigned i = 0; i < 3; ++i)  // a few whistles over the crowd
      sketch.Add({.wave = Wave::Sine,
                  .start = 0.2 + 0.3 * i + 0.05 * (seed % 3),
                  .length = 0.35,
                  .from_hz = 1800 + 200.0 * ((seed + i) % 4),
                  .to_hz = 2600,
                  .volume = 0.12,
                  .attack = 0.05,
                  .decay = 0.5});
  return sketch.Render(0.7);
}

// Joins the sound's tail onto its head so that it loops without a click:
// the last `fade` seconds are mixed into the first ones and cut off.
Samples Looped(Samples samples, double fade, double peak) {
  const std::size_t overlap = static_cast<std::size_t>(fade * kSoundRate);
  const std::size_t kept = samples.size() - overlap;
  for (std::size_t i = 0; i < overlap; ++i) {
    const double t = static_cast<double>(i) / overlap;  // equal power: noise keeps its level
    // At i = 0 the result is purely the tail's first sample, the one that followed the last sample
    // kept, so the jump from end to start continues the original sound. Halfway, both parts count
    // 0.707, whose squares add up to 1. By the end of the fade the head plays almost alone.
    samples[i] =
        static_cast<float>(samples[i] * std::sqrt(t) + samples[kept + i] * std::sqrt(1 - t));
  }
  samples.resize(kept);
  // Measured after the mixing, since overlapping head and tail can change the peak. The tiny
  // starting value prevents a division by zero when the sound is silent.
  float loudest = 1e-9f;
  for (float value : samples) loudest = std::max(loudest, std::abs(value));
  for (float& value : samples) value = static_cast<float>(value / loudest * peak);
  return samples;
}

// The crowd arena's murmur under a match: many voices talking at once, a
// steady bed of hiss, now and then a call from the stands. Loops.
Samples CrowdMurmur() {
  // The steady layers run for kLength + kFade, 6.5 s, because Looped folds the last 0.5 s back
  // into the beginning and leaves 6 s.
  constexpr double kLength = 6.0, kFade = 0.5;
  SoundSketch sketch(kSoundRate);
  for (unsigned i = 0; i < 16; ++i) {
    // The same scattering as for a crowd of seed 1, so the voices differ but the result is fixed.
    const unsigned mix = 7919u + i * 104729u;
    const double spread = (mix % 1000) / 1000.0;
    // Attack, release and decay are zero because the sound has to be at full level at both ends; a
    // fade there would be heard as a dip at every turn of the loop. The tremolo of the first voice
    // is 2.5 + 4 * 31 / 100.0 = 3.74 Hz.
    sketch.Add({.wave = Wave::Noise,  // a voice's hiss, rising and falling by syllables
                .length = kLength + kFade,
                .from_hz = 500 + 1100 * spread,
                .volume = 0.12,
                .attack = 0,
                .release = 0,
                .decay = 0,
                .tremolo_hz = 2.5 + 4 * ((mix / 7) % 100) / 100.0,
                .tremolo_depth = 0.7,
                .lowpass_hz = 1800,
                .highpass_hz = 250,
                .seed = mix});
    // Takes its tremolo from mix / 11 rather than mix / 7, so hiss and voice swell at different
    // moments.
    sketch.Add({.wave = Wave::Saw,  // and its voiced sound, low and muffled
                .length = kLength + kFade,
                .from_hz = 100 + 140 * spread,
                .volume = 0.05,
                .attack = 0,
                .release = 0,
                .decay = 0,
                .vibrato_hz = 1.5 + 2 * spread,
                .vibrato_depth = 0.06,
                .tremolo_hz = 3 + 3 * ((mix / 11) % 100) / 100.0,
                .tremolo_depth = 0.8,
                .lowpass_hz = 600});
  }
  // Calls begin at 0.6, 2.0, 3.4 and 4.8 s and the last ends at 5.3. That keeps them clear of the
  // first half second and of everything after 6 s, so no call gets blended across the joint.
  for (unsigned i = 0; i < 4; ++i)  // calls from the stands
    sketch.Add({.wave = Wave::Saw,
                .start = 0.6 + 1.4 * i,
                .length = 0.5,
                .from_hz = 220 + 40.0 * i,
                .to_hz = 300 + 30.0 * i,
                .volume = 0.06,
                .attack = 0.08,
                .release = 0.15,
                .decay = 0.5,
                .vibrato_hz = 5,
                .vibrato_depth = 0.02,
                .lowpass_hz = 1200});
  return Looped(sketch.Render(1.0), kFade, 0.5);
}

Samples BreakArmour() {
  // A crack of noise over a ringing plate. The ratio of 1.41 with a strong index of 0.5 spreads
  // harsh, unrelated overtones, where the till's bell uses a mere 0.02.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.06,
            .from_hz = 22050,
            .volume = 0.7,
            .attack = 0.001,
            .decay = 2,
            .seed = 17})
      .Add({.wave = Wave::Sine,
            .length = 0.45,
            .from_hz = 1200,
            .volume = 0.6,
            .attack = 0.001,
            .decay = 4,
            .fm_ratio = 1.41,
            .fm_index = 0.5})
      .Render(0.85);
}

Samples Burrow() {
  // Dull noise pulsing 14 times a second, about eight scoops of earth in 0.6 s.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.6,
            .from_hz = 1500,
            .volume = 0.7,
            .attack = 0.02,
            .decay = 0.8,
            .tremolo_hz = 14,
            .tremolo_depth = 0.8,
            .lowpass_hz = 800,
            .seed = 19})
      .Render(0.7);
}

Samples Fire() {
  SoundSketch sketch(kSoundRate);
  sketch.Add({.wave = Wave::Noise,
              .length = 0.6,
              .from_hz = 2000,
              .to_hz = 1200,
              .volume = 0.6,
              .attack = 0.1,
              .decay = 1.2,
              .lowpass_hz = 3500,
              .seed = 23});
  // Crackles over the roar, spaced 0.083 s apart. The last one starts at 0.495 and is over by
  // 0.51, inside the 0.6 s of the roar; more of them would need a longer roar.
  for (int i = 0; i < 6; ++i)
    sketch.Add({.wave = Wave::Noise,
                .start = 0.08 + i * 0.083,
                .length = 0.015,
                .from_hz = 22050,
                .volume = 0.5,
                .attack = 0.001,
                .decay = 2,
                .highpass_hz = 2000,
                .seed = static_cast<unsigned>(30 + i)});
  return sketch.Render(0.8);
}

Samples ForceField() {
  // Two saws climb an octave slightly out of tune. They beat at the difference of their pitches, 3
  // Hz at the start and 6 Hz at the end, which makes the hum throb faster as it rises. Tuning them
  // alike would lose this.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Saw,
            .length = 0.7,
            .from_hz = 110,
            .to_hz = 220,
            .volume = 0.4,
            .attack = 0.1,
            .release = 0.2,
            .decay = 0,
            .lowpass_hz = 1200})
      .Add({.wave = Wave::Saw,
            .length = 0.7,
            .from_hz = 113,
            .to_hz = 226,
            .volume = 0.4,
            .attack = 0.1,
            .release = 0.2,
            .decay = 0,
            .lowpass_hz = 1200})
      .Add({.wave = Wave::Sine,
            .length = 0.7,
            .from_hz = 880,
            .volume = 0.15,
            .attack = 0.2,
            .release = 0.2,
            .decay = 0,
            .vibrato_hz = 9,
            .vibrato_depth = 0.02})
      .Render(0.7);
}

Samples Grip() {
  // A falling buzz chopped at 30 Hz, which gives seven or eight tugs in its quarter second.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Square,
            .length = 0.25,
            .from_hz = 160,
            .to_hz = 120,
            .volume = 0.5,
            .attack = 0.01,
            .decay = 0.8,
            .tremolo_hz = 30,
            .tremolo_depth = 0.6,
            .lowpass_hz = 800})
      .Render(0.7);
}

Samples HitSound() {
  // The noise is the slap and the falling tone the body of the blow; the tone lasts twice as long,
  // so the hit ends on its weight.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.06,
            .from_hz = 22050,
            .volume = 0.6,
            .attack = 0.001,
            .decay = 2,
            .lowpass_hz = 1500,
            .seed = 29})
      .Add({.wave = Wave::Sine,
            .length = 0.12,
            .from_hz = 150,
            .to_hz = 50,
            .volume = 0.8,
            .attack = 0.001,
            .decay = 1.5})
      .Render(0.95);
}

Samples Scratch() {
  // Tremolo at 40 Hz breaks the hiss into about ten rasps; without it this would be close to the
  // slash.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.25,
            .from_hz = 5000,
            .to_hz = 3000,
            .volume = 0.6,
            .attack = 0.01,
            .decay = 1,
            .tremolo_hz = 40,
            .tremolo_depth = 0.6,
            .highpass_hz = 1500,
            .seed = 31})
      .Render(0.7);
}

Samples Slash() {
  // One smooth sweep from 11000 down to 2500 Hz, with no tremolo, so it passes as a single stroke.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.18,
            .from_hz = 11000,
            .to_hz = 2500,
            .volume = 0.7,
            .attack = 0.01,
            .decay = 2,
            .highpass_hz = 1200,
            .seed = 37})
      .Render(0.8);
}

Samples Attack() {
  // Rising noise with a slow attack of 0.08 s: the rush builds up instead of striking at once as
  // the hit does.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.3,
            .from_hz = 800,
            .to_hz = 4000,
            .volume = 0.7,
            .attack = 0.08,
            .decay = 1.5,
            .lowpass_hz = 3000,
            .seed = 41})
      .Render(0.75);
}

Samples Bite() {
  SoundSketch sketch(kSoundRate);
  // Two snaps of the jaws. The tone of the first ends at 0.08 and the second starts at 0.09, and
  // that short silence separates the bites.
  for (int i = 0; i < 2; ++i) {
    sketch.Add({.wave = Wave::Noise,
                .start = i * 0.09,
                .length = 0.035,
                .from_hz = 22050,
                .volume = 0.7,
                .attack = 0.001,
                .decay = 2,
                .highpass_hz = 800,
                .seed = static_cast<unsigned>(43 + i)});
    sketch.Add({.wave = Wave::Sine,
                .start = i * 0.09,
                .length = 0.08,
                .from_hz = 180,
                .to_hz = 60,
                .volume = 0.6,
                .attack = 0.001,
                .decay = 2});
  }
  return sketch.Render(0.9);
}

Samples Stars() {
  SoundSketch sketch(kSoundRate);
  // The order is deliberately uneven to the ear: the fourth ping dips to 2349 Hz before the last
  // two climb. Pings last 0.3 s at steps of 0.08, so up to four ring together.
  const double pings[6] = {2093, 2637, 3136, 2349, 3520, 4186};
  for (int i = 0; i < 6; ++i)
    sketch.Add({.wave = Wave::Sine,
                .start = i * 0.08,
                .length = 0.3,
                .from_hz = pings[i],
                .volume = 0.5,
                .attack = 0.002,
                .decay = 3,
                .fm_ratio = 3,
                .fm_index = 0.02});
  return sketch.Render(0.6);
}

Samples Withdraw() {
  // A slide down two octaves, closed by a click. The click starts at 0.28, just before the slide
  // ends at 0.3, so no gap is heard between them.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Triangle,
            .length = 0.3,
            .from_hz = 800,
            .to_hz = 200,
            .volume = 0.6,
            .attack = 0.005,
            .decay = 1})
      .Add({.wave = Wave::Noise,
            .start = 0.28,
            .length = 0.03,
            .from_hz = 22050,
            .volume = 0.5,
            .attack = 0.001,
            .decay = 2,
            .lowpass_hz = 2000,
            .seed = 47})
      .Render(0.6);
}

// Pairs a path with the function that makes its sound. The path is a bare pointer, so it must
// refer to text that outlives the recipe, as the string literals in the table do.
struct Recipe {
  const char* path;
  std::function<Samples()> make;
};

}  // namespace

// Returns the finished list in a fixed order: the table, the move sounds, then the footsteps.
// Nothing is written to disk here; a path merely names where its samples belong.
std::vector<SoundEffect> MakeSoundEffects() {
  // Listing a recipe does not run it; the loop further down calls make once per entry. Recipes
  // with parameters are wrapped in lambdas that fix their arguments, and the seeds are what set
  // the cheers apart.
  const std::vector<Recipe> recipes = {
      {"sfx\\mnu\\move.dat", MenuMove},
      {"sfx\\mnu\\select.dat", MenuSelect},
      {"sfx\\mnu\\back.dat", MenuBack},
      {"sfx\\mnu\\blip.dat", MenuBlip},
      {"sfx\\mnu\\write1.dat", [] { return Typing(1800, 1); }},
      {"sfx\\mnu\\write2.dat", [] { return Typing(2150, 2); }},
      {"sfx\\mnu\\write3.dat", [] { return Typing(1550, 3); }},
      {"sfx\\msc\\speak.dat", Speak},
      {"sfx\\msc\\splut.dat", Splut},
      {"sfx\\msc\\noway.dat", NoWay},
      {"sfx\\msc\\warn.dat", [] { return Warning(880, 660, 0.1, 4); }},
      {"sfx\\msc\\Growl.dat", Growl},
      {"sfx\\msc\\howl.dat", Howl},
      {"sfx\\msc\\fanfare.dat", Fanfare},
      {"sfx\\msc\\boom.dat", Boom},
      {"sfx\\msc\\page.dat", Page},
      {"sfx\\msc\\till.dat", Till},
      {"sfx\\msc\\coins.dat", Coins},
      {"sfx\\msc\\heesquee.dat", HeeSquee},
      {"sfx\\msc\\steps.dat", Steps},
      {"sfx\\msc\\door.dat", Door},
      {"sfx\\msc\\cheer1.dat", [] { return Crowd(true, 1); }},
      {"sfx\\msc\\cheer2.dat", [] { return Crowd(true, 2); }},
      {"sfx\\msc\\cheer3.dat", [] { return Crowd(true, 3); }},
      {"sfx\\msc\\boo1.dat", [] { return Crowd(false, 4); }},
      {"sfx\\amb\\1.dat", CrowdMurmur},
      {"sfx\\mov\\attack.dat", Attack},
      {"sfx\\mov\\bite.dat", Bite},
      {"sfx\\mov\\breakarmour.dat", BreakArmour},
      {"sfx\\mov\\burrow.dat", Burrow},
      {"sfx\\mov\\fire.dat", Fire},
      {"sfx\\mov\\forcefield2.dat", ForceField},
      {"sfx\\mov\\grip.dat", Grip},
      {"sfx\\mov\\hit1.dat", HitSound},
      {"sfx\\mov\\scratch.dat", Scratch},
      {"sfx\\mov\\slash.dat", Slash},
      {"sfx\\mov\\splut.dat", Splut},
      {"sfx\\mov\\stars.dat", Stars},
      {"sfx\\mov\\warn.dat", [] { return Warning(1200, 900, 0.07, 6); }},
      {"sfx\\mov\\withdraw.dat", Withdraw},
  };
  // Footsteps: "sfx\stp\<surface><foot>.dat", and "<foot>.dat" for the
  // walkable tiles without a surface.
  struct Surface {
    // Becomes part of the file name, so its spelling has to match what looks the sound up.
    const char* name;
    GroundSound ground;
  };
  const std::vector<Surface> surfaces = {
      {"Wood", {2500, 140, 0.45, 0.07}}, {"Grass", {900, 90, 0.35, 0.09}},
      {"Carpet", {600, 80, 0.25, 0.06}}, {"CarpetStone", {1800, 100, 0.35, 0.07}},
      {"Stone", {4200, 110, 0.5, 0.05}}, {"Metal", {6500, 320, 0.45, 0.09}},
      {"Dirt", {1200, 85, 0.4, 0.08}},   {"Snow", {700, 70, 0.45, 0.12}},
      {"Sand", {1500, 75, 0.45, 0.1}},   {"Water", {3000, 200, 0.5, 0.14}},
      {"Swamp", {500, 60, 0.5, 0.14}},   {"", {1600, 100, 0.4, 0.07}},
  };
  std::vector<SoundEffect> effects;
  // Leaves the move sounds out of the count, as their number is not known yet; the vector simply
  // grows if they do not fit.
  effects.reserve(recipes.size() + 2 * surfaces.size());
  for (const Recipe& recipe : recipes) effects.push_back({recipe.path, recipe.make()});
  // The loop keeps the returned list alive until it ends, so its elements can be moved out instead
  // of copying their samples.
  for (SoundEffect& sound : MakeMoveSounds()) effects.push_back(std::move(sound));
  // Twelve surfaces with two feet each give 24 files: Wood becomes Wood1.dat and Wood2.dat, and
  // the empty name gives 1.dat and 2.dat. The foot number also goes to Footstep, which makes the
  // second one lower.
  for (const Surface& surface : surfaces)
    for (int foot = 1; foot <= 2; ++foot)
      effects.push_back({std::string("sfx\\stp\\") + surface.name + std::to_string(foot) + ".dat",
                         Footstep(surface.ground, foot)});
  return effects;
}

}  // namespace kv::datagen
