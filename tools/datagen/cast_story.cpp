#include "townsfolk_cast.h"

namespace kv::datagen {

// 47 to 52: the people of the story.
void AddStoryFolk(std::vector<CastMember>& c) {
  using H = CastHair;
  using T = CastHat;
  // 47: the Silver marshal of Hoarby, in a fur-trimmed hood against the frost.
  c.push_back(CastPerson("the marshal of the Silver tourney", Rgbf8(244, 212, 196),
                         Rgbf8(120, 120, 130), Rgbf8(150, 160, 178), Rgbf8(236, 236, 240),
                         Rgbf8(70, 74, 90), Rgbf8(90, 130, 160), H::Bun, T::Hood,
                         Rgbf8(196, 200, 214)));
  c.back().age = 0.6f, c.back().smile = 0.3f, c.back().skirt = true;
  // 48: the Gold marshal of Ochreby, sun-browned under a wide straw hat.
  c.push_back(CastPerson("the marshal of the Gold tourney", Rgbf8(176, 118, 80), Rgbf8(40, 30, 24),
                         Rgbf8(214, 170, 48), Rgbf8(150, 40, 30), Rgbf8(236, 226, 200),
                         Rgbf8(70, 50, 30), H::Short, T::Straw, Rgbf8(226, 196, 110)));
  c.back().moustache = true, c.back().age = 0.45f, c.back().width = 1.1f, c.back().smile = 0.8f;
  // 49: the Platinum marshal of Sallowen, sea-blue with a pale bandana.
  c.push_back(CastPerson("the marshal of the Platinum tourney", Rgbf8(232, 186, 150),
                         Rgbf8(200, 90, 40), Rgbf8(40, 90, 130), Rgbf8(220, 226, 232),
                         Rgbf8(30, 50, 70), Rgbf8(60, 140, 120), H::Ponytail, T::Bandana,
                         Rgbf8(226, 230, 236)));
  c.back().freckles = true, c.back().smile = 0.6f;
  // 50: the recorder of breeds at Coppermead's Guild Hall, spectacled and ink-stained.
  c.push_back(CastPerson("the recorder of breeds", Rgbf8(236, 204, 180), Rgbf8(90, 70, 60),
                         Rgbf8(90, 40, 60), Rgbf8(230, 200, 120), Rgbf8(50, 40, 50),
                         Rgbf8(60, 80, 60), H::Curly));
  c.back().glasses = true, c.back().beard = true, c.back().age = 0.75f, c.back().width = 0.95f;
}

}  // namespace kv::datagen
