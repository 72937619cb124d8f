/*
 * Paints six story pages and three small overlays for page 1, and stacks them into one strip 640
 * pixels wide. Each scene function gets a page-sized Canvas and paints it from back to front, so a
 * later call covers an earlier one and reordering calls changes what is hidden. DrawIntroPicture
 * pastes the pages from the top down, then draws page 1 three more times in other poses and crops
 * the overlays out of those. The crop boxes are tied to coordinates inside DrawEdwardRoom: moving
 * the eyes, the mouth or the pet there means moving the matching box too.
 */
#include <algorithm>
#include <cmath>

#include "paint_noise.h"
#include "scenery.h"
#include "screen_pictures.h"

namespace kv::datagen {

namespace {

// Where the story pastes its three pieces over page 1 (and where they are
// kept in the strip, from row 2880 down at column 0).
struct PieceSpot {
  // x, y, width and height form the crop box on page 1, while strip_row is the piece's top row in
  // the strip. The two are linked, because the pieces are stacked without gaps and a change of
  // height shifts the rows below it.
  int strip_row, width, height, x, y;
};
// The pieces lie in the order C, B, A: rows 2880 to 2918, 2919 to 2932 and 2933 to 2960. Their
// heights 39 + 14 + 28 make up the 81 extra rows that DrawIntroPicture adds to the strip, so a
// taller piece also needs a taller strip.
constexpr PieceSpot kPieceA{2933, 32, 28, 268, 401};  // the pet on the table opens its eyes
// The box covers columns 285 to 323 and rows 76 to 89. The open eyes span about 287 to 323 across
// and 77 to 87 down, which leaves hardly any room to move them sideways.
constexpr PieceSpot kPieceB{2919, 39, 14, 285, 76};   // Edward's eyes open
// Rows 92 to 130 start below the eyes and enclose the open mouth, which spans columns 295 to 315
// and rows 106 to 122.
constexpr PieceSpot kPieceC{2880, 69, 39, 275, 92};   // Edward's mouth open

const Rgbf kEdwardSkin = Rgbf8(236, 194, 164);
const Rgbf kEdwardSkinShade = Rgbf8(200, 150, 124);
const Rgbf kEdwardHair = Rgbf8(238, 236, 230);
const Rgbf kEdwardHairShade = Rgbf8(196, 194, 190);
const Rgbf kFaceLine = Rgbf8(90, 56, 44);

// The defaults give the resting page 1: pet asleep, eyes shut, mouth closed. DrawEdwardRoom reads
// each flag in one place and paints the rest with the same arguments in each pose, so a crop from
// one pose matches its surroundings in another.
struct EdwardPose {
  bool pet_awake = false;
  bool eyes_open = false;
  bool talking = false;
};

// Returns a paint of upright planks, each plank pixels wide. The lambda captures its settings by
// value, so it can outlive this call. It expects x from 0 up: below 0 the cast rounds towards zero
// and fmod turns negative, which would make the whole area a dark seam.
Paint WoodPlanks(Rgbf light, Rgbf dark, float plank) {
  return [=](float x, float y) {
    // With planks 46 wide, x = 100 lies in plank 2, 8 pixels past its left edge.
    const int index = static_cast<int>(x / plank);
    // Dividing x by 3 but y by 40 makes the noise change quickly across a plank and slowly along
    // it, which reads as lengthwise grain. The index shifts and reseeds the noise so that the
    // grain does not run on into the next plank.
    const float grain = FractalNoise(x / 3, y / 40 + index * 7.0f, 3, 90 + index);
    Rgbf colour = Mix(light, dark, 0.25f + 0.5f * grain + 0.15f * Hash01(index, 0, 91));
    // The first 1.6 pixels of each plank become the seam, replacing the grain colour computed
    // above.
    if (std::fmod(x, plank) < 1.6f) colour = Scale(dark, 0.7f);
    return colour;
  };
}

// ---- page 1: Edward at his table on a rainy evening.
void DrawEdwardRoom(Canvas& page, const EdwardPose& pose) {
  // The planks cover the full page, so the steps below always paint over an opaque ground.
  page.FillRect(0, 0, 640, 480, WoodPlanks(Rgbf8(112, 74, 48), Rgbf8(72, 44, 30), 46));
  // The window at the right with the rain outside.
  page.FillRect(452, 54, 612, 236, Solid(Rgbf8(60, 38, 26)));
  page.FillRect(462, 64, 602, 226, VerticalRamp(64, Rgbf8(20, 28, 54), 226, Rgbf8(46, 60, 96)));
  // The rain comes before the two window bars, which then cross over it. The bars sit on the
  // middle of the pane: 529 to 535 around column 532, and 142 to 148 around row 145.
  PaintRain(page, 462, 64, 602, 226, 90, 92, 0.7f);
  page.FillRect(529, 64, 535, 226, Solid(Rgbf8(60, 38, 26)));
  page.FillRect(462, 142, 602, 148, Solid(Rgbf8(60, 38, 26)));
  // A shelf with jars and a pot plant.
  page.FillRect(40, 290, 200, 300, Solid(Rgbf8(60, 36, 24)));
  // The jars all stand on the shelf's top at row 290; odd ones start 8 rows higher, at 254 instead
  // of 262, and so look taller.
  for (int i = 0; i < 4; ++i)
    page.FillRect(52 + i * 36.0f, 262 - (i % 2) * 8.0f, 76 + i * 36.0f, 290,
                  Solid(Mix(Rgbf8(140, 170, 150), Rgbf8(190, 140, 90), i / 3.0f)), 0.9f);
  // Warm light of the lantern on the table.
  page.Glow({440, 340}, 330, Rgbf8(255, 160, 70), 0.4f);

  // Edward: shoulders and jumper.
  const Rgbf jumper = Rgbf8(66, 110, 84);
  // The outline runs down to row 400, but the table painted later covers it from row 394, so the
  // lower edge of the jumper never shows.
  page.FillPolygon(
      SmoothCurve(
          {{214, 400}, {222, 220}, {250, 162}, {305, 146}, {360, 162}, {388, 220}, {396, 400}}),
      VerticalRamp(150, Mix(jumper, Rgbf8(255, 210, 150), 0.2f), 400, Scale(jumper, 0.7f)));
  // The knit lines fan out downwards: the first runs from column 236 to 232, the last from 366 to
  // 372.
  for (int i = 0; i < 6; ++i)
    page.StrokeLine({236.0f + i * 26, 190}, {232.0f + i * 28, 380}, 1.2f,
                    Solid(Scale(jumper, 0.8f)), 0.6f);
  // Arms resting on the table.
  page.FillEllipse({236, 372}, 44, 26, Solid(Scale(jumper, 0.85f)));
  page.FillEllipse({376, 372}, 44, 26, Solid(Scale(jumper, 0.85f)));
  // The hands reach down to row 402, so the table hides their lowest part and they seem to lie at
  // its edge.
  page.FillEllipse({262, 388}, 22, 14, Solid(kEdwardSkin));
  page.FillEllipse({352, 388}, 22, 14, Solid(kEdwardSkin));

  // Head, hair and ears.
  const Point face{305, 92};
  // The ears come before the head, whose ellipse covers their inner halves. The left ear spans
  // columns 257 to 273 and the head begins at 266.
  page.FillEllipse({face.x - 40, face.y + 4}, 8, 13, Solid(kEdwardSkinShade));
  page.FillEllipse({face.x + 40, face.y + 4}, 8, 13, Solid(kEdwardSkinShade));
  page.FillEllipse(face, 39, 50,
                   RadialRamp({face.x - 8, face.y - 16}, 60, kEdwardSkin, kEdwardSkinShade));
  page.FillEllipse({face.x - 36, face.y - 12}, 12, 22, Solid(kEdwardHair));
  page.FillEllipse({face.x + 36, face.y - 12}, 12, 22, Solid(kEdwardHair));
  page.Glow({face.x - 6, face.y - 40}, 18, Rgbf8(255, 240, 220), 0.25f);  // shiny crown
  // Brows and nose.
  page.Stroke({{280, 71}, {289, 67}, {300, 70}}, 3, Solid(kEdwardHair));
  page.Stroke({{310, 70}, {321, 67}, {330, 71}}, 3, Solid(kEdwardHair));
  page.FillEllipse({305, 96}, 7, 9, Solid(kEdwardSkinShade));
  // Eyes, asleep or awake.
  for (const float x : {294.0f, 316.0f}) {
    // Both states must stay inside the box of kPieceB, since that crop is all the story has to
    // swap one for the other. The open eye is layered as white, iris, glint and lid, each over the
    // one before.
    if (pose.eyes_open) {
      page.FillEllipse({x, 82}, 6, 4.5f, Solid(Rgbf8(255, 255, 255)));
      page.FillCircle({x + 0.5f, 82.5f}, 3, Solid(Rgbf8(50, 70, 90)));
      page.FillCircle({x - 0.5f, 81.5f}, 1, Solid(Rgbf8(255, 255, 255)));
      page.Stroke({{x - 6.5f, 80.5f}, {x, 78.5f}, {x + 6.5f, 80.5f}}, 0.9f, Solid(kFaceLine));
    } else {
      page.Stroke(SmoothCurve({{x - 6, 81}, {x, 84}, {x + 6, 81}}), 1.1f, Solid(kFaceLine));
    }
  }
  // Beard and moustache; the mouth opens under the moustache when he talks.
  page.FillPolygon(SmoothCurve({{266, 96},
                                {272, 128},
                                {290, 152},
                                {305, 160},
                                {320, 152},
                                {338, 128},
                                {344, 96},
                                {322, 112},
                                {288, 112}},
                               8, true),
                   VerticalRamp(100, kEdwardHair, 160, kEdwardHairShade));
  // The strands start 7 pixels apart and end 5 apart, so they draw together towards the tip of the
  // beard.
  for (int i = 0; i < 9; ++i)
    page.Stroke(SmoothCurve({{276.0f + i * 7, 112}, {278.0f + i * 7, 130}, {284.0f + i * 5, 150}}),
                0.8f, Solid(kEdwardHairShade), 0.7f);
  // This has to follow the beard, which would otherwise cover the mouth, and come before the
  // moustache, which covers its upper edge: the moustache reaches down to about row 109 and the
  // opening starts at 106.
  if (pose.talking) {
    page.FillEllipse({305, 114}, 10, 8, Solid(Rgbf8(90, 30, 30)));
    page.FillEllipse({305, 118}, 6, 3, Solid(Rgbf8(200, 90, 90)));
  } else {
    page.Stroke(SmoothCurve({{297, 112}, {305, 114}, {313, 112}}), 1.2f, Solid(kFaceLine));
  }
  page.FillPolygon(SmoothCurve({{284, 108},
                                {294, 101},
                                {305, 104},
                                {316, 101},
                                {326, 108},
                                {316, 109},
                                {305, 107},
                                {294, 109}},
                               6, true),
                   Solid(kEdwardHair));

  // The table, the lantern, a mug, and the pet curled up by his hands.
  page.FillRect(0, 394, 640, 480, VerticalRamp(394, Rgbf8(150, 96, 56), 480, Rgbf8(90, 56, 34)));
  page.FillRect(0, 394, 640, 398, Solid(Rgbf8(176, 120, 74)));
  const Point lantern{446, 348};
  page.Glow(lantern, 70, Rgbf8(255, 200, 110), 0.7f);
  // A dark box with a smaller bright one on top leaves the frame: 5 pixels at the sides, 6 above
  // and 8 below.
  page.FillRect(lantern.x - 20, lantern.y - 34, lantern.x + 20, lantern.y + 36,
                Solid(Rgbf8(50, 40, 34)));
  page.FillRect(lantern.x - 15, lantern.y - 28, lantern.x + 15, lantern.y + 28,
                RadialRamp(lantern, 30, Rgbf8(255, 244, 190), Rgbf8(255, 170, 70)));
  page.FillPolygon({{lantern.x - 24, lantern.y - 34},
                    {lantern.x, lantern.y - 52},
                    {lantern.x + 24, lantern.y - 34}},
                   Solid(Rgbf8(50, 40, 34)));
  page.Stroke(SmoothCurve({{lantern.x - 10, lantern.y - 52},
                           {lantern.x, lantern.y - 64},
                           {lantern.x + 10, lantern.y - 52}}),
              2, Solid(Rgbf8(50, 40, 34)));
  page.FillRect(lantern.x - 24, lantern.y + 36, lantern.x + 24, lantern.y + 44,
                Solid(Rgbf8(50, 40, 34)));
  page.FillRect(150, 382, 178, 420, Solid(Rgbf8(190, 70, 60)));
  page.Stroke({{178, 390}, {188, 394}, {188, 408}, {178, 412}}, 2.5f, Solid(Rgbf8(190, 70, 60)));
  page.FillEllipse({164, 383}, 14, 3, Solid(Rgbf8(80, 40, 30)));

  // The look is adjusted in a local variable, so these changes belong to this picture of the pet.
  // Just its eyes depend on the pose, and what they change has to lie within columns 268 to 299
  // and rows 401 to 428, the box of kPieceA.
  CreatureLook pet = CreatureNumber(1);
  pet.tail = false;
  pet.eyes_closed = !pose.pet_awake;
  pet.facing_left = true;
  PaintCreature(page, {284, 428}, 30, pet);
}

// ---- page 2: the wilds, where kibbix roam. The story's box sits at the
// top right, over quiet sky.
void DrawWilds(Canvas& page) {
  PaintSky(page, 0, 480, Rgbf8(96, 160, 226), Rgbf8(214, 236, 246));
  PaintClouds(page, 0, 20, 360, 140, Rgbf8(255, 255, 255), 0.5f, 70, 101);
  // The range starts at column -10, off the page, so that no slope begins at the visible edge.
  page.FillPolygon({{-10, 300}, {60, 150}, {120, 210}, {190, 120}, {280, 250}, {330, 300}},
                   VerticalRamp(120, Rgbf8(150, 160, 190), 300, Rgbf8(110, 130, 160)));
  // The snow cap shares the peak at 190, 120. At row 150 the slopes have spread to about columns
  // 167 and 211, so the cap's corners at 170 and 210 stay on the mountain.
  page.FillPolygon({{170, 150}, {190, 120}, {210, 150}, {196, 146}, {188, 156}},
                   Solid(Rgbf8(245, 248, 255)));
  PaintHills(page, 290, 18, 140, Solid(Rgbf8(120, 180, 110)), 102);
  for (int i = 0; i < 6; ++i)
    PaintPine(page, {30.0f + i * 28, 300.0f + (i % 2) * 6}, 50, Rgbf8(50, 110, 70));
  // The nearer hills follow the pines, so where the two overlap the trees stand behind the ridge.
  PaintHills(page, 350, 16, 110, VerticalRamp(330, Rgbf8(110, 176, 90), 480, Rgbf8(70, 140, 64)),
             103);
  PaintTree(page, {560, 352}, 120, Rgbf8(100, 70, 48), Rgbf8(70, 150, 74), 104);
  PaintGrass(page, 0, 640, 360, Rgbf8(80, 150, 70), 200, 105, 10);
  PaintGrass(page, 0, 640, 470, Rgbf8(60, 120, 54), 200, 106, 14);
  // Flowers.
  for (int i = 0; i < 40; ++i)
    page.FillCircle({Hash01(i, 1, 107) * 640, 370 + Hash01(i, 2, 107) * 100}, 2.2f,
                    Solid(i % 3 == 0   ? Rgbf8(255, 240, 120)
                          : i % 3 == 1 ? Rgbf8(255, 255, 255)
                                       : Rgbf8(240, 140, 200)));
  PaintCreature(page, {140, 420}, 80, CreatureNumber(0));
  PaintCreature(page, {290, 380}, 54, CreatureNumber(2));
  CreatureLook hopper = CreatureNumber(3);
  hopper.facing_left = true;
  PaintCreature(page, {430, 452}, 96, hopper);
  PaintCreature(page, {500, 250}, 40, CreatureNumber(4));
  CreatureLook napper = CreatureNumber(5);
  napper.eyes_closed = true;
  PaintCreature(page, {596, 400}, 44, napper);
}

// ---- page 3: the arena, two kibbix squaring up before a crowd. The box sits
// at the top left, over a plain banner.
void DrawArena(Canvas& page) {
  PaintSky(page, 0, 200, Rgbf8(250, 170, 90), Rgbf8(255, 220, 160));
  // Stands full of people.
  page.FillRect(0, 120, 640, 270, VerticalRamp(120, Rgbf8(120, 70, 60), 270, Rgbf8(80, 44, 40)));
  for (int row = 0; row < 7; ++row)
    for (int i = 0; i < 70; ++i) {
      // Odd rows shift by half the spacing, 4.8 of 9.6, so heads show between those of the row
      // before, and the hash breaks up the even pattern. Seat 69 starts at column 662, past the
      // page, which keeps the right edge filled.
      const float x = i * 9.6f + (row % 2) * 4.8f + Hash01(i, row, 111) * 3;
      const float y = 134 + row * 19.0f;
      const Rgbf colour = Mix(Rgbf8(230, 190, 150), Rgbf8(120, 150, 210), Hash01(i, row, 112));
      page.FillCircle({x, y}, 3.2f, Solid(colour));
      page.FillRect(x - 3.5f, y + 3, x + 3.5f, y + 10, Solid(Scale(colour, 0.6f)));
    }
  // A banner over the stands on the left, plain enough for the story's box.
  page.FillRect(0, 30, 210, 220, VerticalRamp(30, Rgbf8(120, 30, 40), 220, Rgbf8(80, 20, 30)));
  page.FillRect(0, 214, 210, 222, Solid(Rgbf8(230, 190, 80)));
  for (int i = 0; i < 8; ++i)
    page.FillPolygon({{420.0f + i * 28, 40}, {444.0f + i * 28, 40}, {432.0f + i * 28, 70}},
                     Solid(i % 2 ? Rgbf8(230, 190, 80) : Rgbf8(60, 90, 170)));
  page.StrokeLine({410, 40}, {650, 40}, 1.5f, Solid(Rgbf8(60, 40, 30)));
  // The ring: a sand floor in an oval wall.
  page.FillRect(0, 270, 640, 480, Solid(Rgbf8(120, 80, 50)));
  // The ellipse spans columns -40 to 680 and rows 270 to 530, larger than the page, so the wall's
  // colour remains visible just in the upper corners.
  page.FillEllipse({320, 400}, 360, 130, [](float x, float y) {
    const float n = FractalNoise(x / 10, y / 6, 3, 113);
    return Mix(Rgbf8(236, 206, 150), Rgbf8(210, 176, 120), n);
  });
  page.Stroke(SmoothCurve({{-40, 400}, {120, 290}, {320, 272}, {520, 290}, {680, 400}}), 3,
              Solid(Rgbf8(255, 255, 255)), 0.5f);
  CreatureLook left = CreatureNumber(4);
  PaintCreature(page, {210, 430}, 110, left);
  CreatureLook right = CreatureNumber(2);
  // Turning this one alone makes it look across the ring at the other.
  right.facing_left = true;
  PaintCreature(page, {450, 440}, 120, right);
}

// ---- page 4: Jasper by night. The box sits at the top right, over sky.
void DrawTownAtNight(Canvas& page) {
  PaintSky(page, 0, 480, Rgbf8(12, 16, 44), Rgbf8(60, 60, 110));
  PaintStars(page, 0, 0, 640, 260, 160, 121);
  PaintMoon(page, {130, 90}, 34, Rgbf8(250, 240, 210));
  PaintHills(page, 300, 20, 200, Solid(Rgbf8(28, 30, 60)), 122);
  // The remainders vary the row: house 5 stands at column 390 and row 350, 72 wide and 92 high.
  // The last argument is false for houses 3 and 7.
  for (int i = 0; i < 9; ++i) {
    const float x = 40 + i * 70.0f;
    PaintHouse(page, {x, 330.0f + (i % 3) * 10}, 56 + (i % 2) * 16, 60 + (i % 3) * 16,
               Rgbf8(74, 62, 90), Rgbf8(52, 40, 70), i % 4 != 3);
  }
  page.FillRect(0, 360, 640, 480, VerticalRamp(360, Rgbf8(60, 56, 74), 480, Rgbf8(36, 34, 48)));
  // The paving lines are 60 apart at the bottom of the page and 48 apart at row 360, which makes
  // the street recede.
  for (int i = 0; i < 12; ++i)
    page.StrokeLine({i * 60.0f - 20, 480}, {i * 48.0f + 40, 360}, 1, Solid(Rgbf8(80, 76, 96)),
                    0.6f);
  for (const float x : {170.0f, 470.0f}) {
    page.FillRect(x - 2, 300, x + 2, 420, Solid(Rgbf8(30, 30, 40)));
    // The glow goes over the post, and the lamp at the end covers the post's top.
    page.Glow({x, 296}, 80, Rgbf8(255, 190, 100), 0.55f);
    page.FillCircle({x, 296}, 8, Solid(Rgbf8(255, 236, 170)));
  }
  CreatureLook prowler = CreatureNumber(1);
  prowler.facing_left = true;
  PaintCreature(page, {330, 440}, 56, prowler);
}

// ---- page 5: a ship bound for the far islands. The box sits at the bottom
// left, over open water.
void DrawVoyage(Canvas& page) {
  PaintSky(page, 0, 300, Rgbf8(240, 150, 110), Rgbf8(255, 214, 150));
  page.Glow({470, 280}, 200, Rgbf8(255, 200, 120), 0.5f);
  page.FillCircle({470, 285}, 34, Solid(Rgbf8(255, 236, 170)));
  PaintClouds(page, 0, 40, 640, 200, Rgbf8(250, 190, 170), 0.45f, 90, 131);
  page.FillPolygon(SmoothCurve({{520, 300}, {560, 270}, {600, 276}, {650, 300}}),
                   Solid(Rgbf8(150, 100, 120)));
  page.FillPolygon(SmoothCurve({{300, 300}, {330, 284}, {370, 290}, {390, 300}}),
                   Solid(Rgbf8(170, 116, 130)));
  // The water starts at row 298 and covers the lower part of the sun and the feet of the islands,
  // which gives them a level waterline. The warm shimmer is strongest below the sun at column 470
  // and fades to nothing 200 pixels away; at column 370 a wave crest gets 0.12 * 0.5 = 0.06. The
  // max keeps the weight from going negative farther out.
  page.FillRect(0, 298, 640, 480, [](float x, float y) {
    const float wave = std::sin(x / 18 + y * 0.9f) * 0.5f + 0.5f;
    return Mix(Mix(Rgbf8(70, 110, 150), Rgbf8(30, 60, 100), (y - 300) / 180), Rgbf8(255, 210, 160),
               wave * 0.12f * std::max(0.0f, 1 - std::abs(x - 470) / 200));
  });
  for (int i = 0; i < 60; ++i) {
    const float y = 310 + Hash01(i, 1, 132) * 170;
    const float x = Hash01(i, 2, 132) * 640;
    // Ripples lower on the page are longer, about 22 pixels at row 310 and 28 at row 480, so they
    // look nearer.
    page.StrokeLine({x, y}, {x + 12 + y / 30, y}, 0.8f, Solid(Rgbf8(190, 210, 230)), 0.5f);
  }
  // The ship.
  const Rgbf hull = Rgbf8(90, 54, 40);
  page.FillPolygon({{250, 330}, {440, 330}, {420, 368}, {270, 368}}, Solid(hull));
  page.FillRect(250, 326, 440, 332, Solid(Rgbf8(140, 90, 60)));
  page.FillRect(338, 150, 344, 330, Solid(Rgbf8(70, 44, 30)));
  page.FillPolygon(SmoothCurve({{346, 160}, {400, 190}, {414, 250}, {346, 300}}, 6),
                   Solid(Rgbf8(250, 240, 220)));
  page.FillPolygon({{336, 170}, {336, 300}, {276, 296}}, Solid(Rgbf8(240, 228, 206)));
  page.FillPolygon({{344, 150}, {370, 158}, {344, 166}}, Solid(Rgbf8(200, 60, 60)));
  for (int i = 0; i < 5; ++i) page.FillCircle({280.0f + i * 34, 348}, 4, Solid(Rgbf8(60, 36, 26)));
  CreatureLook sailor = CreatureNumber(0);
  PaintCreature(page, {420, 326}, 26, sailor);
}

// ---- page 6: the kennel, with a chrysalis about to open. The box sits
// along the bottom, over straw.
void DrawKennel(Canvas& page) {
  page.FillRect(0, 0, 640, 480, WoodPlanks(Rgbf8(130, 92, 60), Rgbf8(86, 58, 38), 64));
  page.FillRect(0, 0, 640, 40, Solid(Rgbf8(60, 40, 28)));
  for (int i = 0; i < 5; ++i)
    page.FillRect(i * 150.0f, 0, i * 150.0f + 16, 370, Solid(Rgbf8(70, 46, 30)));
  // The straw begins at row 360 and covers the feet of the posts, which run down to 370.
  page.FillRect(0, 360, 640, 480, [](float x, float y) {
    const float n = FractalNoise(x / 4, y / 12, 3, 141);
    return Mix(Rgbf8(220, 190, 110), Rgbf8(170, 130, 60), n);
  });
  for (int i = 0; i < 120; ++i) {
    const float x = Hash01(i, 1, 142) * 640, y = 362 + Hash01(i, 2, 142) * 110;
    // The hash leans each straw anywhere from 8 pixels right to 8 pixels left over a rise of 4.
    page.StrokeLine({x, y}, {x + 8 - 16 * Hash01(i, 3, 142), y - 4}, 0.7f,
                    Solid(Rgbf8(240, 216, 140)), 0.8f);
  }
  page.Glow({330, 60}, 250, Rgbf8(255, 220, 150), 0.35f);
  // The chrysalis hangs from a beam, glowing a little.
  page.StrokeLine({330, 40}, {330, 96}, 1.5f, Solid(Rgbf8(220, 220, 200)));
  page.Glow({330, 170}, 110, Rgbf8(170, 230, 200), 0.5f);
  page.FillPolygon(SmoothCurve({{330, 94},
                                {366, 130},
                                {372, 190},
                                {344, 250},
                                {330, 262},
                                {316, 250},
                                {288, 190},
                                {294, 130}},
                               8, true),
                   RadialRamp({318, 150}, 110, Rgbf8(200, 240, 200), Rgbf8(90, 150, 110)));
  // Each band sags 8 pixels in the middle and is 4 pixels narrower than the one above, following
  // the taper of the shell.
  for (int i = 0; i < 5; ++i)
    page.Stroke(SmoothCurve({{300.0f + i * 2, 120.0f + i * 26},
                             {330, 128.0f + i * 26},
                             {360.0f - i * 2, 120.0f + i * 26}}),
                1.4f, Solid(Rgbf8(70, 120, 90)), 0.7f);
  CreatureLook watcher = CreatureNumber(5);
  PaintCreature(page, {170, 372}, 70, watcher);
  CreatureLook sleeper = CreatureNumber(3);
  sleeper.eyes_closed = true;
  sleeper.facing_left = true;
  PaintCreature(page, {500, 366}, 62, sleeper);
}

}  // namespace

Surface DrawIntroPicture() {
  // The six pages are followed by exactly the rows the three pieces take up. The piece rows are
  // written out as numbers, so they match this layout just as long as six pages make 2880 rows.
  Canvas strip(640, 6 * kPageHeight + 81);

  Canvas resting(640, kPageHeight);
  DrawEdwardRoom(resting, {});
  strip.Paste(resting, 0, 0);

  using Drawer = void (*)(Canvas&);
  // Page 1 is not in the table because its function also takes a pose and does not fit the Drawer
  // type.
  const Drawer others[5] = {DrawWilds, DrawArena, DrawTownAtNight, DrawVoyage, DrawKennel};
  for (int i = 0; i < 5; ++i) {
    // A fresh canvas per page cuts off whatever a scene paints beyond its borders, such as the
    // arena floor down to row 530, before it could spill onto the next page of the strip.
    Canvas page(640, kPageHeight);
    others[i](page);
    strip.Paste(page, 0, (i + 1) * kPageHeight);
  }

  // The pieces come from the same room drawn in another pose, so they fit
  // their places seamlessly.
  Canvas pet_awake(640, kPageHeight), eyes_open(640, kPageHeight), talking(640, kPageHeight);
  DrawEdwardRoom(pet_awake, {.pet_awake = true});
  DrawEdwardRoom(eyes_open, {.eyes_open = true});
  // The eyes are open here too, but they end above row 92, so they do not show in the mouth's
  // crop.
  DrawEdwardRoom(talking, {.eyes_open = true, .talking = true});
  strip.Paste(pet_awake.Crop(kPieceA.x, kPieceA.y, kPieceA.width, kPieceA.height), 0,
              kPieceA.strip_row);
  strip.Paste(eyes_open.Crop(kPieceB.x, kPieceB.y, kPieceB.width, kPieceB.height), 0,
              kPieceB.strip_row);
  Canvas mouth = talking.Crop(kPieceC.x, kPieceC.y, kPieceC.width, kPieceC.height);
  // After a line the story puts page 1 back from row 93 down only, so the
  // piece's top row stays on screen: it must be page 1's own row.
  for (int x = 0; x < kPieceC.width; ++x) mouth.Set(x, 0, resting.Get(kPieceC.x + x, kPieceC.y));
  // The paste has to wait until the top row has been replaced in the cropped copy.
  strip.Paste(mouth, 0, kPieceC.strip_row);
  return strip.ToSurface();
}

}  // namespace kv::datagen
