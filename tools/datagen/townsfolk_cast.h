#pragma once

#include <vector>

#include "paint_canvas.h"

namespace kv::datagen {

// The people of the towns, described once for both of their pictures: the
// town sprites (pxl\tls\Default\NPC.dat, person k as sprite 2k - 1 facing
// down and 2k facing up) and the portraits (pxl\ptt\Default\NPC.dat,
// person k as portrait k), so that the two sheets grow in step.

enum class CastHair { Short, Long, Ponytail, Bald, Bun, Curly };
enum class CastHat { None, Cap, Wide, Helmet, Straw, Hood, Bandana };

struct CastMember {
  const char* who;  // what the person is, for the reader of the table
  Rgbf skin, hair, clothes, trim, legs, eyes;
  CastHair hair_style = CastHair::Short;
  CastHat hat = CastHat::None;
  Rgbf hat_colour{};
  bool beard = false, moustache = false, glasses = false, freckles = false, apron = false,
       skirt = false;
  float age = 0;    // 0 young .. 1 old
  float width = 1;  // of the face
  float smile = 0.5f;
  float height = 1;  // of the town figure; children are smaller
};

const std::vector<CastMember>& TownsfolkCast();

}  // namespace kv::datagen
