#pragma once

#include "platform/rect.h"
#include "platform/surface.h"

namespace kv {

struct Game;
struct KibbixRecord;

// The arena view: the top-left 320 x 169 pixels of the backdrop (BackingPic)
// shown at (10, 50) of the back buffer, the two fighters inside it and its
// frame around it.
inline constexpr Rect kArenaView{10, 50, 320, 169};
inline constexpr Colour kPanelFill = Rgb(252, 240, 180);
inline constexpr Colour kPanelBorder = Rgb(170, 0, 0);
// Every staging and animation frame lasts this long, measured from the
// previous frame's start.
inline constexpr float kArenaFrameTime = 0.03f;

// The target stands to the upper right, seen from the front.
inline constexpr int kTargetX = 150;
inline constexpr int kTargetY = 50;
// The actor stands in the lower left corner, seen from behind: at rest a
// 159 x 159 block whose bottom edge lies on the arena's bottom edge.
struct ActorPlace {
  int x = 10;
  int y = 60;
  int clip_bottom = 10;
  int clip_left = 10;
};

// Copies the backdrop into the arena view, erasing the previous frame.
void DrawArenaBackdrop(Game& game);
// The arena's frame, border only.
void DrawArenaFrame(Game& game);

// An empty record (no breed) draws nothing.
// The target as its record shows it (pose, overlays, colours) at (x, y),
// front view; clip_right cuts it at the arena's right edge as it slides in.
void DrawArenaTarget(Game& game, const KibbixRecord& target, int x, int y, int clip_right = 0);
// The actor from behind at its place, with the overlays of its own state
// and no pose of its own: the back view is its only pose.
void DrawArenaActor(Game& game, const KibbixRecord& actor, const ActorPlace& place = {});

// Whether the actor shows from behind at all: not while it is burrowed,
// prone, invisible, withdrawn or tucked up. An empty record (no breed) never
// shows.
bool ActorShows(const KibbixRecord& actor);
// Whether the target shows by its own state: not while it is burrowed or
// invisible (the action may hide it further).
bool TargetShows(const KibbixRecord& target);

// The frame's end: the arena's frame, then the frame presented and the rest
// of kArenaFrameTime waited out (no early end on Enter).
void EndArenaFrame(Game& game);

}  // namespace kv
