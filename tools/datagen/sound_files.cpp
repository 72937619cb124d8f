/*
 * Encodes each synthesized effect as WAV at one shared sample rate, needing nothing from the
 * source folder.
 */
#include "data_parts.h"
#include "sound_effects.h"
#include "wav_file.h"

namespace kv::datagen {

void MakeSoundFiles(const SourceFolder&, OutputFolder& out) {
  for (const SoundEffect& effect : MakeSoundEffects())
    out.Write(effect.path, WriteWavFile(effect.samples, kSoundRate));
}

}  // namespace kv::datagen
