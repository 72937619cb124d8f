/*
 * Synthesises the sound effects of moves from layered waves and noise instead of recordings. Each
 * function sets up a SoundSketch at kSoundRate, adds its layers with their own start, length,
 * pitch and filters, and renders them at a chosen level. The numbered families take an intensity n
 * that changes both the layers and the level. MakeMoveSounds calls them all and pairs each result
 * with its file name. Noise seeds are fixed numbers or follow from n or the loop index, so each
 * run asks for the same noise.
 */
#include "move_sounds.h"

#include <string>

#include "synth.h"

namespace kv::datagen {
namespace {

using Samples = std::vector<float>;

// Intensity 1 to 4: the numbered sounds grow in body as well as in level.
double Level(int n) {
  // Gives 0.55, 0.68, 0.81 and 0.94 for n from 1 to 4, which stays below full level.
  return 0.55 + 0.13 * (n - 1);
}

// A blow: a crack of noise over a falling thump, heavier with n.
Samples HeavierHit(int n) {
  SoundSketch sketch(kSoundRate);
  // The crack gets longer and duller together: 0.09 s below 1300 Hz at n = 2, but 0.13 s below 800
  // Hz at n = 4.
  sketch.Add({.wave = Wave::Noise,
              .length = 0.05 + 0.02 * n,
              .from_hz = 22050,
              .volume = 0.6,
              .attack = 0.001,
              .decay = 2,
              .lowpass_hz = 1800.0 - 250 * n,
              .seed = static_cast<unsigned>(100 + n)});
  // The thump starts lower and lasts longer with n, from 140 Hz over 0.2 s at n = 2 to 110 Hz over
  // 0.3 s at n = 4, and slides to 45 Hz in either case.
  sketch.Add({.wave = Wave::Sine,
              .length = 0.1 + 0.05 * n,
              .from_hz = 170.0 - 15 * n,
              .to_hz = 45,
              .volume = 0.8,
              .attack = 0.001,
              .decay = 1.6 - 0.2 * n});
  // Only the two heaviest hits get a low rumble behind the blow, 0.12 s at n = 3 and 0.24 s at n =
  // 4. At n = 2 the length formula would give zero.
  if (n >= 3)
    sketch.Add({.wave = Wave::Noise,
                .start = 0.03,
                .length = 0.12 * (n - 2),
                .from_hz = 22050,
                .volume = 0.4,
                .decay = 1.2,
                .lowpass_hz = 500,
                .seed = static_cast<unsigned>(110 + n)});
  return sketch.Render(Level(n));
}

// Teeth closing: n + 1 quick clacks over a grinding buzz.
Samples Gnash(int n) {
  SoundSketch sketch(kSoundRate);
  // Both ends are included, so n = 4 gives five clacks, starting at 0, 0.07, 0.14, 0.21 and 0.28
  // s. The loop index goes into the seed to keep them from being copies of one another.
  for (int i = 0; i <= n; ++i)
    sketch.Add({.wave = Wave::Noise,
                .start = i * 0.07,
                .length = 0.025,
                .from_hz = 22050,
                .volume = 0.7,
                .attack = 0.001,
                .decay = 3,
                .highpass_hz = 1500,
                .seed = static_cast<unsigned>(120 + i)});
  // The buzz grows by the same 0.07 s per step as the row of clacks, so it outlasts the last clack
  // by 0.055 s at every intensity.
  sketch.Add({.wave = Wave::Saw,
              .length = 0.08 + 0.07 * n,
              .from_hz = 90,
              .to_hz = 70,
              .volume = 0.45,
              .decay = 0.8,
              .tremolo_hz = 40,
              .tremolo_depth = 0.7,
              .lowpass_hz = 900});
  return sketch.Render(Level(n));
}

// A lash through the air ending in a crack that grows with n.
Samples Whip(int n) {
  SoundSketch sketch(kSoundRate);
  // The swish swells for 0.12 of its 0.18 s and is the same for every n.
  sketch.Add({.wave = Wave::Noise,
              .length = 0.18,
              .from_hz = 22050,
              .volume = 0.35,
              .attack = 0.12,
              .decay = 0,
              .highpass_hz = 800,
              .seed = 130});
  // Starts 0.01 s before the swish ends, so no gap opens between lash and crack. Volume climbs
  // from 0.62 to 0.98 and length from 0.05 to 0.11 s.
  sketch.Add({.wave = Wave::Noise,
              .start = 0.17,
              .length = 0.03 + 0.02 * n,
              .from_hz = 22050,
              .volume = 0.5 + 0.12 * n,
              .attack = 0.001,
              .decay = 2.5,
              .seed = static_cast<unsigned>(131 + n)});
  // A falling tone under the crack gives it some pitch. It starts at the same moment, so a change
  // to one start time needs the other changed too.
  sketch.Add({.wave = Wave::Triangle,
              .start = 0.17,
              .length = 0.04 + 0.02 * n,
              .from_hz = 1800,
              .to_hz = 500,
              .volume = 0.3,
              .decay = 2});
  return sketch.Render(Level(n));
}

// Pincers or beak closing: bright metallic clicks, more and deeper with n.
Samples Snip(int n) {
  SoundSketch sketch(kSoundRate);
  // The division is in whole numbers: n = 1 and 2 give two clicks, n = 3 and 4 give three. Pitch
  // drops with n and again with each click, from 2350 Hz for the first at n = 1 to 1300 Hz for the
  // last at n = 4. From n = 3 a click is longer than the 0.09 s spacing, so neighbours overlap.
  for (int i = 0; i < 1 + (n + 1) / 2; ++i)
    sketch.Add({.wave = Wave::Triangle,
                .start = i * 0.09,
                .length = 0.05 + 0.015 * n,
                .from_hz = 2600.0 - 250 * n - 150 * i,
                .volume = 0.6,
                .attack = 0.001,
                .decay = 3,
                .fm_ratio = 2.7,
                .fm_index = 0.3});
  // One bright tick for the whole sound, not one per click, which sharpens the first closing.
  sketch.Add({.wave = Wave::Noise,
              .length = 0.02 + 0.01 * n,
              .from_hz = 22050,
              .volume = 0.5,
              .attack = 0.001,
              .decay = 2,
              .highpass_hz = 3000,
              .seed = 140});
  return sketch.Render(Level(n));
}

// An explosion in three layers: a long muffled roar, a sine sinking from 90 to 28 Hz for the
// weight, and a fluttering hiss above 4000 Hz for debris. Its render level of 0.98 is the highest
// in this set.
Samples Detonate() {
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 1.3,
            .from_hz = 22050,
            .volume = 0.9,
            .attack = 0.002,
            .decay = 2.2,
            .lowpass_hz = 1200,
            .seed = 150})
      .Add({.wave = Wave::Sine,
            .length = 1.0,
            .from_hz = 90,
            .to_hz = 28,
            .volume = 0.9,
            .attack = 0.002,
            .decay = 1.5})
      .Add({.wave = Wave::Noise,
            .start = 0.05,
            .length = 0.5,
            .from_hz = 22050,
            .volume = 0.3,
            .decay = 1,
            .tremolo_hz = 23,
            .tremolo_depth = 0.9,
            .highpass_hz = 4000,
            .seed = 151})
      .Render(0.98);
}

