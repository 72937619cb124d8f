#pragma once

#include <vector>

namespace kv::datagen {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One voice of a sound effect. Times are in seconds, pitches in hertz.
struct Tone {
  Wave wave = Wave::Sine;
  double start = 0;
  double length = 0.1;
  double from_hz = 440;  // the pitch glides exponentially from here...
  double to_hz = 0;      // ...to here over the tone (0: no glide)
  double volume = 0.5;
  double attack = 0.004;
  double release = 0.02;
  double decay = 1;  // shape after the attack: (1 - t)^decay, 0 for a flat hold
  double vibrato_hz = 0, vibrato_depth = 0;  // depth as a fraction of the pitch
  double tremolo_hz = 0, tremolo_depth = 0;  // depth 0..1
  double duty = 0.5;                         // of the square wave
  double fm_ratio = 0, fm_index = 0;         // a sine modulator, for bells and growls
  double lowpass_hz = 0, highpass_hz = 0;    // one-pole filters, 0 for none
  unsigned seed = 1;                         // noise is the same on every run
};

// Mixes tones into samples, scaled so the loudest point is at `peak`.
class SoundSketch {
 public:
  explicit SoundSketch(int sample_rate = 22050) : rate_(sample_rate) {}

  SoundSketch& Add(const Tone& tone) {
    tones_.push_back(tone);
    return *this;
  }

  int rate() const { return rate_; }
  std::vector<float> Render(double peak = 0.85) const;

 private:
  int rate_;
  std::vector<Tone> tones_;
};

}  // namespace kv::datagen
