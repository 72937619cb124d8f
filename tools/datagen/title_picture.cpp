/*
 * Paints four pages and stacks them in one strip: a menu background, the maker's logo, the title
 * screen, and a page of claw scratches and blink frames. Each page is drawn on a canvas of its
 * own, in its own coordinates from back to front, and then pasted into place by DrawTitlePicture.
 * The blink frames are cut out of complete redraws of the title screen with the eyelids lowered,
 * so DrawTitleScreen has to paint the same picture each time except for the lids. The eye
 * constants place both the drawn eyes and the cuts, which keeps the two in step.
 */
#include <algorithm>
#include <cmath>

#include "paint_noise.h"
#include "scenery.h"
#include "screen_pictures.h"
#include "stroke_font.h"

namespace kv::datagen {

namespace {

// The maker's name, one letter per cell of the logo page: the logo splash
// covers and reveals exactly these cells.
constexpr const char* kMakerLetters = "FENMOTHWORK";
// Pixel columns, both inclusive. The cells follow the order of kMakerLetters, so the two lists
// must keep the same length. The wider step from 253 to 278 is the gap between the two words, and
// the W gets the one wider cell.
struct LetterCell {
  int left, right;
};
constexpr LetterCell kLetterCells[11] = {{194, 211}, {215, 232}, {236, 253}, {278, 295},
                                         {299, 316}, {320, 337}, {341, 358}, {362, 382},
                                         {386, 403}, {407, 424}, {428, 445}};
// Shared by the whole row of cells, and inclusive like the columns.
constexpr int kLetterTop = 228, kLetterBottom = 251;

// The title screen's eyes: where the game pastes the blink frames.
constexpr int kEyeTop = 152, kEyeWidth = 90, kEyeHeight = 75;
// With a width of 90 the eye centres fall on columns 298 and 475. Their middle, 386.5, is where
// kHead sits, so moving an eye means moving the head too.
constexpr int kLeftEyeX = 253, kRightEyeX = 430;
// Where the frames are stored on page 4. The left one takes columns 459 to 548, one column stays
// free, and the right one takes 550 to 639, the last column of the page.
constexpr int kEyeSourceLeft = 459, kEyeSourceRight = 550;

const Rgbf kTitleInk = Rgbf8(38, 36, 58);

// ---- page 1: the menu background, a dusk over Jasper. The middle band,
// where the title menus are drawn in dark and in white letters, stays a
// mid-light haze so both read.
void DrawMenuBackground(Canvas& page) {
  PaintSky(page, 0, 340, Rgbf8(34, 28, 78), Rgbf8(236, 170, 150));
  // The same colour as the sky's last one, so that no seam shows at row 340.
  page.FillRect(0, 340, 640, 480, Solid(Rgbf8(236, 170, 150)));
  PaintStars(page, 0, 0, 640, 140, 90, 5, 0.9f);
  page.Glow({320, 330}, 330, Rgbf8(120, 60, 40), 0.45f);
  PaintClouds(page, 0, 60, 640, 170, Rgbf8(150, 110, 170), 0.5f, 70, 3);
  PaintClouds(page, 0, 150, 640, 260, Rgbf8(240, 170, 170), 0.42f, 90, 4);
  // Mountains frame the sides and leave the middle open.
  page.FillPolygon({{-10, 480},
                    {-10, 190},
                    {40, 150},
                    {95, 205},
                    {130, 185},
                    {215, 300},
                    {250, 345},
                    {250, 480}},
                   VerticalRamp(150, Rgbf8(120, 86, 140), 360, Rgbf8(80, 62, 118)));
  // The outer points lie beyond the page, so the polygon's side edge stays out of sight. This side
  // stops at column 400 and the left one at 250, which leaves the middle open.
  page.FillPolygon({{650, 480},
                    {650, 170},
                    {600, 140},
                    {555, 190},
                    {520, 175},
                    {440, 290},
                    {400, 345},
                    {400, 480}},
                   VerticalRamp(140, Rgbf8(126, 90, 146), 360, Rgbf8(82, 62, 120)));
  PaintHills(page, 352, 14, 120, VerticalRamp(330, Rgbf8(92, 78, 128), 420, Rgbf8(60, 56, 100)), 8);
  // Jasper on the ridge to the right, its windows lit for the evening.
  for (int i = 0; i < 6; ++i) {
    // The odd houses are pushed 4 pixels further, which gives 470, 498, 518, 546, 566 and 594:
    // gaps of 28 and 20 in turn, less regular than an even row.
    const float x = 470 + i * 24.0f + (i % 2) * 4;
    PaintHouse(page, {x, 330.0f + (i % 3) * 4}, 20 + (i % 2) * 6, 22 + (i % 3) * 5,
               Rgbf8(70, 56, 88), Rgbf8(52, 38, 70), true);
  }
  // Nearer and darker than the ridge, so it comes after the houses; the trees and grass follow for
  // the same reason.
  PaintHills(page, 398, 16, 90, VerticalRamp(380, Rgbf8(52, 60, 92), 480, Rgbf8(24, 28, 48)), 9);
  PaintTree(page, {48, 412}, 90, Rgbf8(30, 26, 40), Rgbf8(40, 52, 70), 1);
  PaintTree(page, {600, 420}, 110, Rgbf8(30, 26, 40), Rgbf8(38, 50, 68), 2);
  PaintPine(page, {560, 410}, 70, Rgbf8(34, 44, 62));
  PaintGrass(page, 0, 640, 440, Rgbf8(40, 52, 70), 160, 3, 10);
  PaintGrass(page, 0, 640, 470, Rgbf8(30, 40, 56), 160, 4, 12);
  // Two kibbix watching the lights come on.
  CreatureLook watcher = CreatureNumber(0);
  // Only the colours are changed, to suit the dusk; the rest of the look stays as CreatureNumber
  // gave it.
  watcher.body = Rgbf8(130, 84, 70), watcher.belly = Rgbf8(170, 130, 120);
  PaintCreature(page, {150, 452}, 40, watcher);
  CreatureLook friend_look = CreatureNumber(1);
  friend_look.body = Rgbf8(70, 96, 130), friend_look.belly = Rgbf8(130, 150, 170);
  friend_look.facing_left = true;
  PaintCreature(page, {185, 458}, 30, friend_look);
}

// ---- page 2: the maker's logo on white. The letters fill their cells and
// nothing else inks the rows of the cells, so the white covers of the
// splash hide them exactly.
void DrawMothEmblem(Canvas& page, Point centre, float span) {
  const Rgbf accent = Rgbf8(226, 132, 52);
  // One set of points serves both wings, as s mirrors the x offsets about the centre. Some offsets
  // scale with span and others are fixed pixels, so the proportions change with the size. For the
  // logo's span of 230 the lowest point is 0.32 * 230 = 74 below the centre, at row 214, which
  // keeps clear of the letters at 228.
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    // The last argument closes the curve, so the wing can be filled as a polygon.
    const std::vector<Point> upper =
        SmoothCurve({{centre.x + s * 6, centre.y - 10},
                     {centre.x + s * span * 0.22f, centre.y - span * 0.34f},
                     {centre.x + s * span * 0.47f, centre.y - span * 0.36f},
                     {centre.x + s * span * 0.5f, centre.y - span * 0.12f},
                     {centre.x + s * span * 0.3f, centre.y + 2},
                     {centre.x + s * 6, centre.y + 4}},
                    8, true);
    const std::vector<Point> lower =
        SmoothCurve({{centre.x + s * 6, centre.y + 2},
                     {centre.x + s * span * 0.3f, centre.y + 6},
                     {centre.x + s * span * 0.36f, centre.y + span * 0.22f},
                     {centre.x + s * span * 0.18f, centre.y + span * 0.32f},
                     {centre.x + s * 8, centre.y + span * 0.14f}},
                    8, true);
    page.FillPolygon(upper, Solid(kTitleInk));
    page.FillPolygon(lower, Solid(kTitleInk));
    // Eye spots and veins.
    const Point spot{centre.x + s * span * 0.3f, centre.y - span * 0.17f};
    // Three discs of shrinking size, each on top of the last, make the eye spot. They need the
    // wing under them, so they come after its fill.
    page.FillCircle(spot, span * 0.085f, Solid(accent));
    page.FillCircle(spot, span * 0.045f, Solid(Rgbf8(255, 244, 220)));
    page.FillCircle({spot.x + s * 2, spot.y + 1}, span * 0.022f, Solid(kTitleInk));
    page.FillCircle({centre.x + s * span * 0.22f, centre.y + span * 0.17f}, span * 0.045f,
                    Solid(accent));
    page.Stroke(SmoothCurve({{centre.x + s * 12, centre.y - 4},
                             {centre.x + s * span * 0.2f, centre.y - span * 0.05f},
                             {centre.x + s * span * 0.44f, centre.y - span * 0.1f}}),
                1.1f, Solid(Rgbf8(255, 244, 220)), 0.7f);
    page.Stroke(SmoothCurve({{centre.x + s * 3, centre.y - 22},
                             {centre.x + s * 14, centre.y - 44},
                             {centre.x + s * 28, centre.y - 52}}),
                1.6f, Solid(kTitleInk));
  }
  // Painted after both wings to hide their inner ends: these stop 6 pixels from the centre line
  // and the body is 8 to each side.
  page.FillEllipse({centre.x, centre.y + 6}, 8, 30, Solid(kTitleInk));
  page.FillCircle({centre.x, centre.y - 24}, 9, Solid(kTitleInk));
}

void DrawLogo(Canvas& page) {
  DrawMothEmblem(page, {320, 140}, 230);
  // For the F, cell 194 to 211, the box runs from 195 to 211. The near edges get + 1 and the far
  // edges don't because the cell bounds are inclusive: a box ending at 211.0 already leaves pixel
  // column 211 blank.
  for (int i = 0; i < 11; ++i)
    // A pixel inside the cell on every side: the soft edges of the pen stay
    // in the cell too.
    DrawLetterInBox(page, kMakerLetters[i], kLetterCells[i].left + 1.0f, kLetterTop + 1.0f,
                    static_cast<float>(kLetterCells[i].right), static_cast<float>(kLetterBottom),
                    2.2f, Solid(kTitleInk));
  // Runs from the first cell's left column to just past the last cell's right one. The rule and
  // the diamond on it start at row 261, below the cells, which end at 251.
  page.FillRect(194, 266, 446, 267.5f, Solid(kTitleInk));
  page.FillPolygon({{320, 261}, {326, 267}, {320, 273}, {314, 267}}, Solid(Rgbf8(226, 132, 52)));
}

// ---- page 3: the title screen. A kibbix peers over the hill; its eyes sit
// exactly where the game pastes the blink frames.
constexpr Point kHead{386, 300};
// The head runs from row 84 to row 516, past the bottom of the page, where the hill covers it.
// Sideways it reaches column 638, so there is next to no room to widen it.
constexpr float kHeadRx = 252, kHeadRy = 216;
const Rgbf kFur = Rgbf8(236, 142, 62);
const Rgbf kFurShade = Rgbf8(196, 98, 40);
const Rgbf kMuzzle = Rgbf8(255, 232, 186);
const Rgbf kFaceInk = Rgbf8(64, 30, 18);

// The colour depends on the place on the page and not on the shape being filled. That is why ears,
// head and eyelids match where they meet. The shade deepens from the top of the head down, and a
// little towards the right: it is 0.5 at the centre of the head and 0.78 at its right edge.
Rgbf FurAt(float x, float y) {
  const float t =
      std::clamp((y - (kHead.y - kHeadRy)) / (2 * kHeadRy) + (x - kHead.x) / 900.0f, 0.0f, 1.0f);
  // Dividing x by more than y stretches the noise sideways, which gives the fur its grain.
  const float n = FractalNoise(x / 14, y / 5, 3, 31);
  return Mix(Mix(Mix(kFur, Rgbf8(255, 196, 120), 0.3f), kFurShade, t), kFurShade,
             (n - 0.5f) * 0.25f);
}

// A lid of 0 is an open eye and 1 a closed one. What is drawn here has to stay inside the eye
// frame, or the blink would cut it off: the dark rim is 80 by 70 pixels and the frame 90 by 75.
void DrawEye(Canvas& page, Point centre, float lid) {
  const float rx = 36, ry = 31;
  page.FillEllipse(centre, rx + 4, ry + 4, Solid(kFaceInk));
  page.FillEllipse(
      centre, rx, ry,
      RadialRamp({centre.x - 8, centre.y - 10}, 40, Rgbf8(255, 255, 255), Rgbf8(214, 222, 236)));
  const Point iris{centre.x - 4, centre.y + 3};
  page.FillCircle(iris, 21,
                  RadialRamp({iris.x, iris.y + 6}, 22, Rgbf8(120, 196, 90), Rgbf8(40, 110, 60)));
  page.FillCircle(iris, 12, Solid(Rgbf8(16, 20, 24)));
  page.FillCircle({iris.x - 8, iris.y - 9}, 6, Solid(Rgbf8(255, 255, 255)));
  page.FillCircle({iris.x + 7, iris.y + 6}, 2.5f, Solid(Rgbf8(255, 255, 255)));
  if (lid <= 0) return;
  // The lid comes down over the eye, a fur-coloured cap with a dark rim.
  const float edge = centre.y - ry + lid * 2 * ry;
  // The edge moves from the top of the eye to its bottom as lid goes from 0 to 1. With the centre
  // at row 189.5 and a lid of 0.55 it is at 158.5 + 34.1 = 192.6. The first function gives how
  // much of a pixel the lid covers, the second its colour.
  page.Shade(
      static_cast<int>(centre.x - rx - 1), static_cast<int>(centre.y - ry - 1),
      static_cast<int>(centre.x + rx + 1), static_cast<int>(centre.y + ry + 1),
      [=](float x, float y) {
        const float dx = (x - centre.x) / rx, dy = (y - centre.y) / ry;
        // Roughly the distance in pixels to the rim of the eye, clamped so that the border fades
        // over one pixel instead of showing steps.
        const float inside = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * rx + 0.5f, 0.0f, 1.0f);
        // Lets the lid hang lower in the middle, by up to 6 pixels when closed and by nothing at
        // the corners.
        const float sag = 6 * (1 - dx * dx) * lid;
        return std::min(inside, std::clamp(edge + sag - y + 0.5f, 0.0f, 1.0f));
      },
      [](float x, float y) { return FurAt(x, y); });
  std::vector<Point> rim;
  for (float x = centre.x - rx + 2; x <= centre.x + rx - 2; x += 3) {
    const float dx = (x - centre.x) / rx;
    const float limit = centre.y + ry * std::sqrt(std::max(0.0f, 1 - dx * dx));
    // Follows the same sagging edge as the lid, but stays a pixel above the bottom of the eye. For
    // a closed eye the middle would otherwise be at 226.5, below the eye's end at 220.5; it is
    // held at 219.5.
    rim.push_back({x, std::min(edge + 6 * (1 - dx * dx) * lid, limit - 1)});
  }
  page.Stroke(rim, 2.2f, Solid(kFaceInk));
}