// A short burst of flame with crackles: the landing of a fire attack.
Samples Fire2() {
  SoundSketch sketch(kSoundRate);
  sketch.Add({.wave = Wave::Noise,
              .length = 0.35,
              .from_hz = 22050,
              .volume = 0.6,
              .attack = 0.01,
              .decay = 1.5,
              .lowpass_hz = 2500,
              .seed = 160});
  // Five crackles spaced 0.055 s apart, the last ending at 0.252 s, so all of them fall inside the
  // 0.35 s burst.
  for (int i = 0; i < 5; ++i)
    sketch.Add({.wave = Wave::Noise,
                .start = 0.02 + i * 0.055,
                .length = 0.012,
                .from_hz = 22050,
                .volume = 0.55,
                .attack = 0.001,
                .decay = 2,
                .highpass_hz = 3000,
                .seed = static_cast<unsigned>(161 + i)});
  return sketch.Render(0.85);
}

// A field rising: a glassy chord that swells upward.
Samples ForceFieldUp() {
  SoundSketch sketch(kSoundRate);
  // The three pitches stand close to 4:5:6, a major chord. Each one doubles over the sound, so the
  // chord climbs an octave without changing its shape.
  for (const double hz : {330.0, 415.0, 495.0})
    sketch.Add({.wave = Wave::Sine,
                .length = 0.8,
                .from_hz = hz,
                .to_hz = hz * 2,
                .volume = 0.35,
                .attack = 0.3,
                .release = 0.25,
                .decay = 0,
                .vibrato_hz = 7,
                .vibrato_depth = 0.015});
  return sketch.Render(0.8);
}

