#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/headless_backend.h"
#include "ui/game.h"
#include "util/temp_folder.h"

namespace kv::testing {

// The headless device, answering every wait with Enter as it shows a frame.
class AnsweringBackend : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  std::function<void()> on_present;
  void Present(const Surface& frame) override {
    HeadlessBackend::Present(frame);
    if (on_present) on_present();
  }
};

// A game started as the program starts, on a data folder of its own (the
// built pictures, sounds and texts, and empty script, character and
// saved-file folders), with the interpreter and its default services
// installed and a frame budget that turns a script that never ends into a
// failure.
struct ScriptRunEnvironment {
  ScriptRunEnvironment();
  std::filesystem::path Gmdat() const { return temp.path() / "gmdat"; }
  // For the next input: the whole budget again, the same dice, a fresh
  // breeder, town and session, and emptied saved-file and character folders.
  void Reset();

  TempFolder temp;
  AnsweringBackend* device = nullptr;
  std::unique_ptr<Game> game;
};

// Each check answers "" when the property holds (the input ends normally or
// with the script error, GameError), else what broke; crashes and undefined
// behaviour are the sanitizers' to catch.

// The line parser: trimming, splitting, PopToken, the argument readers and
// the placeholder expander on the bytes as one line.
std::string CheckLineParser(ScriptRunEnvironment& env, std::span<const std::uint8_t> bytes);
// The bytes as a script file run by "SCRIPT Fuzz" for career slot 1.
std::string CheckScriptFile(ScriptRunEnvironment& env, std::span<const std::uint8_t> bytes);

}  // namespace kv::testing