// Apart from the eyes nothing here depends on lid, and that has to stay so: page 3 and the two
// blink frames come from separate calls and must agree around the eyes.
void DrawTitleScreen(Canvas& page, float lid) {
  PaintSky(page, 0, 330, Rgbf8(58, 120, 206), Rgbf8(196, 228, 246));
  PaintClouds(page, 0, 60, 640, 250, Rgbf8(255, 255, 255), 0.45f, 80, 12);
  PaintHills(page, 300, 22, 150, VerticalRamp(270, Rgbf8(120, 176, 120), 360, Rgbf8(80, 150, 96)),
             14);
  PaintTree(page, {60, 300}, 70, Rgbf8(90, 60, 40), Rgbf8(60, 130, 70), 5);
  PaintTree(page, {108, 310}, 50, Rgbf8(90, 60, 40), Rgbf8(70, 140, 76), 6);
  CreatureLook flyer = CreatureNumber(4);
  PaintCreature(page, {70, 200}, 34, flyer);
  CreatureLook small = CreatureNumber(1);
  small.facing_left = false;
  PaintCreature(page, {120, 352}, 36, small);

  // Ears behind the head.
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    const std::vector<Point> ear = {{kHead.x + s * 120, kHead.y - 170},
                                    {kHead.x + s * 235, kHead.y - 245},
                                    {kHead.x + s * 215, kHead.y - 95}};
    // Drawn before the fill, which hides the inner half of the line and leaves a dark edge of
    // about 4 pixels, as wide as the rim of the head.
    page.Stroke({ear[0], ear[1], ear[2], ear[0]}, 4, Solid(kFaceInk));
    page.FillPolygon(ear, [](float x, float y) { return FurAt(x, y); });
    page.FillPolygon({{kHead.x + s * 140, kHead.y - 160},
                      {kHead.x + s * 222, kHead.y - 222},
                      {kHead.x + s * 206, kHead.y - 115}},
                     Solid(Rgbf8(242, 160, 160)));
  }
  // A slightly larger dark ellipse under the fur makes the outline. It comes after the ears so
  // that it covers their lower ends.
  page.FillEllipse(kHead, kHeadRx + 4, kHeadRy + 4, Solid(kFaceInk));
  page.FillEllipse(kHead, kHeadRx, kHeadRy, [](float x, float y) { return FurAt(x, y); });
  // A tuft on top and stripes on the brow.
  for (int i = -2; i <= 2; ++i)
    page.Stroke(SmoothCurve({{kHead.x + i * 16.0f, kHead.y - kHeadRy + 8},
                             {kHead.x + i * 22.0f, kHead.y - kHeadRy - 22},
                             {kHead.x + i * 34.0f + 10, kHead.y - kHeadRy - 30}}),
                6, Solid(kFurShade));
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i)
      page.Stroke(SmoothCurve({{kHead.x + side * (210.0f - i * 6), kHead.y - 40.0f + i * 30},
                               {kHead.x + side * (232.0f - i * 4), kHead.y - 30.0f + i * 30},
                               {kHead.x + side * 246.0f, kHead.y - 24.0f + i * 30}}),
                  4, Solid(kFurShade));
  page.FillEllipse({kHead.x, kHead.y + 70}, 150, 92, Solid(kMuzzle));
  page.FillEllipse({kHead.x, kHead.y + 22}, 24, 16, Solid(kFaceInk));
  page.FillEllipse({kHead.x - 7, kHead.y + 16}, 8, 4, Solid(Rgbf8(140, 90, 80)));
  page.Stroke(SmoothCurve({{kHead.x - 70, kHead.y + 60},
                           {kHead.x - 30, kHead.y + 86},
                           {kHead.x, kHead.y + 70},
                           {kHead.x + 30, kHead.y + 86},
                           {kHead.x + 70, kHead.y + 60}}),
              4, Solid(kFaceInk));
  page.FillEllipse({kHead.x, kHead.y + 110}, 40, 26, Solid(Rgbf8(200, 80, 90)));
  page.FillEllipse({kHead.x, kHead.y + 122}, 26, 14, Solid(Rgbf8(240, 130, 140)));
  for (int side : {-1, 1})
    page.FillEllipse({kHead.x + side * 165.0f, kHead.y + 40}, 40, 22, Solid(Rgbf8(255, 120, 120)),
                     0.35f);
  // Eyebrows just above the eye frames, so the frames never cut them.
  for (const float cx : {kLeftEyeX + kEyeWidth / 2.0f, kRightEyeX + kEyeWidth / 2.0f})
    page.Stroke(SmoothCurve({{cx - 34, kEyeTop - 6}, {cx, kEyeTop - 16}, {cx + 34, kEyeTop - 8}}),
                4.5f, Solid(kFaceInk));
  // Derives the centres from the frame constants, which puts each eye in the middle of its cut.
  // The eyes come after the head, which would paint over them.
  for (const float cx : {kLeftEyeX + kEyeWidth / 2.0f, kRightEyeX + kEyeWidth / 2.0f})
    DrawEye(page, {cx, kEyeTop + kEyeHeight / 2.0f}, lid);

  // Whiskers.
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i)
      page.Stroke(SmoothCurve({{kHead.x + side * 110.0f, kHead.y + 60.0f + i * 12},
                               {kHead.x + side * 170.0f, kHead.y + 50.0f + i * 16},
                               {kHead.x + side * 220.0f, kHead.y + 56.0f + i * 24}}),
                  1.6f, Solid(kFaceInk), 0.8f);
  // The hill it peers over, dark so that "- PRESS START -" reads on it.
  PaintHills(page, 430, 10, 140, VerticalRamp(415, Rgbf8(40, 88, 52), 480, Rgbf8(14, 34, 22)), 21);
  // Hill and grass come after the head and hide its lower part, so that it seems to look over
  // them.
  PaintGrass(page, 0, 640, 428, Rgbf8(56, 110, 64), 220, 21, 12);
  PaintGrass(page, 0, 640, 476, Rgbf8(20, 50, 30), 120, 22, 10);

  LetteringStyle title;
  title.height = 52;
  title.weight = 0.1f;
  title.tracking = 0.16f;
  // The ramp is given in page rows, not relative to the text. The letters stand from row 14 to 66,
  // so moving the title means moving the 16 and 64 as well.
  title.fill = VerticalRamp(16, Rgbf8(255, 240, 130), 64, Rgbf8(250, 140, 40));
  title.outline = 4;
  title.outline_colour = Rgbf8(70, 30, 20);
  title.shadow_offset = {4, 5};
  title.shadow_colour = Rgbf8(20, 20, 40);
  title.shadow_alpha = 0.5f;
  DrawLetteringCentred(page, "KIBBIX VIDUZIR", 320, 14, title);

  LetteringStyle maker;
  maker.height = 10;
  maker.weight = 0.11f;
  maker.fill = Solid(Rgbf8(220, 230, 210));
  // Subtracting the width aligns the text to the right, ending at column 630.
  DrawLettering(page, "FEN MOTHWORK", {630 - LetteringWidth("FEN MOTHWORK", maker), 462}, maker);
}

