#pragma once

#include "kibbix_body_plan.h"
#include "kibbix_canvas.h"

namespace kv::datagen {

// The five pose blocks of a sprite sheet, in sheet order.
enum class Pose { Front = 0, Back = 1, Prone = 2, Withdrawn = 3, Grounded = 4 };
constexpr int kPoseCount = 5;
constexpr int kSpriteSize = 169;

// The choices that make one lineage look like itself beyond its body plan,
// shared by its three stages so that each grows from the one before.
struct FigureStyle {
  unsigned seed = 0;
  float stretch = 1;     // length of a lying body
  float head_scale = 1;  // head against body
  float leg_scale = 1;
  int ear_kind = 0;     // 0 pointed, 1 round, 2 long, 3 finned
  int pattern = 0;      // 0 none, 1 spots, 2 stripes, 3 saddle, 4 rings
  float tail_curl = 0;  // -1 down .. 1 up
  float jitter = 0;     // small differences between look-alike lineages
};

FigureStyle StyleOfLineage(int lineage);

struct FigureRequest {
  BodyPlan plan;   // the breed's plain body: its form and proportions
  BodyPlan shown;  // the body of the pose (withdrawn, prone ...): what shows
  FigureStyle style;
  int stage = 1;  // 1 to 3
  Pose pose = Pose::Front;
  // Pixels per unit of the figure's own measure; 0 to fit the stage's size.
  float scale = 0;
};

struct Figure {
  StuffImage image;  // kSpriteSize square, transparent where Stuff::None
  float scale = 0;   // the scale used
};

Figure DrawFigure(const FigureRequest& request);

// A chrysalis of the given size class 1 to 3, in a pose.
StuffImage DrawChrysalis(int size_class, Pose pose);

}  // namespace kv::datagen