// A clean knock and a rising whistle: a blow that sends the target flying.
Samples HomeRun() {
  // The whistle enters at 0.07 s while the 0.08 s knock is still fading, which joins the two into
  // one event.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Triangle,
            .length = 0.08,
            .from_hz = 900,
            .to_hz = 600,
            .volume = 0.8,
            .attack = 0.001,
            .decay = 2,
            .fm_ratio = 1.5,
            .fm_index = 0.5})
      .Add({.wave = Wave::Sine,
            .start = 0.07,
            .length = 0.6,
            .from_hz = 700,
            .to_hz = 2200,
            .volume = 0.4,
            .attack = 0.02,
            .decay = 0.7})
      .Render(0.9);
}

// A tone sliding up from 200 to 520 Hz over soft, muffled noise. The 18 Hz tremolo makes about
// four pulses in 0.22 s, which gives the slide its wobble.
Samples Lick() {
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Sine,
            .length = 0.22,
            .from_hz = 200,
            .to_hz = 520,
            .volume = 0.6,
            .attack = 0.02,
            .decay = 1,
            .tremolo_hz = 18,
            .tremolo_depth = 0.4})
      .Add({.wave = Wave::Noise,
            .length = 0.2,
            .from_hz = 22050,
            .volume = 0.3,
            .attack = 0.03,
            .decay = 1,
            .lowpass_hz = 1200,
            .seed = 170})
      .Render(0.7);
}

// Air and nothing else: a blow that finds no one.
Samples Miss() {
  // The two filters leave a band from 300 to 1400 Hz and there is no tone, so nothing suggests
  // contact. The level is also below the 0.68 of the lightest hit made here.
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.28,
            .from_hz = 22050,
            .volume = 0.6,
            .attack = 0.08,
            .decay = 1.5,
            .lowpass_hz = 1400,
            .highpass_hz = 300,
            .seed = 180})
      .Render(0.6);
}

// A short squeak rising from 1100 to 1700 Hz behind a 0.02 s click. The narrow duty of 0.2 makes
// the square wave thin and nasal, and the low-pass takes off its harshest overtones.
Samples Pinch() {
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Square,
            .length = 0.09,
            .from_hz = 1100,
            .to_hz = 1700,
            .volume = 0.5,
            .attack = 0.002,
            .decay = 1.5,
            .duty = 0.2,
            .lowpass_hz = 4000})
      .Add({.wave = Wave::Noise,
            .length = 0.02,
            .from_hz = 22050,
            .volume = 0.5,
            .attack = 0.001,
            .decay = 2,
            .highpass_hz = 2500,
            .seed = 190})
      .Render(0.75);
}

// One saw wave whose pitch triples as it goes. The 16 Hz tremolo cuts it into nearly ten pulses
// over 0.6 s, heard as turns, though their rate stays even while the pitch climbs.
Samples Spin() {
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Saw,
            .length = 0.6,
            .from_hz = 120,
            .to_hz = 360,
            .volume = 0.5,
            .attack = 0.05,
            .decay = 0.8,
            .tremolo_hz = 16,
            .tremolo_depth = 0.8,
            .lowpass_hz = 1500})
      .Render(0.75);
}

// A quick drop from 2400 to 500 Hz with a 0.015 s tick at the front, all over in 0.12 s.
Samples Spine() {
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Triangle,
            .length = 0.12,
            .from_hz = 2400,
            .to_hz = 500,
            .volume = 0.6,
            .attack = 0.001,
            .decay = 1.5})
      .Add({.wave = Wave::Noise,
            .length = 0.015,
            .from_hz = 22050,
            .volume = 0.6,
            .attack = 0.001,
            .decay = 2,
            .highpass_hz = 4000,
            .seed = 200})
      .Render(0.75);
}

