#pragma once

#include <string_view>

#include "output_folder.h"
#include "platform/surface.h"

namespace kv::datagen {

// Writes a picture into the data folder as PNG, through the game's own PNG
// writer, so that the game reads back exactly what was drawn. Every picture
// part of the data set writes through it.
void WritePicture(OutputFolder& out, std::string_view game_path, const Surface& picture);

}  // namespace kv::datagen
