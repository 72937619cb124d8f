/*
 * Appends six people to the caller's cast list, the three rivals first and then the three who
 * stand beside them. AddRivalFolk is the entry point and runs its two helpers in a fixed order.
 * Nobody's number is stored: it follows from the place in the list, so 41 to 46 hold only if forty
 * people are in it already.
 */
#include "townsfolk_cast.h"

namespace kv::datagen {

namespace {

using H = CastHair;
using T = CastHat;

// 41 to 43: the three rivals, each in the colours they wear at every stage,
// so that a player knows them again from across a town square.
void AddRivals(std::vector<CastMember>& c) {
  c.push_back(CastPerson("Kip Thackett, the cocky rival from Jasper", Rgbf8(248, 212, 182),
                         Rgbf8(220, 120, 40), Rgbf8(236, 110, 30), Rgbf8(250, 210, 70),
                         Rgbf8(60, 60, 90), Rgbf8(70, 130, 60), H::Short, T::Cap,
                         Rgbf8(250, 210, 70)));
  // These settings go to back(), the entry pushed last, so they must stay behind their own
  // push_back and ahead of the next one.
  c.back().freckles = true, c.back().smile = 1.0f, c.back().age = 0.12f, c.back().width = 0.92f,
  c.back().height = 0.94f;
  c.push_back(CastPerson("Runa Kestle, the northern rival", Rgbf8(250, 234, 226),
                         Rgbf8(226, 204, 140), Rgbf8(70, 96, 130), Rgbf8(226, 236, 246),
                         Rgbf8(50, 60, 80), Rgbf8(120, 160, 200), H::Ponytail, T::Hood,
                         Rgbf8(150, 176, 200)));
  c.back().glasses = true, c.back().skirt = true, c.back().smile = 0.05f, c.back().age = 0.3f,
  c.back().width = 0.9f;
  c.push_back(CastPerson("Celandine Verrow, the champion", Rgbf8(176, 122, 88),
                         Rgbf8(150, 140, 150), Rgbf8(96, 40, 110), Rgbf8(236, 196, 80),
                         Rgbf8(70, 30, 80), Rgbf8(90, 60, 30), H::Bun, T::Wide,
                         Rgbf8(236, 196, 80)));
  c.back().skirt = true, c.back().smile = 0.75f, c.back().age = 0.6f, c.back().height = 1.04f;
}

// 44 to 46: those who stand beside a rival in a match.
void AddRivalsCompany(std::vector<CastMember>& c) {
  c.push_back(CastPerson("Hask Kestle, Runa's brother", Rgbf8(244, 224, 210), Rgbf8(226, 214, 170),
                         Rgbf8(80, 84, 92), Rgbf8(200, 210, 220), Rgbf8(50, 54, 60),
                         Rgbf8(110, 150, 190), H::Short, T::Hood, Rgbf8(110, 120, 130)));
  c.back().beard = true, c.back().smile = 0.3f, c.back().age = 0.45f, c.back().width = 1.12f;
  c.push_back(CastPerson("Ingra Kestle, Runa's aunt", Rgbf8(246, 228, 218), Rgbf8(246, 246, 246),
                         Rgbf8(60, 80, 100), Rgbf8(230, 230, 236), Rgbf8(60, 80, 100),
                         Rgbf8(100, 130, 170), H::Bun, T::Hood, Rgbf8(60, 80, 100)));
  c.back().skirt = true, c.back().smile = 0.4f, c.back().age = 0.85f;
  // No hat is passed here, so the hat and its colour keep their defaults.
  c.push_back(CastPerson("Posy Cawley, the champion's pupil", Rgbf8(232, 186, 150),
                         Rgbf8(140, 80, 40), Rgbf8(180, 150, 210), Rgbf8(236, 196, 80),
                         Rgbf8(90, 70, 110), Rgbf8(80, 110, 70), H::Ponytail));
  // Height becomes the scale of the town sprite, so 0.9 draws her a tenth shorter there.
  c.back().smile = 0.9f, c.back().age = 0.08f, c.back().width = 0.94f, c.back().height = 0.9f;
}

}  // namespace

// 41 to 46: the rival breeders, one look each for all their stages.
void AddRivalFolk(std::vector<CastMember>& c) {
  AddRivals(c);
  // Swapping this call with the one above would renumber all six people.
  AddRivalsCompany(c);
}

}  // namespace kv::datagen
