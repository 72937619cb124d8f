#pragma once

namespace kv::datagen {

// Smooth value noise in 0..1, the same for the same seed on every run.
float ValueNoise(float x, float y, unsigned seed);
// Several octaves of it (clouds, grass, wood grain), in 0..1.
float FractalNoise(float x, float y, int octaves, unsigned seed);
// A repeatable hash of a whole-number position, in 0..1.
float Hash01(int x, int y, unsigned seed);

}  // namespace kv::datagen
