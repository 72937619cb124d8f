/*
 * Hands the screens' entry functions to game.seams, the table of function slots through which
 * other code can open a screen without naming it. A function whose signature fits its slot is
 * stored directly, and a small lambda adapts the rest. Assigning a slot replaces what it held, so
 * later calls through the slots set here reach these screens.
 */
#include "screens/install.h"

#include "screens/breed_browser.h"
#include "screens/breed_page.h"
#include "screens/breeder_profile.h"
#include "screens/buy_goods.h"
#include "screens/chest.h"
#include "screens/document_reader.h"
#include "screens/glossary_reader.h"
#include "screens/injuries_view.h"
#include "screens/injury_list.h"
#include "screens/inventory.h"
#include "screens/kennel_club.h"
#include "screens/kibbix_status.h"
#include "screens/learn_move.h"
#include "screens/sell_goods.h"
#include "screens/skill_details.h"
#include "screens/tasks_screen.h"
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
  // The slot has no background argument, so an inventory opened through it does not put the screen
  // beneath back on closing.
  s.show_inventory = [](Game& g) { ShowInventory(g, false); };
  // The slot carries an int where the screen wants a bool: 0 is false, and other values, negative
  // ones too, are true.
  s.show_buy_goods = [](Game& g, int flag) { ShowBuyGoods(g, flag != 0); };
  s.show_sell_goods = [](Game& g, int flag) { ShowSellGoods(g, flag != 0); };
  s.show_store_items = [](Game& g, int flag) { ShowStoreItems(g, flag != 0); };
  s.show_retrieve_items = [](Game& g, int flag) { ShowRetrieveItems(g, flag != 0); };
  s.show_glossary = [](Game& g, const std::string& page, const std::string& caption, bool restore) {
    ShowGlossary(g, page, caption, restore);
  };
  s.show_tasks = ShowTasks;
  s.show_kennel_club = [](Game& g, int flag) { ShowKennelClub(g, flag != 0); };
  s.show_document = [](Game& g, const std::string& name, int flag) {
    ShowDocument(g, name, flag != 0);
  };
}

}  // namespace kv
