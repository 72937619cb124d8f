#pragma once

#include <cstddef>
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

// A person of the given colours; the rest of the look is set on the result.
CastMember CastPerson(const char* who, Rgbf skin, Rgbf hair, Rgbf clothes, Rgbf trim, Rgbf legs,
                      Rgbf eyes, CastHair hair_style, CastHat hat = CastHat::None,
                      Rgbf hat_colour = {});

const std::vector<CastMember>& TownsfolkCast();

// The blocks of the cast after the first forty people, each in a file of
// its own; a block adds at most the people up to its last number.
constexpr std::size_t kRivalCastEnd = 46;  // 41 to 46: rival breeders
constexpr std::size_t kStoryCastEnd = 52;  // 47 to 52: people of the story
constexpr std::size_t kVenueCastEnd = 60;  // 53 to 60: marshals, dealers, card players

void AddRivalFolk(std::vector<CastMember>& c);  // cast_rivals.cpp
void AddStoryFolk(std::vector<CastMember>& c);  // cast_story.cpp
void AddVenueFolk(std::vector<CastMember>& c);  // cast_venues.cpp

}  // namespace kv::datagen
