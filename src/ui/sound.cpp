#include "ui/sound.h"

#include "ui/game.h"

namespace kv {

// Stand-in until the sound layer is wired in: plays nothing.
void PlaySound(Game&, const std::string&, const SoundOptions&) {}

}  // namespace kv
