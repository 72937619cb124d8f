#pragma once

namespace kv::datagen {

// Scatters the bits of a seed: the figures and their colours draw every
// choice of a breed from its number through it, so a breed looks the same
// on every run.
inline unsigned KibbixHash(unsigned x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

}  // namespace kv::datagen
