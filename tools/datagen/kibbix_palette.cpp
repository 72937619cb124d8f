/*
 * Turns a lineage's number, names and body plan into a scheme of a few middle colours, and a
 * scheme into the full table of shades for each Stuff. LineageScheme makes the base scheme and
 * VariationSchemes derives its siblings. ColoursOf then expands one scheme through
 * RecolouredShades, which ramps each middle colour and moves clashing shades apart. Every
 * random-looking choice comes from KibbixHash and there is no stored state, so the same input
 * gives the same colours. The order skin, belly, mark, hard ties the shade list to the Stuff
 * numbering and must stay the same on both sides.
 */
#include "kibbix_palette.h"

#include <algorithm>
#include <cmath>

#include "kibbix_hash.h"

namespace kv::datagen {

namespace {

// MakeFree treats this and 0 as reserved, so no recoloured shade ever equals either.
constexpr Colour kMagenta = Rgb(255, 0, 255);

struct Hsv {
  float h = 0, s = 0, v = 0;  // h in turns 0..1
};

// Hue may be any turn count, as only its fraction is used; saturation and value are clamped. Hue
// 0.25 at full saturation and value gives h = 1.5, sector 1, f = 0.5, and so {0.5, 1, 0}.
Rgbf FromHsv(Hsv c) {
  const float h = (c.h - std::floor(c.h)) * 6.0f;
  // A tiny negative hue can round up to exactly 6 here; the remainder brings it back to sector 0.
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float s = std::clamp(c.s, 0.0f, 1.0f), v = std::clamp(c.v, 0.0f, 1.0f);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}

Hsv ToHsv(Rgbf c) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  Hsv out;
  out.v = mx;
  out.s = mx > 0 ? (mx - mn) / mx : 0;
  // Greys have no hue, so it stays 0; leaving here also avoids dividing by zero below.
  if (mx - mn <= 1e-6f) return out;
  float h;
  if (mx == c.r)
    h = (c.g - c.b) / (mx - mn);
  else if (mx == c.g)
    h = 2 + (c.b - c.r) / (mx - mn);
  else
    h = 4 + (c.r - c.g) / (mx - mn);
  out.h = h / 6.0f;
  // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.083, which becomes
  // 0.917.
  if (out.h < 0) out.h += 1;
  return out;
}

// Gives 0 to 0.9999 in steps of 1/10000. The salt separates the draws made from one seed, so
// changing a salt changes the look of existing lineages.
float PaletteUnit(unsigned seed, unsigned salt) {
  return static_cast<float>(KibbixHash(seed * 7919U + salt) % 10000U) / 10000.0f;
}

// Matches case-sensitively and anywhere inside a name, so a short word such as ION also hits
// longer names that contain it.
bool NameHas(const std::vector<std::string>& names, std::initializer_list<const char*> words) {
  for (const std::string& name : names)
    for (const char* word : words)
      if (name.find(word) != std::string::npos) return true;
  return false;
}

Colour ToColour(Rgbf c) {
  auto channel = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return Rgb(channel(c.r), channel(c.g), channel(c.b));
}

// The four shades of one middle colour: a deep outline of the same hue,
// a cooler shadow, the colour itself and a warm light.
std::array<Colour, kShadeCount> Ramp(Rgbf middle) {
  const Hsv m = ToHsv(middle);
  // The floor of 0.12 keeps outlines of dark colours off pure black: a value of 0.9 gives 0.288,
  // but 0.3 would give 0.096 and is raised.
  const Hsv outline{m.h, std::min(1.0f, m.s * 1.1f + 0.15f), std::max(0.12f, m.v * 0.32f)};
  Hsv shadow{m.h, std::min(1.0f, m.s * 1.08f + 0.05f), m.v * 0.72f};
  // Shadows lean toward blue, lights toward yellow.
  Rgbf shadow_rgb = Mix(FromHsv(shadow), Rgbf8(40, 40, 110), 0.12f);
  Rgbf light_rgb = Mix(middle, Rgbf8(255, 250, 225), 0.38f);
  return {ToColour(FromHsv(outline)), ToColour(shadow_rgb), ToColour(middle), ToColour(light_rgb)};
}

// Fixed colours: eyes, mouths, teeth, barding and sparks look the same in
// every variation.
StuffColours FixedColours() {
  StuffColours c;
  auto set = [&](Stuff s, Colour outline, Colour shadow, Colour body, Colour light) {
    c.colour[static_cast<int>(s)] = {outline, shadow, body, light};
  };
  set(Stuff::EyeWhite, Rgb(30, 22, 34), Rgb(196, 198, 214), Rgb(243, 243, 248), Rgb(254, 254, 254));
  set(Stuff::Pupil, Rgb(14, 10, 22), Rgb(22, 16, 34), Rgb(30, 22, 46), Rgb(52, 40, 78));
  set(Stuff::Glint, Rgb(254, 254, 254), Rgb(254, 254, 254), Rgb(254, 254, 254), Rgb(254, 254, 254));
  set(Stuff::Mouth, Rgb(44, 10, 18), Rgb(72, 16, 28), Rgb(104, 26, 40), Rgb(130, 40, 54));
  set(Stuff::Tongue, Rgb(92, 24, 44), Rgb(196, 74, 102), Rgb(232, 112, 138), Rgb(250, 160, 178));
  set(Stuff::Tooth, Rgb(96, 88, 70), Rgb(212, 204, 178), Rgb(248, 244, 226), Rgb(253, 252, 244));
  set(Stuff::Metal, Rgb(38, 40, 48), Rgb(110, 116, 132), Rgb(168, 174, 188), Rgb(226, 230, 238));
  set(Stuff::Leather, Rgb(50, 28, 14), Rgb(104, 62, 30), Rgb(142, 90, 46), Rgb(182, 126, 72));
  set(Stuff::Glow, Rgb(150, 110, 10), Rgb(250, 206, 40), Rgb(254, 238, 110), Rgb(254, 252, 214));
  return c;
}

// Relies on the fixed stuffs being numbered from EyeWhite to the end of the enum.
bool IsFixed(const StuffColours& fixed, Colour colour) {
  for (int s = static_cast<int>(Stuff::EyeWhite); s < kStuffCount; ++s)
    for (Colour c : fixed.colour[s])
      if (c == colour) return true;
  return false;
}

// Nudges a colour by one step of blue (or red) until it is free.
Colour MakeFree(Colour colour, const std::vector<Colour>& taken, const StuffColours& fixed) {
  // Even tries change blue, odd ones red. A full channel steps back by 3 instead of spilling into
  // its neighbour, so magenta 0xFF00FF becomes 0xFC00FF.
  int tries = 0;
  while (colour == 0 || colour == kMagenta || IsFixed(fixed, colour) ||
         std::find(taken.begin(), taken.end(), colour) != taken.end()) {
    const int b = (colour >> 16) & 0xFF, r = colour & 0xFF;
    if (tries % 2 == 0)
      colour = (colour & 0x00FFFF) | (static_cast<Colour>(b < 255 ? b + 1 : b - 3) << 16);
    else
      colour = (colour & 0xFFFF00) | static_cast<Colour>(r < 255 ? r + 1 : r - 3);
    ++tries;
  }
  return colour;
}

}  // namespace

