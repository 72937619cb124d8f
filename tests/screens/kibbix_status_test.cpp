// The kibbix status screen: what its frame says, how the keys and the
// pointer move the highlight and the slots, and what its options do to the
// breeder and the kibbix.

#include "screens/kibbix_status.h"

#include <gtest/gtest.h>

#include "breeds/skill_of_move.h"
#include "model/rules/first_aid.h"
#include "model/rules/flag_strings.h"
#include "platform/rect.h"
#include "platform/virtual_keys.h"
#include "screens/injuries_view.h"
#include "screens/kibbix_status_draw.h"
#include "screens/kibbix_status_state.h"
#include "screens/screens_fixture.h"
#include "screens/status_options.h"
#include "ui/draw_kit.h"
#include "ui/panel_colours.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"
#include "util/text_edit.h"

namespace kv {
namespace {

using testing::ScreensFixture;

constexpr int F(int n) {
  return vk::kF1 + n - 1;
}

struct StatusFixture : ScreensFixture {
  StatusFixture() {
    Breeder().MapName = "WORLD";
    Breeder().WorldX = 50;
    Breeder().WorldY = 60;
    Breeder().Training = 10;
    Kibbix().Strength = 40;
    Kibbix().Agility = 30;
    Learn(1, "BITE", 60);
    Learn(2, "POUNCE", 99);
    game.seams.show_skill_details = [this](Game&, const SkillDetailsRequest& r) {
      details.push_back(r.move_slot);
    };
    game.seams.show_breed_page = [this](Game&, int breed) { pages.push_back(breed); };
    game.seams.show_injuries = [this](Game&, const InjuriesRequest&) {
      ++injury_views;
      return 0;
    };
  }
  void Learn(int slot, const char* name, int skill) {
    Kibbix().Moves[slot].Name = name;
    Kibbix().Moves[slot].Skill = static_cast<std::int16_t>(skill);
  }
  // Opens hand 1 with the scripted input already queued; the last input
  // closes it (key 1) unless the screen closed before.
  void Run(int hand = 1) { ShowKibbixStatus(game, 1, hand, false); }
  void CloseAfter(int n, int hand = 1) { Key(n, vk::Digit(hand)); }

