/*
 * Calls the service helpers straight from C++, with no script file between: haggling, paid offers,
 * the choice of a kibbix, notices to the player and the music of a place. A test sets up the
 * career in slot 1, queues keys, forces dice where a roll matters, makes the call, then compares
 * its answer with the transcript and the career. Keys have to be queued just before the call that
 * uses them, since each waiting frame takes one and an empty queue presses Enter, which answers NO
 * to a yes/no question. Transcript lines pile up within one fixture, so later checks there look at
 * the last line or the count.
 */
#include "model/rules/flag_strings.h"
#include "model/world_tables/zone_tables.h"
#include "platform/virtual_keys.h"
#include "script/common_steps.h"
#include "script/haggle.h"
#include "script/paid_service.h"
#include "script_fixture.h"
#include "ui/kibbix_choosers.h"
#include "ui/player_notice_steps.h"

namespace kv::testing {
namespace {

// The rows agree with moving the price by a third of d percent, rounded, and by at least 1 Coin.
// For 10 and d 60 that is 20 percent, 2 Coins, so 8; for 50 and d 9 it is 3 percent, 1.5 rounded
// to 2, so 48; for 250 and d 1 the change comes to 1. A negative price moves away from zero by the
// same rule, -10 becoming -12.
TEST(HaggleOverPrice, GivesTheWorkedValues) {
  struct Case {
    int price;
    int d;
    int agreed;
  };
  for (const Case c :
       {Case{10, 60, 8}, Case{250, 1, 249}, Case{50, 9, 48}, Case{7, 45, 6}, Case{2, 99, 1},
        Case{-10, 60, -12}, Case{-50, 9, -52}, Case{-12, 1, -13}, Case{-100, 99, -133}}) {
    SCOPED_TRACE(c.price);
    ScriptFixture f;
    f.Breeder().Flags = "|CAN_HAGGLE|";
    f.Breeder().Bravado = 100;
    f.Breeder().WorldX = 20;
    f.Breeder().WorldY = 30;
    f.keys = {vk::kLeft, vk::kEnter};  // YES to the question as it shows
    // With Bravado at 100, a roll of 100 - d leaves a margin of exactly d, so the size of the
    // change is known in advance.
    f.game.dice.Force({100 - c.d});
    EXPECT_EQ(HaggleOverPrice(f.game, c.price), c.agreed);
    EXPECT_EQ(f.Lines("SIGN "), (std::vector<std::string>{"Haggle over the price?"}));
    // The message shows a negative price without its sign, and the row that ends at 1 checks the
    // singular "Coin".
    const int shown = c.agreed < 0 ? -c.agreed : c.agreed;
    EXPECT_EQ(
        f.Lines("MESSAGE "),
        (std::vector<std::string>{"You manage to negotiate the price to " + std::to_string(shown) +
                                  " Coin" + (shown > 1 ? "s" : "") + "!"}));
  }
}

TEST(HaggleOverPrice, AsksOnlyWhenItMayAndFailsOnAHighRoll) {
  ScriptFixture f;
  f.Breeder().Bravado = 100;
  EXPECT_EQ(HaggleOverPrice(f.game, 500), 500);  // no CAN_HAGGLE
  f.Breeder().Flags = "|CAN_HAGGLE|";
  // Prices of 1 and 0 come back unchanged even with the flag set, and no question is asked.
  EXPECT_EQ(HaggleOverPrice(f.game, 1), 1);
  EXPECT_EQ(HaggleOverPrice(f.game, 0), 0);
  // Covers all three calls above: none of them may have shown a sign, a question or a message.
  EXPECT_TRUE(f.game.transcript.lines.empty());
  EXPECT_EQ(HaggleOverPrice(f.game, 500), 500);  // Enter answers NO
  EXPECT_EQ(f.Lines("ASK "), (std::vector<std::string>{"NO"}));
  // A roll of 1 against a Bravado of 1 leaves no margin, and that already counts as a failure: the
  // price stays at 500 and the player is told.
  f.Breeder().Bravado = 1;
  f.keys = {vk::kLeft, vk::kEnter};
  f.game.dice.Force({1});
  EXPECT_EQ(HaggleOverPrice(f.game, 500), 500);
  EXPECT_EQ(f.Lines("MESSAGE "), (std::vector<std::string>{"You fail to negotiate a new price."}));
}

TEST(PaidService, AsksHagglesAndTakesTheCoinsOrRefuses) {
  ScriptFixture f;
  f.Breeder().Coins = 30;
  // There is no CAN_HAGGLE flag either, so the offer is the one question asked and the full 25 of
  // the 30 Coins are taken.
  f.Breeder().Bravado = 0;
  const PaidServiceOptions offer{.offer_before = "Heal her for ", .offer_after = "?"};
  f.keys = {vk::kLeft, vk::kEnter};
  EXPECT_EQ(OfferPaidService(f.game, 25, offer), ServiceOutcome::Paid);
  EXPECT_EQ(f.Breeder().Coins, 5);
  EXPECT_EQ(f.Lines("SIGN "), (std::vector<std::string>{"Heal her for 25 Coins?"}));
  f.keys = {vk::kLeft, vk::kEnter};
  // The second offer is accepted with 5 Coins left. Being short takes no Coins but lowers Bravado
  // by one, from 3 to 2, so it must start above zero for the loss to show.
  f.Breeder().Bravado = 3;
  EXPECT_EQ(OfferPaidService(f.game, 25, offer), ServiceOutcome::Short);
  EXPECT_EQ(f.Breeder().Bravado, 2);
  EXPECT_EQ(f.Lines("MESSAGE ").back(), "You do not have enough Coins!");
  // No keys are left, so Enter answers NO and the offer is declined before the purse matters.
  EXPECT_EQ(OfferPaidService(f.game, 25, offer), ServiceOutcome::Declined);
  EXPECT_EQ(OfferPaidService(f.game, 0, offer), ServiceOutcome::Paid);  // free: no question
}

TEST(ChooseCarriedKibbix, TakesTheOnlyKibbixOrAsks) {
  ScriptFixture f;
  // Nobody is carried yet. The answer 0 stands for no kibbix, whether there is none, the choice is
  // refused or the player escapes.
  EXPECT_EQ(ChooseCarriedKibbix(f.game), 0);
  EXPECT_EQ(f.Lines("MESSAGE "), (std::vector<std::string>{"You do not have an kibbix!"}));
  f.Breeder().Kibbix[1] = {};
  f.Breeder().Kibbix[1].Breed = 4;
  f.Breeder().Kibbix[1].Name = "Nib";
  EXPECT_EQ(ChooseCarriedKibbix(f.game), 1);
  f.Breeder().Kibbix[2].Breed = 5;
  f.Breeder().Kibbix[2].Name = "Tok";
  f.Breeder().Kibbix[2].Flags = "|CHRYSALIS:2|";
  f.keys = {vk::kDown, vk::kEnter};
  // Down and Enter pick Tok, but a caller that passes chrysalis_text does not accept a kibbix in
  // chrysalis: the text is shown and the answer is 0.
  EXPECT_EQ(ChooseCarriedKibbix(f.game, {.chrysalis_text = "Not while she sleeps."}), 0);
  EXPECT_EQ(f.Lines("MESSAGE ").back(), "Not while she sleeps.");
  f.keys = {vk::kEscape};
  EXPECT_EQ(ChooseCarriedKibbix(f.game), 0);
}

// What the player is told of a kibbix still recovering: its Endurance, the
// Endurance it needs, and what brings it back.
std::string Recovering(const std::string& name, int endurance, int needed) {
  // The closing mark is left to the caller: the rows below add "." when a menu follows the message
  // and "!" when the message stands in place of the menu.
  return name + " is still recovering and cannot fight yet (Endurance " +
         std::to_string(endurance) + " of the " + std::to_string(needed) +
         " needed). A night's rest or a walk on the road brings " + name + " back";
}

TEST(KibbixChoosers, OfferTheFitKibbix) {
  // Both have Pipkin's 23 Endurance at most, and need 12 of it to fight.
  constexpr int kMost = 23;
  constexpr int kAwake = kMost;
  constexpr int kOutCold = 1;  // where a match's closing leaves a knocked-out kibbix
  // Half of 23, rounded up. The rows test both sides of it: 11 is turned away and 12 is offered.
  constexpr int kNeeded = 12;
  struct Case {
    // The highest Prowess admitted, 0 meaning no limit. Nib has 20, so 15 shuts him out while 25
    // lets him in. At 25 the two are offered singly but not as a pair, whose Prowess adds up to
    // 30.
    int limit;
    int prowess2;
    const char* flags2;
    std::vector<int> keys;
    const char* menu;  // "" when no menu shows
    // The hand number, not the menu row: 1 or 2 for one kibbix, 3 for both, 0 for nobody. When Tok
    // is alone in the menu, row 1 gives answer 2.
    int answer;
    int endurance1 = kAwake;
    int endurance2 = kAwake;
    std::string message = "";  // told in place of the menu, or before it
  };
  const std::string nib_out_cold = Recovering("Nib", kOutCold, kNeeded);
  const std::vector<Case> cases = {
      {25, 10, "", {vk::kDown, vk::kEnter}, "Field Nib | Field Tok | Decline Match -> 2", 2},
      {0,
       10,
       "",
       {vk::kDown, vk::kDown, vk::kEnter},
       "Field Nib | Field Tok | Field Both Kibbix | Decline Match -> 3",
       3},
      {0, 10, "|CHRYSALIS:1|", {vk::kEnter}, "Field Nib | Decline Match -> 1", 1},
      {15, 10, "", {vk::kEnter}, "Field Tok | Decline Match -> 1", 2},
      {0,
       10,
       "",
       {vk::kEscape},
       "Field Nib | Field Tok | Field Both Kibbix | Decline Match -> 0",
       0},
      // A kibbix knocked out, or come to but still weak, is neither offered
      // alone nor in the pair, and a message before the menu says why; with
      // half its Endurance back, it is offered again.
      {0,
       10,
       "",
       {vk::kEnter},
       "Field Tok | Decline Match -> 1",
       2,
       kOutCold,
       kAwake,
       nib_out_cold + "."},
      {0,
       10,
       "",
       {vk::kEnter},
       "Field Nib | Decline Match -> 1",
       1,
       kAwake,
       0,
       Recovering("Tok", 0, kNeeded) + "."},
      {25,
       10,
       "",
       {vk::kEnter},
       "Field Tok | Decline Match -> 1",
       2,
       kOutCold,
       kAwake,
       nib_out_cold + "."},
      {0,
       10,
       "",
       {vk::kEnter},
       "Field Tok | Decline Match -> 1",
       2,
       kOutCold + 1,
       kAwake,
       Recovering("Nib", kOutCold + 1, kNeeded) + "."},
      {0,
       10,
       "",
       {vk::kEnter},
       "Field Tok | Decline Match -> 1",
       2,
       kNeeded - 1,
       kAwake,
       Recovering("Nib", kNeeded - 1, kNeeded) + "."},
      {0,
       10,
       "",
       {vk::kDown, vk::kDown, vk::kEnter},
       "Field Nib | Field Tok | Field Both Kibbix | Decline Match -> 3",
       3,
       kNeeded},
      // A kibbix above the limit is not named: the limit keeps it out.
      {15, 10, "", {vk::kEnter}, "Field Tok | Decline Match -> 1", 2, kOutCold},
      // With no kibbix fit the player is told why, and no menu shows.
      {0,
       10,
       "",
       {},
       "",
       0,
       kOutCold,
       kOutCold,
       "Nib and Tok are still recovering and cannot fight yet (Nib: Endurance 1 of the 12 "
       "needed; Tok: Endurance 1 of the 12 needed). A night's rest or a walk on the road brings "
       "them back!"},
      {0, 10, "|CHRYSALIS:1|", {}, "", 0, kOutCold, kAwake, nib_out_cold + "!"},
      {25, 30, "", {}, "", 0, kOutCold, kAwake, nib_out_cold + "!"},
      {15, 10, "", {}, "", 0, kAwake, kOutCold, Recovering("Tok", kOutCold, kNeeded) + "!"},
      // The walk-then-ask case: four steps in town give back one point.
      {15, 10, "", {}, "", 0, kAwake, kOutCold + 1, Recovering("Tok", 2, kNeeded) + "!"},
  };
  for (const Case& c : cases) {
    // Many rows share a menu, so the message is added to tell a failing one apart.
    SCOPED_TRACE(std::string(c.menu) + c.message);
    ScriptFixture f;
    ViduzirRecord& b = f.Breeder();
    b.Kibbix[1].Breed = 4;
    b.Kibbix[1].Name = "Nib";
    b.Kibbix[1].Prowess = 20;
    b.Kibbix[1].EnduranceBase = kMost;
    b.Kibbix[1].Endurance = static_cast<std::int16_t>(c.endurance1);
    b.Kibbix[2].Breed = 5;
    b.Kibbix[2].Name = "Tok";
    b.Kibbix[2].Prowess = static_cast<std::int16_t>(c.prowess2);
    b.Kibbix[2].EnduranceBase = kMost;
    b.Kibbix[2].Endurance = static_cast<std::int16_t>(c.endurance2);
    b.Kibbix[2].Flags = c.flags2;
    f.keys.assign(c.keys.begin(), c.keys.end());
    // The career and the keys are set before the call, because the chooser runs its menus and
    // messages to the end before it returns.
    f.device.SetFrameHook([&f](HeadlessBackend&) {
      f.game.platform.Input.LastKey = f.keys.empty() ? vk::kEnter : f.keys.front();
      if (!f.keys.empty()) f.keys.pop_front();
    });
    EXPECT_EQ(
        ChooseFieldedKibbix(f.game, {.prowess_limit = c.limit, .decline_text = "Decline Match"}),
        c.answer);
    const std::vector<std::string> menus = f.Lines("MENU CHOOSE KIBBIX: ");
    // An empty menu text means that no menu line may exist at all, not that one with empty text is
    // expected.
    EXPECT_EQ(menus, *c.menu ? std::vector<std::string>{c.menu} : std::vector<std::string>{});
    const std::vector<std::string> messages = f.Lines("MESSAGE ");
    EXPECT_EQ(messages,
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
  // Only a name is given here, no Breed. The empty second hand keeps its row, so the row picked
  // equals the hand number and Back stays third.
  ScriptFixture f;
  f.Breeder().Kibbix[1].Name = "Nib";
  f.keys = {vk::kDown, vk::kEnter};
  EXPECT_EQ(SelectKibbix(f.game, 1), 2);  // an empty second hand is listed all the same
  f.keys = {vk::kEnter};
  EXPECT_EQ(SelectKibbix(f.game, 3), 0);
  EXPECT_EQ(f.Lines("MENU SELECT KIBBIX: ").front(), "Nib |  | Back -> 2");
}

TEST(ShowPlayerNotices, PlaysSoundsMessagesAndCommandsInOrder) {
  ScriptFixture f;
  // The sign and the command go through the script runner with their place, 5,6, and so leave a
  // SEAM line first; the sound and the message do not.
  ShowPlayerNotices(f.game, {SoundNotice(kFanfareSound), MessageNotice("Well done!"),
                             SignNotice("She grows.", 5, 6), CommandNotice("FLAG GREW", 5, 6)});
  std::vector<std::string> seen;
  // Menu sounds and the speak sound are left out, so that the comparison is about the notices and
  // their order.
  for (const std::string& line : f.game.transcript.lines)
    if (line.rfind("SOUND gmdat\\sfx\\mnu", 0) != 0 && line != "SOUND gmdat\\sfx\\msc\\speak.dat")
      seen.push_back(line);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "SOUND gmdat\\sfx\\msc\\fanfare.dat", "MESSAGE Well done!",
                      "SEAM run_script_command SIGN She grows. @5,6", "SIGN She grows.",
                      "SEAM run_script_command FLAG GREW @5,6"}));
  // The transcript shows that the command was handed over; the flag in the career shows that it
  // was carried out.
  EXPECT_TRUE(HasFlag(f.Breeder().Flags, "GREW"));
}

// The first zone whose track differs from 3, the town track of the test below, so that a change of
// music can be told from the old one. Should there be none, it returns 0, the trackless zone, and
// the final count of 2 below would fail.
int ZoneWithMusic() {
  for (int zone = 1; zone <= 114; ++zone)
    if (ZoneMusic(zone) > 0 && ZoneMusic(zone) != 3) return zone;
  return 0;
}

TEST(ResumePlaceMusic, PlaysThePlacesTrackOnceAndNotForTheDead) {
  ScriptFixture f;
  f.game.world.TownMusic = 3;
  ResumePlaceMusic(f.game);
  ResumePlaceMusic(f.game);  // already playing
  EXPECT_EQ(f.Lines("MUSIC "), (std::vector<std::string>{"gmdat\\thm\\3.dat"}));
  // On the map named "world" the track comes from the zone, no longer from TownMusic.
  f.Breeder().MapName = "world";
  f.Breeder().Zone = 0;  // no track: nothing plays and nothing fails
  ResumePlaceMusic(f.game);
  EXPECT_EQ(f.Lines("MUSIC ").size(), 1u);
  f.Breeder().Zone = static_cast<std::int16_t>(ZoneWithMusic());
  // A career named "(EMPTY)" counts as dead: the zone has a track, yet nothing starts until the
  // name is back.
  f.Breeder().Name = "(EMPTY)";
  ResumePlaceMusic(f.game);
  EXPECT_EQ(f.Lines("MUSIC ").size(), 1u);
  f.Breeder().Name = "Ada";
  ResumePlaceMusic(f.game);
  EXPECT_EQ(f.Lines("MUSIC ").size(), 2u);
  EXPECT_NE(f.Lines("MUSIC ").back(), "gmdat\\thm\\3.dat");
}

}  // namespace
}  // namespace kv::testing
