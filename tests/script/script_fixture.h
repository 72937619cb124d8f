#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "script/command_runner.h"
#include "shell/front_end_fixture.h"
#include "ui/game.h"

namespace kv::testing {

// A game started as the program starts, with the interpreter installed, a
// script folder of its own, the transcript on and career slot 1 in play.
// Every wait is answered, frame by frame: by the next queued key, else by
// Enter. The key is put straight into LastKey, so none is left over for the
// next wait when one ends.
struct ScriptFixture : FrontEndFixture {
  ScriptFixture() {
    namespace fs = std::filesystem;
    // The scripts and characters are copies: tests add their own.
    for (const char* folder : {"esc", "npc", "sfx"}) {
      fs::remove(Gmdat() / folder);
      fs::copy(fs::path(KV_DATA_DIR) / folder, Gmdat() / folder, fs::copy_options::recursive);
    }
    // Sounds a test script plays to mark how far it ran.
    for (const char* mark : kSoundMarks)
      fs::copy_file(Gmdat() / "sfx" / "msc" / "page.dat",
                    Gmdat() / "sfx" / "msc" / (std::string(mark) + ".dat"));
    game.transcript.on = true;
    game.model.CurrentSlot = 1;
    Breeder().Name = "Ada";
    Breeder().Portrait = 2;
    Breeder().MapName = "Testtown";
    device.SetFrameHook([this](HeadlessBackend&) {
      const int key = keys.empty() ? vk::kEnter : keys.front();
      if (!keys.empty()) keys.pop_front();
      game.platform.Input.LastKey = key;
    });
  }
  ~ScriptFixture() { device.SetFrameHook(nullptr); }

  ViduzirRecord& Breeder() { return game.model.Careers[1]; }

  void Script(const std::string& relative, const std::string& text) const {
    WriteText("esc/" + relative, text);
  }

  // The transcript lines that start with the prefix, without it.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : game.transcript.lines)
      if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    return out;
  }
  // Whether a character's speech held the words.
  bool Said(const std::string& words) const {
    for (const std::string& line : Lines("SPEECH "))
      if (line.find(words) != std::string::npos) return true;
    return false;
  }
  // The marks a fixture script left: its "INFO <mark>" lines, one-word
  // message boxes that the fixture's Enter closes (the game's own messages
  // have more words).
  // Scripts that mark with "SOUND <mark>" instead (a sound of kSoundMarks)
  // leave the messages alone: then only those sounds are the marks.
  std::vector<std::string> Marks() const {
    std::vector<std::string> sounds;
    for (const std::string& line : Lines("SOUND gmdat\\sfx\\msc\\"))
      for (const char* mark : kSoundMarks)
        if (line == std::string(mark) + ".dat") sounds.push_back(mark);
    if (!sounds.empty()) return sounds;
    std::vector<std::string> out;
    for (const std::string& line : Lines("MESSAGE "))
      if (line.find(' ') == std::string::npos) out.push_back(line);
    return out;
  }
  static constexpr const char* kSoundMarks[] = {
      "after", "skipped", "skipped too", "next", "again", "one", "two", "aboard", "a", "b", "c"};

  void Run(const std::string& line, int x = 3, int y = 4) { RunScriptCommand(game, line, x, y); }

  std::deque<int> keys;
};

using Marks = std::vector<std::string>;

template <typename Call>
GameError ErrorOf(Call call) {
  try {
    call();
  } catch (const GameError& error) {
    return error;
  }
  ADD_FAILURE() << "no error";
  return GameError(Failure::Platform, "none");
}

}  // namespace kv::testing