// A bright crack of 0.06 s, then a rumble kept below 350 Hz that begins at 0.03 s, under the
// crack's tail. The 6 Hz tremolo rolls the rumble about seven times before it ends at 1.23 s.
Samples Thunder() {
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Noise,
            .length = 0.06,
            .from_hz = 22050,
            .volume = 0.9,
            .attack = 0.001,
            .decay = 2,
            .highpass_hz = 1500,
            .seed = 210})
      .Add({.wave = Wave::Noise,
            .start = 0.03,
            .length = 1.2,
            .from_hz = 22050,
            .volume = 0.8,
            .attack = 0.02,
            .decay = 1.3,
            .tremolo_hz = 6,
            .tremolo_depth = 0.5,
            .lowpass_hz = 350,
            .seed = 211})
      .Render(0.95);
}

// A saw wave plunging from 1600 to 90 Hz, with muffled noise that starts 0.05 s in and lasts 0.1 s
// longer than the saw, so the sound ends in a dull burst rather than on a note.
Samples Blast() {
  return SoundSketch(kSoundRate)
      .Add({.wave = Wave::Saw,
            .length = 0.35,
            .from_hz = 1600,
            .to_hz = 90,
            .volume = 0.6,
            .attack = 0.002,
            .decay = 1.2,
            .lowpass_hz = 3000})
      .Add({.wave = Wave::Noise,
            .start = 0.05,
            .length = 0.4,
            .from_hz = 22050,
            .volume = 0.5,
            .decay = 2,
            .lowpass_hz = 900,
            .seed = 220})
      .Render(0.9);
}

// A blow turned by armour: a dull metallic clank.
Samples Armour() {
  SoundSketch sketch(kSoundRate);
  // The pitches are not whole multiples of a common low note, and the modulation ratio of 1.41
  // adds more overtones that do not fit. That is what makes it clank like metal where the simple
  // ratios in ForceFieldUp sound like a chord.
  for (const double hz : {523.0, 741.0, 1187.0})
    sketch.Add({.wave = Wave::Sine,
                .length = 0.45,
                .from_hz = hz,
                .volume = 0.4,
                .attack = 0.001,
                .decay = 3,
                .fm_ratio = 1.41,
                .fm_index = 0.6});
  // A brief thud for the blow itself, gone after 0.03 s while the metal rings on for 0.45 s.
  sketch.Add({.wave = Wave::Noise,
              .length = 0.03,
              .from_hz = 22050,
              .volume = 0.6,
              .attack = 0.001,
              .decay = 2,
              .lowpass_hz = 3000,
              .seed = 230});
  return sketch.Render(0.85);
}

}  // namespace

std::vector<SoundEffect> MakeMoveSounds() {
  std::vector<SoundEffect> sounds;
  // Turns a bare name into a path with backslashes, such as sfx\mov\lick.dat, and moves the
  // samples in to spare a copy of each sound.
  const auto add = [&](const std::string& name, Samples samples) {
    sounds.push_back({"sfx\\mov\\" + name + ".dat", std::move(samples)});
  };
  // The loop adds 15 sounds, three hits and four each of the other families, and the single sounds
  // below bring the list to 27.
  for (int n = 1; n <= 4; ++n) {
    if (n > 1) add("hit" + std::to_string(n), HeavierHit(n));  // hit1 is the first set's
    add("gnash" + std::to_string(n), Gnash(n));
    add("whip" + std::to_string(n), Whip(n));
    add("snip" + std::to_string(n), Snip(n));
  }
  add("detonate", Detonate());
  add("fire2", Fire2());
  add("forcefield", ForceFieldUp());
  add("homerun", HomeRun());
  add("lick", Lick());
  add("miss", Miss());
  add("pinch", Pinch());
  add("spin", Spin());
  add("spine", Spine());
  add("thunder", Thunder());
  add("blast", Blast());
  add("armour", Armour());
  return sounds;
}

}  // namespace kv::datagen