// ---- page 4: claw scratches on white, for laying over the logo with a
// bitwise AND, and the eye frames of the blink.
void DrawClaws(Canvas& page) {
  // Each gash is the same slanting line, 46 pixels further right than the last. The third starts
  // at column 354, inside the canvas of 370.
  for (int i = 0; i < 3; ++i) {
    const float shift = i * 46.0f;
    const Point from{262 + shift, 60 + shift * 0.2f}, to{30 + shift, 420 + shift * 0.1f};
    std::vector<Point> left, right;
    for (int k = 0; k <= 24; ++k) {
      const float t = k / 24.0f;
      // The sine makes the gash thick in the middle and thin at both tips, and the 0.5 keeps the
      // tips from vanishing. Hash01 roughens the edge differently at each step.
      const float width = 11 * std::sin(t * 3.14159f) * (0.8f + 0.4f * Hash01(k, i, 41)) + 0.5f;
      const Point p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
      // (0.8, 0.6) has length 1 and points roughly across the gash, so width is close to half its
      // real thickness.
      left.push_back({p.x - width * 0.8f, p.y - width * 0.6f});
      right.push_back({p.x + width * 0.8f, p.y + width * 0.6f});
    }
    // Down the left edge and back up the right one in reverse; without the reversal the outline
    // would cross itself.
    std::vector<Point> gash = left;
    gash.insert(gash.end(), right.rbegin(), right.rend());
    page.FillPolygon(gash, Solid(Rgbf8(200, 70, 60)));
    // Both edges move inwards, so the second, darker polygon leaves a red border of the first one
    // showing.
    for (Point& p : left) p = {p.x + 3, p.y + 2};
    for (Point& p : right) p = {p.x - 3, p.y - 2};
    gash = left;
    gash.insert(gash.end(), right.rbegin(), right.rend());
    page.FillPolygon(gash, Solid(Rgbf8(60, 8, 10)));
  }
}

}  // namespace

