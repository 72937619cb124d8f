#pragma once

#include <string>
#include <vector>

#include "model/world_tables/tile_tables.h"
#include "model/world_tables/zone_tables.h"
#include "util/temp_folder.h"
#include "view_fixture.h"

namespace kv::testing {

// The view fixture with a data folder of its own, the transcript on and
// the breeder's record taken as saved, so that only a change saves.
struct LoopFixture : ViewFixture {
  LoopFixture() {
    game.data = DataFolder(temp.path() / "gmdat");
    std::filesystem::create_directories(temp.path() / "gmdat" / "sdf" / "Map");
    game.transcript.on = true;
    Breeder().Name = "Tess";
    game.session.ViduzirSnapshot = Breeder();
    game.session.SessionClock = PerformanceCounter(game.platform);
  }

  // The lines handed to the script interpreter, "line @x,y".
  std::vector<std::string> Scripts() const {
    std::vector<std::string> out;
    for (const std::string& line : game.transcript.lines)
      if (line.rfind("UNRUN ", 0) == 0) out.push_back(line.substr(6));
    return out;
  }
  bool Ran(const std::string& line) const {
    for (const std::string& s : Scripts())
      if (s == line) return true;
    return false;
  }
  std::vector<std::string> Encounters() const {
    std::vector<std::string> out;
    for (const std::string& line : game.transcript.lines)
      if (line.rfind("RUNENCOUNTER", 0) == 0) out.push_back(line);
    return out;
  }
  void Hold(int key) {
    Device().Script().Parse("after frame +0: hold " + std::to_string(key) + "\n", "test");
  }
  void Release(int key) {
    Device().Script().Parse("after frame +0: release " + std::to_string(key) + "\n", "test");
  }
  void Press(int key) {
    Device().Script().Parse("after frame +0: key " + std::to_string(key) + "\n", "test");
  }
  // A key press some frames after the last one presented.
  void PressLater(int key, int frames) {
    Device().Script().Parse("after frame " + std::to_string(Device().FramesPresented() + frames) +
                                ": key " + std::to_string(key) + "\n",
                            "test");
  }
  HeadlessBackend& Device() { return static_cast<HeadlessBackend&>(*game.platform.Device); }

  TempFolder temp;
};

inline int FirstWalkableLandTile() {
  for (int t = 1; t < 2000; ++t)
    if (IsLandTile(t) && !IsWorldTileBlocked(t)) return t;
  return 0;
}
inline int FirstWaterTile() {
  for (int t = 1; t < 2000; ++t)
    if (!IsLandTile(t) && IsWorldTileBlocked(t)) return t;
  return 0;
}
inline int FirstWildZone(int slowdown = 1) {
  for (int z = 1; z <= 114; ++z)
    if (!IsNoWildlifeZone(z) && TerrainSlowdown(z) == slowdown) return z;
  return 0;
}

}  // namespace kv::testing