// The first matching branch wins, so a fire name outranks an aquatic body, which in turn outranks
// heat_loving. With no match the golden-ratio hue stands.
ColourScheme LineageScheme(int lineage, const std::vector<std::string>& names,
                           const BodyPlan& plan) {
  const unsigned seed = static_cast<unsigned>(lineage) * 2654435761U + 17U;
  // Spread the lineages around the colour wheel with the golden ratio, then
  // let their nature pull them toward fitting colours.
  float hue = std::fmod(0.13f + lineage * 0.618034f, 1.0f);
  float sat = 0.45f + 0.35f * PaletteUnit(seed, 1);
  float val = 0.62f + 0.3f * PaletteUnit(seed, 2);
  // Names first: a bush is green even if it shuns the cold.
  if (NameHas(names, {"FLAME", "FIRE", "SPARK", "SMOULDER", "EMBER", "FLARE", "IGNI", "BURN"})) {
    hue = 0.02f + 0.07f * PaletteUnit(seed, 3), sat = 0.85f, val = 0.92f;
  } else if (NameHas(names, {"ELECTR", "STORM", "THUNDER", "SHOCK", "ZAP", "ION"})) {
    hue = 0.13f + 0.04f * PaletteUnit(seed, 3), sat = 0.8f, val = 0.95f;
  } else if (NameHas(names, {"BUSCH", "FLORA", "VYNE", "VINI", "MUSH", "SPORON", "CAMO"})) {
    hue = 0.22f + 0.12f * PaletteUnit(seed, 3), sat = 0.5f + 0.2f * PaletteUnit(seed, 4),
    val = 0.65f;
  } else if (NameHas(names,
                     {"DARK", "BLACK", "DEVIL", "FEEND", "SPOOK", "NACHT", "DOOM", "DANGLA"})) {
    hue = 0.72f + 0.12f * PaletteUnit(seed, 3), sat = 0.45f, val = 0.5f;
  } else if (NameHas(names, {"AQUA", "FIN", "SQUID", "LUNG", "WAVE", "GULP"}) || plan.aquatic) {
    // Unlike the other branches this one leaves val as drawn above, so water lineages still differ
    // in brightness.
    hue = 0.48f + 0.14f * PaletteUnit(seed, 3), sat = 0.55f + 0.25f * PaletteUnit(seed, 4);
  } else if (plan.heat_loving) {
    hue = 0.02f + 0.07f * PaletteUnit(seed, 3), sat = 0.85f, val = 0.92f;
  } else if (plan.camouflaged) {
    hue = 0.22f + 0.12f * PaletteUnit(seed, 3), sat = 0.5f + 0.2f * PaletteUnit(seed, 4),
    val = 0.65f;
  } else if (plan.cold_loving) {
    hue = 0.55f + 0.08f * PaletteUnit(seed, 3), sat = 0.18f, val = 0.95f;
  }
  ColourScheme s;
  s.skin = FromHsv({hue, sat, val});
  // The belly is a pale, warm version; the markings a deeper neighbour or a
  // contrast; the hard parts bone, horn or dark chitin.
  s.belly =
      FromHsv({std::fmod(hue + 0.06f, 1.0f), sat * 0.35f, std::min(1.0f, val * 0.8f + 0.28f)});
  // About half the lineages get markings of the opposite hue; the rest split evenly between the
  // two near neighbours.
  const float mark_shift =
      PaletteUnit(seed, 5) < 0.5f ? 0.5f : (PaletteUnit(seed, 6) < 0.5f ? 0.09f : -0.09f);
  // Adding 1 keeps fmod's argument positive: hue 0.02 shifted by -0.09 becomes 0.93. Neighbouring
  // hues are darkened more, since hue alone sets them less apart from the skin.
  s.mark = FromHsv({std::fmod(hue + mark_shift + 1.0f, 1.0f), std::min(1.0f, sat + 0.15f),
                    val * (mark_shift == 0.5f ? 0.85f : 0.6f)});
  const float bone = PaletteUnit(seed, 7);
  s.hard = bone < 0.55f ? Rgbf8(236, 222, 186)
                        : (bone < 0.8f ? Rgbf8(120, 110, 100) : Rgbf8(170, 150, 196));
  return s;
}