  std::vector<int> details;
  std::vector<int> pages;
  int injury_views = 0;
};

TEST(KibbixStatusText, FightRecordOnlyWithKnockOuts) {
  struct Case {
    int kos, kills;
    const char* text;
  };
  for (const Case c : {Case{0, 3, ""}, Case{1, 0, " (1 KO)"}, Case{1, 1, " (1 KO, 1 Kill)"},
                       Case{2, 2, " (2 KOs, 2 Kills)"}, Case{3, 1, " (3 KOs, 1 Kill)"}}) {
    KibbixRecord k;
    k.KOs = c.kos;
    k.Kills = c.kills;
    EXPECT_EQ(FightRecord(k), c.text) << c.kos << " " << c.kills;
  }
  EXPECT_EQ(GainSuffix(13, 10), " {BOLD:TRUE}+3!");
  EXPECT_EQ(GainSuffix(10, 10), "");
  EXPECT_EQ(GainSuffix(9, 10), "");
}

TEST(KibbixStatusOptions, MenuEntriesFollowTheKibbixAndKeepTheirWidth) {
  StatusFixture f;
  StatusScreen s{.game = f.game, .slot = 1, .hand = 1};
  auto texts = [&] {
    std::vector<std::string> t;
    for (const StatusMenuEntry& e : StatusMenuEntries(s)) t.push_back(e.text);
    return t;
  };
  std::vector<std::string> plain = texts();
  ASSERT_EQ(plain.size(), 10u);
  for (std::size_t i = 0; i + 1 < plain.size(); ++i) EXPECT_EQ(plain[i].size(), 49u) << plain[i];
  EXPECT_EQ(plain.back(), "Exit                {BOLD:FALSE}(1/F1){BOLD:TRUE}");
  EXPECT_EQ(plain[5].rfind("Rename Kibbix", 0), 0u);
  f.Kibbix().Name = "UNNAMED";
  f.Kibbix().Barding = 2;
  f.Breeder().Kibbix[2] = testing::PreparedKibbix(4, "Pip", 5);
  std::vector<std::string> all = texts();
  ASSERT_EQ(all.size(), 12u);
  for (std::size_t i = 0; i + 1 < all.size(); ++i) EXPECT_EQ(all[i].size(), 49u) << all[i];
  EXPECT_EQ(all[5].rfind("Remove Barding", 0), 0u);
  EXPECT_EQ(all[6].rfind("Name Kibbix", 0), 0u);
  EXPECT_EQ(all[7].rfind("Swap Hands", 0), 0u);
  // Each entry's keys stand in one column, after its padded label.
  const std::vector<std::string> exact = {"Transfer Experience {BOLD:FALSE}(4/F4){BOLD:TRUE}",
                                          "Manage Skills       {BOLD:FALSE}(9/F9){BOLD:TRUE}",
                                          "Teach Skills        {BOLD:FALSE}(8/F8){BOLD:TRUE}",
                                          "View Injuries       {BOLD:FALSE}(3/F3){BOLD:TRUE}",
                                          "View Condition      {BOLD:FALSE}(7/F7){BOLD:TRUE}",
                                          "Remove Barding       {BOLD:FALSE}(V/-){BOLD:TRUE}",
                                          "Name Kibbix        {BOLD:FALSE}(R/F11){BOLD:TRUE}",
                                          "Swap Hands         {BOLD:FALSE}(W/F10){BOLD:TRUE}",
                                          "Release Kibbix     {BOLD:FALSE}(B/F12){BOLD:TRUE}",
                                          "Breed Details       {BOLD:FALSE}(5/F5){BOLD:TRUE}",
                                          "Glossary            {BOLD:FALSE}(6/F6){BOLD:TRUE}",
                                          "Exit                {BOLD:FALSE}(1/F1){BOLD:TRUE}"};
  EXPECT_EQ(all, exact);
  const std::vector<int> keys = {vk::FunctionKey(4),  vk::FunctionKey(9),  vk::FunctionKey(8),
                                 vk::FunctionKey(3),  vk::FunctionKey(7),  vk::kMinus,
                                 vk::FunctionKey(11), vk::FunctionKey(10), vk::FunctionKey(12),
                                 vk::FunctionKey(5),  vk::FunctionKey(6),  vk::FunctionKey(1)};
  std::vector<int> acting;
  for (const StatusMenuEntry& e : StatusMenuEntries(s)) acting.push_back(e.key);
  EXPECT_EQ(acting, keys);
  StatusScreen second{.game = f.game, .slot = 1, .hand = 2};
  EXPECT_EQ(StatusMenuEntries(second).back().text,
            "Exit                {BOLD:FALSE}(2/F2){BOLD:TRUE}");
  EXPECT_EQ(StatusMenuEntries(second).back().key, vk::FunctionKey(2));
}

TEST(KibbixStatusOptions, ConditionSentenceJoinsItsThreeLists) {
  StatusFixture f;
  StatusScreen s{.game = f.game, .slot = 1, .hand = 1};
  EXPECT_EQ(ConditionSentence(s), "Biter is currently healthy.");
  f.Kibbix().BodyTable[3].Damage = 2;
  f.Kibbix().Bleeding = 4;
  f.Kibbix().Flags = "|PILL_ENDURANCE|";
  EXPECT_EQ(ConditionSentence(s),
            "Biter is currently injured and bleeding, and on analgesic pills.");
  f.Kibbix().Flags = "|pill_antidote|PILL_PSYCHE|GREASEDUP|VENOMIZED|";
  f.Kibbix().Poison = 3;
  EXPECT_EQ(ConditionSentence(s),
            "Biter is currently injured, poisoned and bleeding, on antidote and "
            "psyche-enhancement pills, and coated with venom and body grease.");
  f.Kibbix().BodyTable[3].Damage = 0;
  f.Kibbix().Bleeding = 0;
  f.Kibbix().Poison = 0;
  f.Kibbix().Flags = "|GREASEDUP|";
  EXPECT_EQ(ConditionSentence(s), "Biter is currently coated with body grease.");
}

// The state after a match has one word, "recovering", while the kibbix
// cannot be fielded, and the sentence says what brings it back; a kibbix
// whose injuries leave it no Endurance to come to is sent to a surgery only
// while a surgery has something left to treat.
TEST(KibbixStatusOptions, ConditionSentenceSaysWhatBringsARecoveringKibbixBack) {
  struct Case {
    int endurance;
    int damage_percent;  // of every part's capacity
    std::string sentence;
    bool treated = false;  // every part has had its first aid
  };
  const std::string back = "A night's rest or a walk on the road brings Biter back.";
  for (const Case& c : {
           Case{1, 0,
                "Biter is currently recovering. Biter cannot fight yet (Endurance 1 of the 12 "
                "needed). " +
                    back},
           Case{11, 0,
                "Biter is currently recovering. Biter cannot fight yet (Endurance 11 of the 12 "
                "needed). " +
                    back},
           Case{12, 0, "Biter is currently healthy."},
           Case{1, 100,
                "Biter is currently injured. Biter is too badly injured to come to and cannot "
                "fight yet: the injuries need treatment at a surgery."},
           Case{1, 100,
                "Biter is currently injured. Biter is too badly injured to come to and cannot "
                "fight yet.",
                true},
       }) {
    SCOPED_TRACE(c.sentence);
    StatusFixture f;
    StatusScreen s{.game = f.game, .slot = 1, .hand = 1};
    KibbixRecord& k = f.Kibbix();
    k.EnduranceBase = 23;
    k.Endurance = static_cast<std::int16_t>(c.endurance);
    if (c.treated)
      for (int type = 1; type <= kBodyPartTypeCount; ++type) MarkFirstAid(k, type);
    for (BodyPart& part : k.BodyTable)
      part.Damage = static_cast<std::int16_t>(part.Capacity * c.damage_percent / 100);
    EXPECT_EQ(ConditionSentence(s), c.sentence);
  }
}

TEST(KibbixStatus, ABreederWithoutInventoryGetsNoScreen) {
  // The flag in any letter case, as every flag is read.
  for (const char* flags : {"|NO_INVENTORY|", "|no_inventory|"}) {
    SCOPED_TRACE(flags);
    StatusFixture f;
    f.Breeder().Flags = flags;
    f.Run();
    EXPECT_EQ(f.Frames(), 0);
    EXPECT_EQ(f.CountSounds(ui_sound::kNoWay), 1);
  }
  StatusFixture f;
  f.Breeder().Flags = "|NO_INVENTORY_YET|";  // only the whole flag counts
  f.CloseAfter(2);
  f.Run();
  EXPECT_GT(f.Frames(), 0);
}

TEST(KibbixStatus, NamesItselfAndClosesOnTheKeysOfItsHand) {
  for (const int hand : {1, 2}) {
    for (const int key : {vk::Digit(hand), F(hand)}) {
      StatusFixture f;
      f.Breeder().Kibbix[2] = testing::PreparedKibbix(4, "Pip", 5);
      std::string seen;
      f.game.seams.show_skill_details = [&](Game& g, const SkillDetailsRequest&) {
        seen = g.ui.ScreenName;
      };
      f.Key(1, vk::Digit(3 - hand));  // the other hand's key does nothing
      f.Key(2, vk::kDown);
      f.Key(3, vk::kEnter);
      f.Key(5, key);
      f.Run(hand);
      EXPECT_EQ(seen, hand == 1 ? "kibbix status" : "") << "hand " << hand;
      EXPECT_LT(f.Frames(), 10);
      EXPECT_EQ(FindFreePersistPage(f.game), 1);
    }
  }
}

TEST(KibbixStatus, UpAndDownFindFilledSlotsAndShiftMovesThem) {
  StatusFixture f;
  // Only slot 5 filled: both Up and Down highlight it from the overview.
  for (const int key : {vk::kUp, vk::kDown, vk::Letter('W'), vk::Letter('S')}) {
    StatusFixture g;
    for (int slot = 1; slot <= 4; ++slot) g.Kibbix().Moves[slot].Name = "NOTHING";
    g.Learn(5, "RAM", 30);
    g.Key(1, key);
    g.Key(2, vk::kEnter);
    g.CloseAfter(4);
    g.Run();
    EXPECT_EQ(g.details, std::vector<int>{5}) << key;
  }
  // Shift with Up moves the highlighted slot, the snapshot with it.
  f.Key(1, vk::kDown);  // slot 1
  f.Key(2, vk::kDown);  // slot 2
  f.Script().Add(f.Frames() + 3, {.kind = InputEvent::Kind::KeyHold, .key = vk::kShift});
  f.Key(4, vk::kUp);
  f.Script().Add(f.Frames() + 5, {.kind = InputEvent::Kind::KeyRelease, .key = vk::kShift});
  f.Key(6, vk::kDown);  // plain Down: back onto slot 2, now BITE
  f.Key(7, vk::kEnter);
  f.CloseAfter(9);
  f.Run();
  EXPECT_EQ(f.Kibbix().Moves[1].Name, "POUNCE");
  EXPECT_EQ(f.Kibbix().Moves[2].Name, "BITE");
  EXPECT_EQ(f.details, std::vector<int>{2});
}

TEST(KibbixStatus, AClickActsAsEnterAndADragMovesTheSlot) {
  StatusFixture f;
  f.Click(2, 100, 275);  // slot 1's row
  f.CloseAfter(5);
  f.Run();
  EXPECT_EQ(f.details, std::vector<int>{1});
  StatusFixture g;
  g.Move(1, 100, 275);
  g.Script().Add(g.Frames() + 2, {.kind = InputEvent::Kind::KeyHold, .key = vk::kLeftButton});
  g.PressAt(2, 100, 275);
  g.Move(4, 100, 310);  // below the row: slot 1 goes down one place
  g.Script().Add(g.Frames() + 6, {.kind = InputEvent::Kind::KeyRelease, .key = vk::kLeftButton});
  g.CloseAfter(9);
  g.Run();
  EXPECT_TRUE(g.details.empty()) << "a dragged press is no click";
  EXPECT_EQ(g.Kibbix().Moves[2].Name, "BITE");
  EXPECT_EQ(g.Kibbix().Moves[1].Name, "POUNCE");
}

// Escape and a right click, which arrives as Escape, in each mode. In the
// overview they open the options menu, and cancelling it changes nothing,
// whichever entries it held; on a highlighted slot they go back to the
// overview (Down then highlights slot 1 again, not slot 2), unless the
// pointer rests on that slot, where they do nothing: no move sound but the
// opening's, the pointer's highlight's and the closing's.
TEST(KibbixStatus, EscapeAndARightClickOpenTheMenuOrLeaveTheSlotUnlessThePointerRestsOnIt) {
  enum class Before { kNothing, kDown, kPointerOnSlot };
  struct Case {
    const char* what;
    Before before;
    bool right_click;
    bool full_menu;  // eleven entries: a second kibbix, no name
    std::vector<int> details;
    int back_sounds;  // the cancelled menu's
  };
  constexpr int kAwayX = 600, kAwayY = 460, kSlotX = 100, kSlotY = 275;
  const std::vector<Case> cases = {
      {"Escape in the overview", Before::kNothing, false, false, {1}, 1},
      {"a right click in the overview", Before::kNothing, true, true, {1}, 1},
      {"Escape on a slot", Before::kDown, false, false, {1}, 0},
      {"a right click away from the slot", Before::kDown, true, false, {1}, 0},
      {"Escape with the pointer on the slot", Before::kPointerOnSlot, false, false, {}, 0},
      {"a right click on the slot", Before::kPointerOnSlot, true, false, {}, 0},
  };
  for (const Case& c : cases) {
    StatusFixture f;
    if (c.full_menu) {
      f.Breeder().Kibbix[2] = testing::PreparedKibbix(4, "Pip", 5);
      f.Kibbix().Name = "UNNAMED";
    }
    const ViduzirRecord before = f.Breeder();
    if (c.before == Before::kDown) f.Key(1, vk::kDown);
    if (c.before == Before::kPointerOnSlot) f.Move(1, kSlotX, kSlotY);
    const bool on_slot = c.before == Before::kPointerOnSlot;
    if (c.right_click)
      f.Click(3, on_slot ? kSlotX : kAwayX, on_slot ? kSlotY : kAwayY, MouseButton::Right);
    else
      f.Key(3, vk::kEscape);
    if (c.back_sounds > 0) f.Key(5, vk::kEscape);  // cancels the menu
    if (!on_slot) {
      f.Key(7, vk::kDown);
      f.Key(8, vk::kEnter);
    }
    f.CloseAfter(10);
    int frame = 0;
    f.device.SetFrameHook([&](HeadlessBackend&) {
      if (++frame == 4 && c.full_menu) f.SaveFrame("kibbix_status_options_menu");
    });
    f.Run();
    EXPECT_EQ(f.details, c.details) << c.what;
    EXPECT_EQ(f.CountSounds(ui_sound::kBack), c.back_sounds) << c.what;
    EXPECT_EQ(f.Breeder(), before) << c.what;
    EXPECT_TRUE(f.commands.empty()) << c.what;
    if (on_slot) {
      EXPECT_EQ(f.CountSounds(ui_sound::kMove), 3) << c.what;
    }
  }
}

TEST(KibbixStatus, TransferringExactlyTheNeedLevelsOnceAndOmegaReturnsTheRest) {
  StatusFixture f;
  f.Breeder().Experience = 500;
  f.Kibbix().Training = 40;
  f.Key(1, F(4));
  f.Key(3, vk::kEnter);  // Enhance Training
  f.Key(5, vk::kRight);  // amount 1 -> 2 ... set by End below
  f.Key(6, vk::kEnd);    // all of it: 500
  f.Key(7, vk::kHome);   // back to 1
  f.Key(8, vk::kEnter);
  f.Key(10, vk::kLeft);  // YES
  f.Key(11, vk::kEnter);
  f.CloseAfter(14);
  f.Run();
  EXPECT_EQ(f.Breeder().Experience, 499);
  EXPECT_EQ(f.Kibbix().Training, 41);
  ASSERT_FALSE(f.commands.empty());
  EXPECT_EQ(f.commands.back(), "SIGN Use 1 Experience to increase Biter's Training? @50,60");
}

TEST(KibbixStatus, PractisingAMoveToTheTopKeepsTheRestAndNotesItsCompletion) {
  StatusFixture f;
  f.Breeder().Experience = 5000;
  f.Kibbix().Moves[2].Training = 0;
  f.Key(1, F(4));
  f.Key(3, vk::kDown);  // Enhance Skills
  f.Key(4, vk::kEnter);
  f.Key(6, vk::kDown);  // practise: slot 1 -> slot 2 (POUNCE at 99)
  f.Key(7, vk::kEnter);
  f.Key(9, vk::kEnd);  // the whole 5000
  f.Key(10, vk::kEnter);
  f.Key(12, vk::kLeft);
  f.Key(13, vk::kEnter);
  f.Key(16, vk::kEnter);  // "You gain the ability to teach ..."
  f.CloseAfter(20);
  f.Run();
  EXPECT_EQ(f.Kibbix().Moves[2].Skill, 100);
  EXPECT_EQ(f.Kibbix().Moves[2].Training, 0);
  EXPECT_GT(f.Breeder().Experience, 0);
  EXPECT_LT(f.Breeder().Experience, 5000);
  EXPECT_NE(UpperCase(f.Breeder().Flags).find("MOVE_AVAILABLE:POUNCE"), std::string::npos)
      << f.Breeder().Flags;
  EXPECT_EQ(f.commands[0],
            "SIGN Use 5,000 Experience to increase Biter's training in this "
            "skill? @50,60");
  EXPECT_EQ(f.commands[1], "SIGN You spend some time training Biter in POUNCE... @50,60");
}

TEST(KibbixStatus, ReleaseMovesHandTwoIntoHandOneAndIsRefusedInTown) {
  StatusFixture f;
  f.Breeder().Kibbix[2] = testing::PreparedKibbix(4, "Pip", 5);
  f.Key(1, vk::Letter('B'));
  f.Key(3, vk::kLeft);
  f.Key(4, vk::kEnter);
  f.Run();
  EXPECT_EQ(f.Kibbix().Name, "Pip");
  EXPECT_EQ(f.Breeder().Kibbix[2].Breed, 0);
  EXPECT_EQ(f.commands.back(), "SIGN You have abandoned Biter! @12,34");
  StatusFixture g;
  g.Breeder().MapName = "Coppermead";
  g.Key(1, F(12));
  g.Key(3, vk::kEnter);  // the refusal's message
  g.CloseAfter(5);
  g.Run();
  EXPECT_EQ(g.Kibbix().Breed, 7);
  EXPECT_EQ(g.CountSounds(ui_sound::kNoWay), 1);
}

TEST(KibbixStatus, RenameTitleCasesAndEscapeKeepsTheName) {
  StatusFixture f;
  f.Key(1, vk::Letter('R'));
  for (int i = 0; i < 6; ++i) f.Char(2 + i, 8);  // backspace the old name
  f.Type(9, "  sNAPPER ");
  f.Key(21, vk::kEnter);
  f.CloseAfter(24);
  f.Run();
  EXPECT_EQ(f.Kibbix().Name, "Snapper");
  StatusFixture g;
  g.Key(1, F(11));
  g.Type(2, "xx");
  g.Key(5, vk::kEscape);
  g.CloseAfter(8);
  g.Run();
  EXPECT_EQ(g.Kibbix().Name, "Biter");
}

// "UNNAMED" only holds the place of a name: what the player types replaces
// it, and Enter with nothing typed leaves the kibbix unnamed.
TEST(KibbixStatus, NamingAnUnnamedKibbixReplacesThePlaceHolder) {
  struct Case {
    const char* typed;
    const char* name;
  };
  for (const Case& c : {Case{"Bluebell", "Bluebell"}, Case{"", "UNNAMED"}}) {
    SCOPED_TRACE(c.typed);
    StatusFixture f;
    f.Kibbix().Name = "UNNAMED";
    f.Key(1, vk::Letter('R'));
    f.Type(2, c.typed);
    const int enter = 3 + static_cast<int>(std::string(c.typed).size());
    f.Key(enter, vk::kEnter);
    f.CloseAfter(enter + 3);
    f.Run();
    EXPECT_EQ(f.Kibbix().Name, c.name);
  }
}

TEST(KibbixStatus, SwapHandsShowsTheOtherKibbixAndBreedDetailsNeedAKnownBreed) {
  StatusFixture f;
  f.Breeder().Kibbix[2] = testing::PreparedKibbix(4, "Pip", 5);
  f.Breeder().KnownBreeds = "|4|";
  f.Key(1, vk::Digit(5));  // breed 7 unknown: refused
  f.Key(3, vk::kEnter);
  f.Key(4, F(10));
  f.Key(5, F(5));
  f.CloseAfter(7);
  f.Run();
  EXPECT_EQ(f.Kibbix().Name, "Pip");
  EXPECT_EQ(f.Breeder().Kibbix[2].Name, "Biter");
  EXPECT_EQ(f.pages, std::vector<int>{4});
  EXPECT_EQ(f.CountSounds(ui_sound::kNoWay), 1);
}

TEST(KibbixStatus, TransferAtTheNeedLevelsOnceAndOmegaGivesTheSurplusBack) {
  struct Case {
    int prowess, experience;
    bool omega;
    int experience_after, prowess_after;
  };
  // All of the Experience (End in the amount picker) goes in. At Prowess 194
  // the level-up's Omega roll cannot fail: the 100 bring Training to 140,
  // the level costs 100, and the 40 left over go back to Experience.
  for (const Case c : {Case{10, 60, false, 0, 11}, Case{194, 100, true, 40, 195}}) {
    StatusFixture f;
    f.Kibbix().Prowess = static_cast<std::int16_t>(c.prowess);
    f.Kibbix().Training = 40;
    f.Breeder().Experience = c.experience;
    f.Key(1, F(4));
    f.Key(3, vk::kEnter);  // Enhance Training
    f.Key(5, vk::kEnd);
    f.Key(6, vk::kEnter);
    f.Key(8, vk::kLeft);  // YES
    f.Key(9, vk::kEnter);
    f.CloseAfter(13);
    int frame = 0;
    f.device.SetFrameHook([&](HeadlessBackend&) {
      if (++frame == 12 && c.omega) f.SaveFrame("kibbix_status_omega");
    });
    f.Run();
    EXPECT_EQ(f.Kibbix().Prowess, c.prowess_after) << c.prowess;
    EXPECT_EQ(f.Kibbix().Omega, c.omega ? kTrue : kFalse);
    EXPECT_EQ(f.Kibbix().Training, c.omega ? 0 : 0 + 40 + c.experience - 100);
    EXPECT_EQ(f.Breeder().Experience, c.experience_after);
    EXPECT_NE(UpperCase(f.Breeder().Flags).find("HAD_PROWESS_INCREASE"), std::string::npos);
  }
}

TEST(KibbixStatus, PractiseIsAllowedAtHalfImpairmentAndRefusedAbove) {
  for (const int impairment : {50, 51}) {
    StatusFixture f;
    f.Breeder().Experience = 100;
    ASSERT_TRUE(testing::ImpairExactly(f.Kibbix(), SkillOfMove("BITE"), impairment));
    f.Key(1, F(4));
    f.Key(3, vk::kDown);  // Enhance Skills
    f.Key(4, vk::kEnter);
    f.Key(6, vk::kEnter);  // practise slot 1, BITE
    f.Key(8, vk::kEnter);  // the amount picker's 1, or the refusal's message
    f.Key(10, impairment == 50 ? vk::kEnter : vk::kEscape);  // NO; back to the overview
    f.CloseAfter(13);
    f.Run();
    EXPECT_EQ(f.CountSounds(ui_sound::kNoWay), impairment == 51 ? 1 : 0) << impairment;
    EXPECT_EQ(f.commands.size(), impairment == 51 ? 0u : 1u) << impairment;
    EXPECT_EQ(f.Breeder().Experience, 100);
  }
}

// Pixels of two frames that differ outside the state boxes, whose outlines
// pulse with every frame of the status screen.
int DifferencesOutsideTheStateBoxes(const Surface& a, const Surface& b) {
  int differences = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!(x >= 460 && y >= 60 && y < 200) && a.Pixel(x, y) != b.Pixel(x, y)) ++differences;
  return differences;
}

// The deepest nestings the status screen allows, each over 0, 4 and all 6
// saved screens already taken: every screen a nested one was drawn over
// comes back as it was, the saved screens taken before keep their pictures,
// and the buffers the visit borrowed are given back.
TEST(KibbixStatus, TheDeepestNestingsBringEveryScreenUnderThemBack) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // one every third frame
  };
  const std::vector<Case> cases = {
      // status, injuries, the list and a part's sign, back out
      {"injuries", {F(3), vk::kEnter, vk::kEscape}},
      // status, teach skills, its details, YES, the chooser, the forget
      // question on BITE, NO, Escape, Escape
      {"teach skills",
       {F(8), vk::kEnter, vk::kLeft, vk::kEnter, vk::kEnter, vk::kEnter, vk::kEscape, vk::kEscape}},
      // status, the options menu, Transfer Experience, Enhance Training, the
      // amount picker, Escape
      {"amount picker", {vk::kEscape, vk::kEnter, vk::kEnter, vk::kEscape}},
  };
  for (const int taken : {0, 4, 6}) {
    for (const Case& c : cases) {
      StatusFixture f;
      f.game.seams.show_injuries = ShowInjuries;
      const std::string move = testing::LearnableMove(f.Kibbix());
      ASSERT_FALSE(move.empty());
      f.Breeder().Flags = "|MOVE_AVAILABLE:" + move + "|";
      f.Breeder().Experience = 300;
      f.Kibbix().BodyTable[3].Damage = 9;
      Surface& gfx = f.game.platform.GFXPage;
      for (int i = 0; i < taken; ++i) {
        FillRect(gfx, {0, 0, 640, 480}, Rgb(i * 30, 40, 50), pen::kCopy);
        PushScreen(f.game);
      }
      const auto saved = f.game.ui.PersistPage;
      FillRect(gfx, {0, 0, 640, 480}, Rgb(10, 20, 30), pen::kCopy);
      const Surface world = gfx;
      int at = 1;
      for (const int key : c.keys) f.Key(at += 3, key);
      f.CloseAfter(at + 6);
      std::vector<Surface> frames;
      f.device.SetFrameHook([&](HeadlessBackend& d) { frames.push_back(d.LastFrame()); });
      const std::string where = std::string(c.what) + " over " + std::to_string(taken);
      try {
        ShowKibbixStatus(f.game, 1, 1, true);
      } catch (...) {
        ADD_FAILURE() << where << " did not end; signs: " << f.commands.size();
        continue;
      }
      ASSERT_GT(frames.size(), 8u) << where;
      EXPECT_EQ(DifferencesOutsideTheStateBoxes(frames.front(), frames[frames.size() - 2]), 0)
          << where;
      EXPECT_TRUE(gfx.Pixels() == world.Pixels()) << where;
      for (std::size_t i = 0; i < static_cast<std::size_t>(taken); ++i) {
        EXPECT_EQ(f.game.ui.PersistPage[i].tag, saved[i].tag) << where << " page " << i + 1;
        EXPECT_TRUE(f.game.ui.PersistPage[i].Pixels() == saved[i].Pixels())
            << where << " page " << i + 1;
      }
      if (c.what == std::string("teach skills")) {
        EXPECT_FALSE(testing::Knows(f.Kibbix(), move)) << where;
        ASSERT_FALSE(f.commands.empty()) << where;
        EXPECT_EQ(f.commands.back(), "SIGN Forget BITE in order to learn " + move + "? @12,34");
      }
      if (c.what == std::string("injuries")) {
        EXPECT_EQ(f.commands.size(), 1u) << where;
      }
    }
  }
}

