#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace kv {

struct SdlBackendOptions {
  // A window instead of the full-screen desktop: for development, asked for
  // with KV_WINDOWED=1.
  bool windowed = false;
  // A file of scripted input (see input_script.h), named by KV_INPUT_SCRIPT,
  // delivered on top of the real keyboard and mouse.
  std::string input_script_path;

  static SdlBackendOptions FromEnvironment();
};

// The game's window over SDL: one window "Kibbix Viduzir" showing the 640 x 480
// back buffer scaled to fit, keyboard and mouse mapped to the classic codes.
// Starts SDL's video and event subsystems; a GameError when they cannot start.
// With SDL's dummy video driver it runs without a display.
std::unique_ptr<Backend> MakeSdlBackend(const SdlBackendOptions& options);

}  // namespace kv
