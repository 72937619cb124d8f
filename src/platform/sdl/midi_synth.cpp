#include "platform/sdl/midi_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <mutex>

namespace kv {

struct MidiSynth::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  bool ready = false;

  // Held by the game's thread while it changes the player and by the
  // device's thread while it renders: a player must not go while it plays.
  std::mutex lock;
  fluid_player_t* player = nullptr;
  bool paused = false;

  void DropPlayer() {
    if (player == nullptr) return;
    fluid_player_stop(player);
    delete_fluid_player(player);
    player = nullptr;
    fluid_synth_all_sounds_off(synth, -1);
  }

  void RenderStereo(float* interleaved, int frames, int channels) {
    fluid_synth_write_float(synth, frames, interleaved, 0, channels, interleaved, 1, channels);
  }

  // A device of one channel, or of more than two, takes the music a block
  // at a time through a stereo buffer of our own.
  void RenderThroughBlocks(float* interleaved, int frames, int channels) {
    constexpr int kBlockFrames = 256;
    std::array<float, 2 * kBlockFrames> block{};
    for (int done = 0; done < frames; done += kBlockFrames) {
      const int count = std::min(kBlockFrames, frames - done);
      RenderStereo(block.data(), count, 2);
      float* out = interleaved + static_cast<std::ptrdiff_t>(done) * channels;
      for (int i = 0; i < count; ++i, out += channels) {
        const float left = block[2 * i];
        const float right = block[2 * i + 1];
        if (channels == 1) {
          out[0] = 0.5F * (left + right);
        } else {
          out[0] = left;
          out[1] = right;
        }
      }
    }
  }
};

MidiSynth::MidiSynth(const MidiSynthOptions& options) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  std::error_code error;
  if (!std::filesystem::is_regular_file(options.soundfont, error)) return;
  m.settings = new_fluid_settings();
  if (m.settings == nullptr) return;
  fluid_settings_setnum(m.settings, "synth.sample-rate", options.sample_rate);
  // Pinning 6 MB of samples in memory needs a privilege a player rarely has,
  // and only warns without it.
  fluid_settings_setint(m.settings, "synth.lock-memory", 0);
  m.synth = new_fluid_synth(m.settings);
  if (m.synth == nullptr) return;
  m.ready = fluid_synth_sfload(m.synth, options.soundfont.c_str(), 1) != FLUID_FAILED;
}

MidiSynth::~MidiSynth() {
  Impl& m = *impl_;
  if (m.synth != nullptr) {
    m.DropPlayer();
    delete_fluid_synth(m.synth);
  }
  if (m.settings != nullptr) delete_fluid_settings(m.settings);
}

bool MidiSynth::ready() const {
  return impl_->ready;
}

bool MidiSynth::Start(const std::vector<std::uint8_t>& midi_file, bool repeat_forever) {
  Impl& m = *impl_;
  if (!m.ready) return false;
  const std::scoped_lock hold(m.lock);
  m.DropPlayer();
  m.paused = false;
  m.player = new_fluid_player(m.synth);
  if (m.player == nullptr) return false;
  // The player copies the bytes; it reads the file when it starts playing.
  if (fluid_player_add_mem(m.player, midi_file.data(), midi_file.size()) != FLUID_OK ||
      fluid_player_set_loop(m.player, repeat_forever ? -1 : 1) != FLUID_OK ||
      fluid_player_play(m.player) != FLUID_OK) {
    m.DropPlayer();
    return false;
  }
  return true;
}

void MidiSynth::Stop() {
  Impl& m = *impl_;
  if (!m.ready) return;
  const std::scoped_lock hold(m.lock);
  m.DropPlayer();
  m.paused = false;
}

void MidiSynth::SetPaused(bool paused) {
  const std::scoped_lock hold(impl_->lock);
  impl_->paused = paused && impl_->player != nullptr;
}

bool MidiSynth::has_track() const {
  const std::scoped_lock hold(impl_->lock);
  return impl_->player != nullptr;
}

bool MidiSynth::paused() const {
  const std::scoped_lock hold(impl_->lock);
  return impl_->paused;
}

void MidiSynth::SetGain(float gain) {
  if (impl_->ready) fluid_synth_set_gain(impl_->synth, gain);
}

void MidiSynth::Render(float* interleaved, int frames, int channels) {
  Impl& m = *impl_;
  const std::scoped_lock hold(m.lock);
  if (!m.ready || m.player == nullptr || m.paused) {
    std::fill_n(interleaved, static_cast<std::ptrdiff_t>(frames) * channels, 0.0F);
    return;
  }
  if (channels == 2) {
    m.RenderStereo(interleaved, frames, channels);
    return;
  }
  std::fill_n(interleaved, static_cast<std::ptrdiff_t>(frames) * channels, 0.0F);
  m.RenderThroughBlocks(interleaved, frames, channels);
}

}  // namespace kv
