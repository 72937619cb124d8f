#pragma once

// A headless game for the arena's drawing: a backdrop of one colour, a
// sprite sheet whose poses are each a colour of their own (so a probe tells
// which pose stands where), the transcript on to hear the sounds, and every
// presented frame counted with the sounds that came before it.
#include <cstddef>
#include <string>
#include <vector>

#include "match/match_fixture.h"
#include "ui/kibbix_sprite.h"
#include "ui/picture_data_folder.h"
#include "ui/ui_fixture.h"

namespace kv::testing {

inline constexpr Colour kBackdrop = Rgb(20, 40, 60);
inline constexpr Colour kFrontPose = Rgb(0, 0, 200);
inline constexpr Colour kBackPose = Rgb(0, 200, 0);
inline constexpr Colour kPronePose = Rgb(200, 200, 0);
inline constexpr Colour kWithdrawnPose = Rgb(0, 200, 200);
inline constexpr Colour kGroundedPose = Rgb(200, 0, 200);

struct ArenaFixture : UiFixture {
  ArenaFixture() {
    Surface sheet(kSheetColumnWidth, kSheetPoseHeight * 5, 0);
    const Colour poses[] = {kFrontPose, kBackPose, kPronePose, kWithdrawnPose, kGroundedPose};
    for (int block = 0; block < 5; ++block)
      FillRect(sheet, {0, kSheetPoseHeight * block, sheet.width(), kSpriteSize}, poses[block],
               pen::kCopy);  // the masks stay black: the kibbix covers its whole cell
    folder.Save("pxl/kib/Default/1.dat", sheet);
    game.data = folder.Data();
    game.pictures.BackingPic = Surface(640, 480, kBackdrop);
    game.transcript.on = true;
    device.SetFrameHook([this](HeadlessBackend&) {
      presents.push_back(game.transcript.lines.size());
      if (keep_frames) frames.push_back(device.LastFrame());
    });
  }
  ~ArenaFixture() { device.SetFrameHook({}); }

  int Presented() const { return static_cast<int>(presents.size()); }
  // The drawn frame (1 and up) during which each sound of the path started.
  std::vector<int> FramesOf(const std::string& sound_path) const {
    std::vector<int> at;
    const std::vector<std::string>& lines = game.transcript.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] != "SOUND " + sound_path) continue;
      int frame = 1;
      for (std::size_t mark : presents) frame += mark <= i ? 1 : 0;
      at.push_back(frame);
    }
    return at;
  }
  std::vector<std::string> Sounds() const {
    std::vector<std::string> heard;
    for (const std::string& line : game.transcript.lines)
      if (line.starts_with("SOUND ")) heard.push_back(line.substr(6));
    return heard;
  }
  const Surface& Gfx() const { return game.platform.GFXPage; }

  PictureDataFolder folder;
  MatchArena arena;
  std::vector<std::size_t> presents;  // transcript length at each presented frame
  bool keep_frames = false;
  std::vector<Surface> frames;
};

inline std::string MoveSound(const std::string& name) {
  return "gmdat\\sfx\\mov\\" + name + ".dat";
}
inline const std::string kBoomSound = "gmdat\\sfx\\msc\\boom.dat";

}  // namespace kv::testing