TEST(KibbixStatusFrames, OverviewHighlightPractiseAndStates) {
  StatusFixture f;
  f.Breeder().Experience = 300;
  f.Kibbix().KOs = 2;
  f.Kibbix().Kills = 1;
  f.Kibbix().Psyche = 20;
  f.Kibbix().Power = 12;
  f.Kibbix().Bleeding = 3;
  f.Kibbix().Poison = 2;
  f.Kibbix().BodyTable[3].Damage = 10;
  f.Kibbix().Moves[1].Talents = "|SPEED:100|ACCURACY:40|";
  f.Kibbix().Moves[1].Skill = 100;
  f.Learn(4, "HEADBUTT", 20);
  f.Key(2, F(4));
  f.Key(4, vk::kEnter);  // Enhance Training
  f.Key(6, vk::kEnd);
  f.Key(7, vk::kEnter);
  f.Key(9, vk::kLeft);
  f.Key(10, vk::kEnter);  // Prowess, Strength... rise: the gains show
  f.Key(14, vk::kDown);
  f.Script().Add(f.Frames() + 15, {.kind = InputEvent::Kind::KeyHold, .key = vk::kShift});
  f.Key(20, vk::kEscape);
  f.Script().Add(f.Frames() + 21, {.kind = InputEvent::Kind::KeyRelease, .key = vk::kShift});
  f.Key(22, F(4));
  f.Key(24, vk::kDown);
  f.Key(25, vk::kEnter);  // practise mode
  f.Key(30, F(7));        // the condition message
  f.Key(34, vk::kEnter);
  f.CloseAfter(36);
  int frame = 0;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    ++frame;
    if (frame == 13) f.SaveFrame("kibbix_status_overview_gains");
    if (frame == 18) f.SaveFrame("kibbix_status_rearrange");
    if (frame == 28) f.SaveFrame("kibbix_status_practise");
    if (frame == 33) f.SaveFrame("kibbix_status_condition");
  });
  f.Run();
  EXPECT_GT(f.Kibbix().Prowess, 10);
}

