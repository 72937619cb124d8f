/*
 * Appends eight people to the caller's cast list: seven for the card tables, then the keeper of
 * the harbour pit. AddVenueFolk calls the two helpers in that order, and each person is pushed
 * first and then adjusted through back(). The numbers 53 to 60 are places in the list, not stored
 * values, so they hold only if fifty-two people were added before.
 */
#include "townsfolk_cast.h"

namespace kv::datagen {

namespace {

using H = CastHair;
using T = CastHat;

// 53 to 59: the dealers and the players of the card tables, from Jasper's
// table of two to Ochreby's table of five.
void AddCardPlayers(std::vector<CastMember>& c) {
  // Bald does not mean that the hair colour goes unused: the town sprite still shows a fringe of
  // it from behind, and the beard and hair of a figure share one colour.
  c.push_back(CastPerson("the two-handed dealer of Jasper's inn", Rgbf8(232, 190, 160),
                         Rgbf8(210, 206, 200), Rgbf8(120, 40, 40), Rgbf8(220, 190, 110),
                         Rgbf8(70, 56, 50), Rgbf8(90, 110, 140), H::Bald, T::Wide,
                         Rgbf8(50, 40, 40)));
  c.back().moustache = true, c.back().age = 0.9f, c.back().smile = 0.7f, c.back().width = 0.95f;
  c.push_back(CastPerson("the dealer of Hoarby's inn", Rgbf8(244, 214, 196), Rgbf8(40, 36, 40),
                         Rgbf8(60, 80, 130), Rgbf8(236, 236, 240), Rgbf8(50, 50, 70),
                         Rgbf8(110, 150, 190), H::Bun, T::Hood, Rgbf8(60, 80, 130)));
  c.back().skirt = true, c.back().age = 0.6f, c.back().smile = 0.3f;
  c.push_back(CastPerson("a miner at the card table", Rgbf8(210, 160, 130), Rgbf8(150, 80, 40),
                         Rgbf8(90, 100, 80), Rgbf8(160, 130, 70), Rgbf8(70, 60, 50),
                         Rgbf8(70, 90, 60), H::Curly, T::Cap, Rgbf8(110, 100, 90)));
  c.back().beard = true, c.back().age = 0.4f, c.back().smile = 0.2f, c.back().width = 1.12f;
  // Without a hat argument the hat stays at its default.
  c.push_back(CastPerson("the dealer of the Red Lantern", Rgbf8(170, 110, 80), Rgbf8(30, 20, 20),
                         Rgbf8(40, 30, 40), Rgbf8(200, 50, 50), Rgbf8(40, 30, 40),
                         Rgbf8(40, 30, 24), H::Long));
  c.back().skirt = true, c.back().age = 0.45f, c.back().smile = 0.55f;
  c.push_back(CastPerson("a deckhand at the card table", Rgbf8(220, 170, 130), Rgbf8(230, 200, 120),
                         Rgbf8(240, 240, 240), Rgbf8(40, 60, 130), Rgbf8(40, 60, 130),
                         Rgbf8(60, 120, 160), H::Short, T::Bandana, Rgbf8(40, 60, 130)));
  c.back().freckles = true, c.back().age = 0.2f, c.back().smile = 0.9f;
  c.push_back(CastPerson("a pearl diver at the card table", Rgbf8(150, 100, 70), Rgbf8(20, 20, 24),
                         Rgbf8(70, 160, 150), Rgbf8(240, 230, 200), Rgbf8(200, 180, 140),
                         Rgbf8(40, 30, 24), H::Ponytail));
  c.back().age = 0.3f, c.back().smile = 0.8f, c.back().width = 0.92f;
  c.push_back(CastPerson("an old knitter at the card table", Rgbf8(240, 210, 190),
                         Rgbf8(240, 240, 240), Rgbf8(170, 120, 180), Rgbf8(250, 240, 200),
                         Rgbf8(120, 90, 130), Rgbf8(90, 80, 110), H::Curly));
  // The chained assignment sets both skirt and glasses; a town sprite takes over the skirt but not
  // the glasses.
  c.back().skirt = c.back().glasses = true, c.back().age = 1.0f, c.back().smile = 0.75f;
}

// 60: the keeper of Ochreby's harbour pit.
void AddPitKeeper(std::vector<CastMember>& c) {
  c.push_back(CastPerson("the keeper of the harbour pit", Rgbf8(196, 130, 90), Rgbf8(90, 40, 30),
                         Rgbf8(220, 200, 150), Rgbf8(160, 60, 40), Rgbf8(90, 70, 50),
                         Rgbf8(60, 50, 40), H::Bald));
  // Beard and apron are both set by the chain. The apron shows on the town sprite only when it
  // faces down the map.
  c.back().beard = c.back().apron = true, c.back().age = 0.55f, c.back().width = 1.15f;
  c.back().smile = 0.95f;
}

}  // namespace

// 53 to 60: the dealers and players of the card tables, the keeper of a pit.
void AddVenueFolk(std::vector<CastMember>& c) {
  AddCardPlayers(c);
  // The keeper must come after the seven card players to be number 60.
  AddPitKeeper(c);
}

}  // namespace kv::datagen