// The place of a page in the strip is its index times kPageHeight, so the order of the pages is
// part of the picture's layout.
Surface DrawTitlePicture() {
  Canvas strip(640, 4 * kPageHeight, Rgbf8(255, 255, 255));

  Canvas menu(640, kPageHeight);
  DrawMenuBackground(menu);
  strip.Paste(menu, 0, 0);

  Canvas logo(640, kPageHeight, Rgbf8(255, 255, 255));
  DrawLogo(logo);
  strip.Paste(logo, 0, kPageHeight);

  Canvas title(640, kPageHeight);
  DrawTitleScreen(title, 0);
  strip.Paste(title, 0, 2 * kPageHeight);

  // White matters here: with a bitwise AND, white leaves the picture underneath as it was.
  Canvas extras(640, kPageHeight, Rgbf8(255, 255, 255));
  // A separate, narrower canvas keeps the scratches away from the eye frames, which begin at
  // column 459.
  Canvas claws(370, kPageHeight, Rgbf8(255, 255, 255));
  DrawClaws(claws);
  extras.Paste(claws, 0, 0);
  // The first frame is a lid a little more than half down, the second a closed eye.
  for (int frame = 1; frame <= 2; ++frame) {
    Canvas blinking(640, kPageHeight);
    DrawTitleScreen(blinking, frame == 1 ? 0.55f : 1.0f);
    // The frames are 75 rows high, so steps of 76 leave one free row between them: they start at
    // rows 1 and 77.
    const int row = 1 + 76 * (frame - 1);
    extras.Paste(blinking.Crop(kLeftEyeX, kEyeTop, kEyeWidth, kEyeHeight), kEyeSourceLeft, row);
    extras.Paste(blinking.Crop(kRightEyeX, kEyeTop, kEyeWidth, kEyeHeight), kEyeSourceRight, row);
  }
  strip.Paste(extras, 0, 3 * kPageHeight);
  return strip.ToSurface();
}

}  // namespace kv::datagen
