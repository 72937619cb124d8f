#pragma once

#include <string>

#include "platform/audio_system.h"

namespace kv {

struct Game;
class DataFolder;
class RecordingAudioBackend;

// --- Sound effects -----------------------------------------------------------
// Paths are the game's own, "gmdat\sfx\" + folder + "\" + name + ".dat".

// Plays a sound effect: by default once, centred, on the next of the 28
// round-robin channels; a channel of 1 to 28 takes that one and leaves the
// round robin alone; a dedicated channel outside 1 to 13 is channel 1.
void PlaySound(Game& game, const std::string& path, const SoundOptions& options = {});
// Stops (or, with pause, pauses for ResumeSounds) one channel if it is playing.
void StopSound(Game& game, int channel, bool dedicated, bool pause);
void StopAllSounds(Game& game, bool normal, bool dedicated, bool pause);
// Plays again, from where they were paused, the channels a pause left marked.
void ResumeSounds(Game& game, bool normal, bool dedicated);
bool IsSoundPlaying(Game& game, int channel, bool dedicated);
bool IsSoundLooping(Game& game, int channel, bool dedicated);

// --- Music -------------------------------------------------------------------
// Tracks are "gmdat\thm\" + number + ".dat", standard MIDI files.

// Stops the current track and plays this one from its start; a track played
// with MusicRepeat::kLoop is restarted by MusicLoopTimer_Timer each time it
// ends.
void PlayMusic(Game& game, const std::string& path, MusicRepeat repeat);
void StopMusic(Game& game);
void PauseMusic(Game& game);
void ResumeMusic(Game& game);
// Settings 0 to 100; the master volume is setting x 42 - 3000 hundredths of a decibel.
void SetMusicVolume(Game& game, int setting);
// Steps the volume setting from `from` toward `to` by `step` every 0.05 s;
// when the steps end at 0 or below, stops the music and after 0.1 s sets the
// volume `restore` (0: `from`) for the next track. A step of 0 goes to the
// target in one step, and a target below 0 is taken as 0, so every fade ends.
void FadeMusic(Game& game, int from, int to, int step, int restore);
// Fades the music from the volume setting down to silence in steps of 5 and
// sets the volume back for the next track: every screen and script verb that
// changes the music does this first.
void FadeOutMusic(Game& game);
// Whether the current track is still sounding, by the game's own music clock.
bool IsMusicPlaying(Game& game);
// The 200 ms music-loop timer's tick: restarts a looping track that has ended.
void MusicLoopTimer_Timer(Game& game);

// --- Wiring ------------------------------------------------------------------

// Sets the platform's audio hooks: starting the devices opens the sound
// device the platform's system makes (SDL2_mixer beside the SDL window, a
// RecordingAudioBackend on the headless device's virtual clock),
// minimising and restoring pause and resume the sounds and music, and the
// music-loop timer restarts looping tracks. Sound files are read from `data`.
void ConnectAudio(Game& game, const DataFolder& data);

// The headless run's record of every sound and music call, or nullptr when
// the sound goes to a real device.
RecordingAudioBackend* RecordedAudio(Game& game);

}  // namespace kv