// A kibbix too weak to be fielded has the one state box, two lines high,
// that says so; its words stay inside it: around the box the panel shows
// nothing but its fill, and the second line is drawn within the box.
TEST(KibbixStatusFrames, TheTooWeakToFightBoxHoldsItsWords) {
  StatusFixture f;
  f.Kibbix().EnduranceBase = 23;
  f.Kibbix().Endurance = 1;
  f.CloseAfter(4);
  Surface shown;
  int frame = 0;
  f.device.SetFrameHook([&](HeadlessBackend& d) {
    if (++frame != 2) return;
    shown = d.LastFrame();
    f.SaveFrame("kibbix_status_too_weak");
  });
  f.Run();
  ASSERT_GE(frame, 2);
  const Rect column{462, 61, 166, 123};  // the panel's right part, x 462..627, y 61..183
  // The box at (470, 70), 150 x 34 inside, and its border two pixels round it.
  const Rect box = Rect::FromCorners(468, 68, 622, 106);
  const auto in_box = [&](int x, int y) {
    return x >= box.x && x <= box.right() && y >= box.y && y <= box.bottom();
  };
  std::vector<std::pair<int, int>> outside;
  for (int y = column.y; y <= column.bottom(); ++y)
    for (int x = column.x; x <= column.right(); ++x)
      if (!in_box(x, y) && shown.Pixel(x, y) != kPale) outside.emplace_back(x, y);
  EXPECT_TRUE(outside.empty()) << outside.size() << " pixels drawn outside the box, the first at "
                               << outside.front().first << "," << outside.front().second;
  // The inside of the box below the first line holds the second line, and
  // no letter touches the border: the three columns inside it at either
  // side are white.
  int ink = 0;
  for (int y = 88; y <= 102; ++y)
    for (int x = 473; x <= 617; ++x)
      if (shown.Pixel(x, y) != testing::kWhite) ++ink;
  EXPECT_GT(ink, 50);
  for (const int x : {470, 471, 472, 618, 619, 620})
    EXPECT_EQ(testing::CountOf(shown, x, 74, x, 100, testing::kWhite), 27) << "x " << x;
}

