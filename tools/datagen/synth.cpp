/*
 * Renders a list of tones into one buffer of float samples. Render sizes the buffer for the tone
 * that ends last, RenderTone adds each tone to it in turn, and the sum is scaled to the wanted
 * peak at the end. Oscillator, filter and noise state lives inside one RenderTone call, so tones
 * don't affect each other and rendering again gives the same samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kv::datagen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct OnePole {
  // The share of the way to the input covered per sample: 1000 Hz at a rate of 22050 gives about
  // 0.25. It is 1 without a cutoff, which passes the input through.
  double coefficient = 0;
  double state = 0;
  OnePole(double cutoff_hz, int rate)
      : coefficient(cutoff_hz > 0 ? 1 - std::exp(-kTwoPi * cutoff_hz / rate) : 1) {}
  double Low(double x) { return state += coefficient * (x - state); }
};

double Envelope(const Tone& tone, double t) {
  double level = tone.attack > 0 ? std::min(1.0, t / tone.attack) : 1.0;
  // Runs from 0 at the end of the attack to 1 at the end of the tone. The lower bound avoids a
  // division by zero when the attack fills the tone.
  const double after = std::max(0.0, t - tone.attack) / std::max(1e-6, tone.length - tone.attack);
  if (tone.decay > 0) level *= std::pow(std::max(0.0, 1 - after), tone.decay);
  if (tone.release > 0) level *= std::clamp((tone.length - t) / tone.release, 0.0, 1.0);
  return level;
}

void RenderTone(const Tone& tone, int rate, std::vector<double>& mix) {
  const int first = static_cast<int>(tone.start * rate);
  const int count = static_cast<int>(tone.length * rate);
  const double to = tone.to_hz > 0 ? tone.to_hz : tone.from_hz;
  OnePole low(tone.lowpass_hz, rate), high(tone.highpass_hz, rate);
  double phase = 0, modulator_phase = 0, held_noise = 0;
  std::uint32_t noise = tone.seed * 2654435761u + 12345u;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // Equal times give equal pitch ratios: halfway from 440 to 880 this is 622 Hz. Both pitches
    // must be above 0.
    double hz = tone.from_hz * std::pow(to / tone.from_hz, t / tone.length);
    if (tone.vibrato_depth > 0)
      hz *= 1 + tone.vibrato_depth * std::sin(kTwoPi * tone.vibrato_hz * t);
    if (tone.fm_index > 0) {
      modulator_phase += tone.fm_ratio * hz / rate;
      hz *= 1 + tone.fm_index * std::sin(kTwoPi * modulator_phase);
    }
    const double previous_phase = phase;
    phase += hz / rate;
    // Using floor keeps the phase in 0..1 even when an fm_index above 1 makes hz negative.
    phase -= std::floor(phase);
    double value = 0;
    switch (tone.wave) {
      case Wave::Sine:
        value = std::sin(kTwoPi * phase);
        break;
      case Wave::Triangle:
        value = 4 * std::abs(phase - 0.5) - 1;
        break;
      case Wave::Square:
        value = phase < tone.duty ? 0.8 : -0.8;
        break;
      case Wave::Saw:
        value = 2 * phase - 1;
        break;
      case Wave::Noise:
        // Noise held for one cycle of the pitch: a rough, pitched hiss that
        // the glide can sweep, white at the top of the range.
        if (phase < previous_phase || hz >= rate / 2.0) {
          noise = noise * 1664525u + 1013904223u;
          held_noise = static_cast<double>(noise >> 8) / (1u << 24) * 2 - 1;
        }
        value = held_noise;
        break;
    }
    if (tone.lowpass_hz > 0) value = low.Low(value);
    // What the low-pass follows is taken away, which leaves the high part.
    if (tone.highpass_hz > 0) value -= high.Low(value);
    double level = Envelope(tone, t) * tone.volume;
    if (tone.tremolo_depth > 0)
      level *= 1 - tone.tremolo_depth * 0.5 * (1 + std::sin(kTwoPi * tone.tremolo_hz * t));
    const std::size_t at = static_cast<std::size_t>(first + i);
    if (at < mix.size()) mix[at] += value * level;
  }
}

}  // namespace

std::vector<float> SoundSketch::Render(double peak) const {
  double end = 0;
  for (const Tone& tone : tones_) end = std::max(end, tone.start + tone.length);
  // The extra sample keeps the buffer from being empty when there are no tones.
  std::vector<double> mix(static_cast<std::size_t>(std::ceil(end * rate_)) + 1, 0.0);
  for (const Tone& tone : tones_) RenderTone(tone, rate_, mix);
  // Starts just above zero so that silence isn't divided by zero.
  double loudest = 1e-9;
  for (double value : mix) loudest = std::max(loudest, std::abs(value));
  std::vector<float> samples(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i)
    samples[i] = static_cast<float>(mix[i] / loudest * peak);
  return samples;
}

}  // namespace kv::datagen
