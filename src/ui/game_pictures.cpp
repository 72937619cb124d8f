/*
 * Decodes the built-in pictures once, when the set is constructed, while the background is read
 * from the data folder at each call.
 */
#include "ui/game_pictures.h"

#include "ui/builtin_effect_pictures.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "util/number_text.h"

namespace kv {

GamePictures::GamePictures()
    : MoveGFX(MakeMoveGfx()),
      TalentIconPics(MakeTalentIconPics()),
      StateIconPics(MakeStateIconPics()),
      ArrowPics(MakeArrowPics()),
      EyePics(MakeEyePics()),
      CardPics(MakeCardPics()) {}

void LoadBackingPicture(Game& game, int n) {
  // The folder is joined as it stands, so it must end in its own separator.
  LoadGraphic(game.pictures.BackingPic, game.data,
              game.pictures.Paths.BackingFolder + NumberText(n) + ".dat");
}

}  // namespace kv