// Whatever lay on the screen before (the map) is covered whole: nothing of
// it shows between the panels or around them.
TEST(KibbixStatusFrames, NothingOfTheScreenBelowShowsBetweenThePanels) {
  StatusFixture f;
  constexpr Colour kMap = Rgb(0, 200, 60);
  Surface& gfx = f.game.platform.GFXPage;
  FillRectangle(gfx, 0, 0, gfx.width() - 1, gfx.height() - 1, kMap);
  f.CloseAfter(6);
  int frame = 0;
  std::vector<std::pair<int, int>> showing;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    if (++frame != 3) return;
    f.SaveFrame("kibbix_status_backing");
    for (int y = 0; y < gfx.height(); ++y)
      for (int x = 0; x < gfx.width(); ++x)
        if (gfx.Pixel(x, y) == kMap) showing.emplace_back(x, y);
  });
  f.Run();
  ASSERT_GE(frame, 3);
  EXPECT_TRUE(showing.empty()) << showing.size() << " pixels of the map, the first at "
                               << showing.front().first << "," << showing.front().second;
}

// A chrysalis, read on opening: "CHRYSALIS" as its breed, the
// "Metamorphing!" box on top, the chrysalis sheet's picture, and Agility and
// Strength drawn as "0" with no "/" part, exactly as a kibbix whose figures
// are 0 shows them.
TEST(KibbixStatusFrames, AChrysalisShowsZerosItsBoxAndItsPicture) {
  struct Shown {
    Surface frame;
    int breed_width = 0;
  };
  const auto show = [](bool chrysalis, int strength, int agility) {
    StatusFixture f;
    f.Kibbix().Strength = static_cast<std::int16_t>(strength);
    f.Kibbix().Agility = static_cast<std::int16_t>(agility);
    f.Kibbix().Psyche = 20;
    f.Kibbix().Power = 12;
    if (chrysalis) f.Kibbix().Flags = "|CHRYSALIS:1,1|";
    f.CloseAfter(4);
    Shown shown;
    int frame = 0;
    f.device.SetFrameHook([&](HeadlessBackend& d) {
      if (++frame != 2) return;
      shown.frame = d.LastFrame();
      shown.breed_width = f.game.platform.Input.HotRegions[kBreedRegion].W;
      if (chrysalis) f.SaveFrame("kibbix_status_chrysalis");
    });
    f.Run();
    return shown;
  };
  const Shown chrysalis = show(true, 40, 30);
  const Shown zeros = show(false, 0, 0);
  const Shown plain = show(false, 40, 30);
  EXPECT_EQ(chrysalis.breed_width, 10 * 9 + 1) << "CHRYSALIS";
  const auto area = [](const Surface& s, int x1, int y1, int x2, int y2) {
    Surface part(x2 - x1 + 1, y2 - y1 + 1);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) part.SetPixel(x - x1, y - y1, s.Pixel(x, y));
    return part;
  };
  // The Agility and Strength lines.
  EXPECT_TRUE(testing::SamePixels(area(chrysalis.frame, 201, 106, 465, 146),
                                  area(zeros.frame, 201, 106, 465, 146)));
  EXPECT_FALSE(testing::SamePixels(area(chrysalis.frame, 201, 106, 465, 146),
                                   area(plain.frame, 201, 106, 465, 146)));
  // The first state box is white: "Metamorphing!"; the plain kibbix has none.
  EXPECT_GT(testing::CountOf(chrysalis.frame, 471, 71, 618, 87, testing::kWhite), 1000);
  EXPECT_EQ(testing::CountOf(plain.frame, 471, 71, 618, 87, testing::kWhite), 0);
  EXPECT_FALSE(testing::SamePixels(area(chrysalis.frame, 11, 61, 189, 244),
                                   area(plain.frame, 11, 61, 189, 244)))
      << "the chrysalis picture";
}

}  // namespace
}  // namespace kv
