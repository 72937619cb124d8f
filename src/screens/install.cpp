#include "screens/install.h"

#include "screens/breed_browser.h"
#include "screens/breed_page.h"
#include "screens/breeder_profile.h"
#include "screens/injuries_view.h"
#include "screens/injury_list.h"
#include "screens/kibbix_status.h"
#include "screens/learn_move.h"
#include "screens/skill_details.h"
#include "ui/game.h"

namespace kv {

void InstallScreens(Game& game) {
  GameSeams& s = game.seams;
  s.show_skill_details = ShowSkillDetails;
  s.show_injuries = ShowInjuries;
  s.show_injury_list = ShowInjuryList;
  s.show_kibbix_status = ShowKibbixStatus;
  s.show_viduzir_profile = ShowViduzirProfile;
  s.learn_move = LearnMove;
  s.learn_talent = LearnTalent;
  s.show_breed_page = ShowBreedPage;
  s.show_breed_browser = ShowBreedBrowser;
}

}  // namespace kv
