#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input_script.h"
#include "platform/virtual_keys.h"
#include "screens/inventory.h"
#include "screens/screens_fixture.h"
#include "util/concat.h"

namespace kv::testing {

// The script lines are noted in the transcript between the dialogs' own
// notes; "SCRIPT itm\X" asks to be used up for the names given, and
// "REMOVEITEM X" takes the last unit, as the interpreter does.
struct ItemScreensFixture : ScreensFixture {
  ItemScreensFixture() {
    game.transcript.on = true;
    game.seams.run_script_command = [this](Game& g, const std::string& line, int x, int y) {
      g.transcript.Add("SEAM " + line + " @" + std::to_string(x) + "," + std::to_string(y));
      for (const std::string& name : self_removing)
        if (line == "SCRIPT itm\\" + name) g.session.RemoveSelfRequest = true;
      Act(line);
    };
  }

  // Keys one after another, a few frames apart, from the next frame on.
  void Keys(const std::vector<int>& keys, int first = 2) {
    int n = first;
    for (const int k : keys) {
      Key(n, k);
      n += 4;
    }
  }
  // Runs the item list screen: Enter on its first entry, the amount typed
  // when given, then the keys, and Escape to close it.
  void RunOnFirstEntry(void (*screen)(Game&, bool), const std::string& typed,
                       const std::vector<int>& keys) {
    Key(2, vk::kEnter);
    int n = 8;
    if (!typed.empty()) {
      Type(n, typed);
      n += static_cast<int>(typed.size()) + 2;
      Key(n, vk::kEnter);
      n += 4;
    }
    Keys(keys, n);
    Key(n + 4 * static_cast<int>(keys.size()) + 4, vk::kEscape);
    screen(game, false);
  }
  void Hold(int n, int key, bool down) {
    InputEvent e;
    e.kind = down ? InputEvent::Kind::KeyHold : InputEvent::Kind::KeyRelease;
    e.key = key;
    Script().Add(Frames() + n, e);
  }
  void Open(const std::string& list) {
    Breeder().InventoryList = list;
    ShowInventory(game, false);
  }
  // The transcript without its sounds.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const std::string& l : game.transcript.lines)
      if (l.rfind("SOUND", 0) != 0) out.push_back(l);
    return out;
  }
  // The frame presented n frames from now, saved for people to look at.
  void Shot(int n, const std::string& name) {
    InputScript::Entry e;
    e.after_frame = Frames() + n;
    e.action = InputScript::Action::kShot;
    e.shot_path = std::string(KV_TEST_OUTPUT_DIR) + "/screens/" + name + ".png";
    Script().Add(e);
  }
  bool MenuOpened() const {
    for (const std::string& l : game.transcript.lines)
      if (l.rfind("MENU ITEM", 0) == 0) return true;
    return false;
  }

  // What the interpreter does with the lines that change the lists and coins.
  void Act(const std::string& line) {
    std::string& list = Breeder().InventoryList;
    const auto after = [&](const char* verb) -> std::string {
      const std::string v = std::string(verb) + " ";
      return line.rfind(v, 0) == 0 ? line.substr(v.size()) : std::string();
    };
    if (const std::string name = after("REMOVEITEM"); !name.empty()) {
      const std::size_t at = list.rfind("|" + name + "|");
      if (at != std::string::npos) list.erase(at + 1, name.size() + 1);
    }
    if (const std::string name = after("ADDITEM"); !name.empty())
      list = "|" + name + (list.empty() ? "|" : list);
    if (const std::string args = after("ADDITEMS"); !args.empty()) {
      const std::size_t comma = args.find(',');
      for (int i = std::stoi(args.substr(comma + 1)); i > 0; --i)
        list = Concat({"|", std::string_view(args).substr(0, comma), list.empty() ? "|" : list});
    }
    if (const std::string name = after("STASHITEM"); !name.empty()) {
      std::string& chest = Breeder().ChestList;
      chest += (chest.empty() ? "|" : "") + name + "|";
    }
    if (const std::string amount = after("ADDCASH"); !amount.empty())
      Breeder().Coins += std::stoi(amount);
  }

  std::vector<std::string> self_removing;
};

}  // namespace kv::testing