// Each variation starts from the base, not from the one before. Seed 4 with count 3 gives golden,
// swapped, then shifted hue; past six the recipes repeat. The seed should not be negative, as a
// negative remainder lands in the default case.
std::vector<ColourScheme> VariationSchemes(const ColourScheme& base, int count, int seed) {
  std::vector<ColourScheme> out;
  auto turn = [](Rgbf c, float by, float sat_scale, float val_scale) {
    Hsv h = ToHsv(c);
    h.h = std::fmod(h.h + by + 1.0f, 1.0f);
    h.s = std::clamp(h.s * sat_scale, 0.0f, 1.0f);
    h.v = std::clamp(h.v * val_scale, 0.05f, 1.0f);
    return FromHsv(h);
  };
  for (int i = 0; i < count; ++i) {
    ColourScheme v = base;
    switch ((i + seed) % 6) {
      case 0:  // a shifted hue
        v.skin = turn(base.skin, 0.33f, 1, 1), v.mark = turn(base.mark, 0.33f, 1, 1);
        v.belly = turn(base.belly, 0.2f, 1, 1);
        break;
      case 1:  // pale
        v.skin = Mix(base.skin, Rgbf8(250, 246, 236), 0.6f);
        v.mark = Mix(base.mark, Rgbf8(236, 210, 220), 0.45f);
        v.belly = Rgbf8(252, 248, 240);
        break;
      case 2:  // dark
        // The hide darkens far more than the markings (0.42 against 0.8), so the pattern still
        // stands out.
        v.skin = turn(base.skin, 0.0f, 0.7f, 0.42f), v.mark = turn(base.mark, 0.0f, 1.1f, 0.8f);
        v.belly = turn(base.belly, 0.0f, 1.2f, 0.6f);
        break;
      case 3:  // the other way round the wheel
        v.skin = turn(base.skin, -0.28f, 1.1f, 1), v.mark = turn(base.mark, -0.28f, 1.1f, 1);
        v.belly = turn(base.belly, -0.15f, 1, 1);
        break;
      case 4:  // golden
        v.skin = Mix(base.skin, Rgbf8(230, 180, 60), 0.65f);
        v.mark = Mix(base.mark, Rgbf8(140, 70, 30), 0.5f);
        v.belly = Mix(base.belly, Rgbf8(250, 230, 170), 0.6f);
        v.hard = Rgbf8(250, 236, 190);
        break;
      default:  // markings and hide change places
        // Both sides read from base, so the swap needs no temporary.
        v.skin = base.mark, v.mark = base.skin;
        v.belly = turn(base.belly, 0.5f, 1.3f, 0.95f);
        break;
    }
    out.push_back(v);
  }
  return out;
}

std::vector<Colour> RecolouredShades(const ColourScheme& scheme) {
  const StuffColours fixed = FixedColours();
  std::vector<Colour> taken;
  // Earlier shades keep their colours and later ones give way, so reordering this list can change
  // the results. Each shade ends up distinct from the others and from the fixed colours.
  for (Rgbf middle : {scheme.skin, scheme.belly, scheme.mark, scheme.hard})
    for (Colour c : Ramp(middle)) taken.push_back(MakeFree(c, taken, fixed));
  return taken;
}

StuffColours ColoursOf(const ColourScheme& scheme) {
  StuffColours c = FixedColours();
  const std::vector<Colour> shades = RecolouredShades(scheme);
  // Entry 0 is skipped, and stuffs from 1 on take the shades in list order: with four shades each,
  // s = 2 and shade = 1 reads shades[9], the shadow of the markings, into colour[3][1].
  // kRecolouredStuffs must not exceed the number of middles in RecolouredShades.
  for (int s = 0; s < kRecolouredStuffs; ++s)
    for (int shade = 0; shade < kShadeCount; ++shade)
      c.colour[s + 1][shade] = shades[static_cast<std::size_t>(s * kShadeCount + shade)];
  return c;
}

}  // namespace kv::datagen
