// The player's input loops and the house rules menu, driven by keys and
// clicks on the headless device.

#include "games/player_controls.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "card_screen_fixture.h"
#include "games/card_drawing.h"
#include "games/card_rules.h"
#include "games/card_screen.h"
#include "platform/input_events.h"
#include "ui/screen_names.h"

namespace kv::testing {
namespace {

// A table laid by hand for one input loop of the player.
struct LoopFixture : CardScreenFixture {
  // The input loops are called directly here, without a whole game around them, so the seats, the
  // turn and the screen name are set by hand. With keys_then_enter off, the tests list the Enter
  // presses they rely on.
  LoopFixture() {
    keys_then_enter = false;
    CardTable& t = game.card_table;
    ResetHouseRules(t);
    t.PlainValueSeat = 1;
    for (int s : {1, 2}) {
      t.ShitheadSeats[s].InGame = true;
      t.ShitheadSeats[s].Name = s == 1 ? "Ada" : "Old Tam";
      t.ShitheadSeats[s].LabelX = s == 1 ? 293 : 80;
      t.ShitheadSeats[s].LabelY = s == 1 ? 330 : 230;
    }
    t.CurrentSeat = 1;
    game.ui.ScreenName = screen::kCardTable;
  }
  // Replaces the hand, filling from slot 1, and sorts it. Key lists must therefore follow the
  // sorted order, not the order given: 3 4 9 13 1 2 becomes 2 3 4 9 K A, with the cursor starting
  // on the two.
  void Hand(std::vector<int> ranks) {
    auto& hand = game.card_table.ShitheadSeats[1].Hand;
    for (auto& c : hand) c = {};
    for (std::size_t i = 0; i < ranks.size(); ++i)
      hand[i + 1] = {.Rank = ranks[i], .Suit = static_cast<int>(i % 4) + 1};
    SortHand(game.card_table, 1);
  }
  // Clears the old stack first, so an empty list leaves an empty stack.
  void Stack(std::vector<int> ranks) {
    ClearStack(game.card_table);
    for (std::size_t i = 0; i < ranks.size(); ++i)
      game.card_table.ShitheadStack[i + 1] = {.Rank = ranks[i], .Suit = 1, .X = 295, .Y = 135};
  }
  // Lays the top cards from slot 1; slots beyond the list get rank 0, which means empty. The three
  // face-down cards are laid whatever the list holds, so Tops({}) leaves a seat with nothing but
  // face-down cards.
  void Tops(std::vector<int> ranks) {
    auto& s = game.card_table.ShitheadSeats[1];
    for (int k = 1; k <= 3; ++k) {
      s.TopCards[k] = {.Rank = k <= static_cast<int>(ranks.size()) ? ranks[At(k - 1)] : 0,
                       .Suit = k,
                       .X = 238 + (k - 1) * 55,
                       .Y = 250};
      s.FaceDown[k] = {.Rank = 3, .Suit = k, .X = 238 + (k - 1) * 55, .Y = 252};
    }
  }
  // Lists marked cards in slot order, hand before top cards, without sorting. The order in which
  // they were chosen is lost: K and then 9 reads back as {9, 13}.
  std::vector<int> Chosen() const {
    std::vector<int> out;
    for (const auto& c : game.card_table.ShitheadSeats[1].Hand)
      if (c.Rank > 0 && c.IsSelected) out.push_back(c.Rank);
    for (const auto& c : game.card_table.ShitheadSeats[1].TopCards)
      if (c.Rank > 0 && c.IsSelected) out.push_back(c.Rank);
    return out;
  }
  // Makes a new PlayerSeat for the call; the choice is read afterwards from the returned action
  // and the marks and group values in the table.
  CardAction Act() {
    PlayerSeat seat(game);
    return seat.ChooseAction(game.card_table, 1);
  }
  std::vector<std::string> Messages() const { return Lines("MESSAGE "); }
  void ClickAt(int x, int y) {
    keys.push_back(vk::kNone);
    click_at = {x, y};
  }
  std::pair<int, int> click_at{-1, -1};
};

// In the sorted hand 2, 3 and 4 are chosen and the 9 is refused. Left goes back to the 4 to
// release it, then Right and Space take the 9.
TEST(PlayerControls, TheDealTakesThreeTopCardsAndRefusesAFourth) {
  LoopFixture f;
  f.Hand({3, 4, 9, 13, 1, 2});
  // Choose 1, 2 and 3; the fourth is refused (Enter closes the message);
  // unchoosing the third allows the fourth; Enter starts the game.
  f.keys = {vk::kSpace, vk::kRight, vk::kSpace, vk::kRight, vk::kSpace, vk::kRight, vk::kSpace,
            vk::kEnter, vk::kLeft,  vk::kSpace, vk::kRight, vk::kSpace, vk::kEnter};
  PlayerSeat seat(f.game);
  ASSERT_TRUE(seat.ChooseTopCards(f.game.card_table, 1));
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{"You may only select three Top-Cards!"}));
  EXPECT_EQ(f.Chosen(), (std::vector<int>{2, 3, 9}));  // the player's hand: 2 3 4 9 K A
}

// The rank keys move the cursor without choosing, so Space follows each. Enter with two cards
// chosen is refused and the next Enter closes that message. Escape, Down and Enter then quit,
// which returns false and leaves the two cards marked.
TEST(PlayerControls, RankKeysJumpInTheDealAndQuittingThereLeaves) {
  LoopFixture f;
  f.Hand({3, 4, 9, 13, 1, 2});
  f.keys = {'K',        vk::kSpace,  '9',       vk::kSpace, vk::kEnter,
            vk::kEnter, vk::kEscape, vk::kDown, vk::kEnter};
  PlayerSeat seat(f.game);
  EXPECT_FALSE(seat.ChooseTopCards(f.game.card_table, 1));
  EXPECT_EQ(f.Chosen(), (std::vector<int>{9, 13}));
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{"You must select three Top-Cards!"}));
}

TEST(PlayerControls, TheHandRefusesWhatCannotBePlayed) {
  struct Case {
    const char* what;
    std::vector<int> hand;
    int stack;
    bool nine_rule;
    // Steps from the first card of the sorted hand: with 2 and 5, none stays on the two and one
    // reaches the five.
    int right_moves;
    // Null where the card is accepted; then no message waits for an Enter.
    const char* message;
    // A refused card is not left marked, so these lists are empty wherever a message is expected.
    std::vector<int> chosen;
  };
  const Case cases[] = {
      {"a five on a king", {2, 5}, 13, true, 1, "You must play a King or higher!", {}},
      {"a two on a king", {2, 5}, 13, true, 0, nullptr, {2}},
      {"a five on a nine without Under A Nine!",
       {5, 10},
       9,
       false,
       0,
       "You must play a 9 or higher!",
       {}},
      {"a ten on a nine under Under A Nine!",
       {5, 10},
       9,
       true,
       1,
       "You must play a 9 or lower!",
       {}},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    // The rule turns the comparison round: with it on, a nine takes a nine or lower and refuses
    // the ten; with it off, a nine or higher and refuses the five.
    f.game.card_table.SpecialCardRules[9] = c.nine_rule;
    f.Hand(c.hand);
    f.Stack({c.stack});
    for (int i = 0; i < c.right_moves; ++i) f.keys.push_back(vk::kRight);
    f.keys.push_back(vk::kSpace);
    if (c.message != nullptr) f.keys.push_back(vk::kEnter);  // closes the message
    f.keys.push_back(vk::kEscape);                           // the pause menu, then Quit
    f.keys.push_back(vk::kDown);
    f.keys.push_back(vk::kEnter);
    // Quitting ends the loop without playing, so the marks can still be checked.
    EXPECT_EQ(f.Act().kind, CardActionKind::kQuit) << c.what;
    EXPECT_EQ(f.Chosen(), c.chosen) << c.what;
    EXPECT_EQ(f.Messages(),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.what;
  }
}

TEST(PlayerControls, GlassSevensJoinAGroupEitherWay) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    // Joined sevens are counted apart from the group's own cards: a six with one seven is rank 6,
    // count 1, sevens 1. If the six is then released, the seven becomes the group itself: rank 7,
    // count 1, sevens 0.
    int group_rank, group_count, sevens;
    bool glass = true;
  };
  // The player's hand sorts 6 7 8. Without The Glass Card a seven never
  // joins another rank: choosing it starts a group of its own.
  const Case cases[] = {
      {"a six and then a seven", {vk::kSpace, vk::kRight, vk::kSpace}, 6, 1, 1},
      {"a seven and then a six", {vk::kRight, vk::kSpace, vk::kLeft, vk::kSpace}, 6, 1, 1},
      {"a seven and then an eight", {vk::kRight, vk::kSpace, vk::kRight, vk::kSpace}, 8, 1, 0},
      {"the six unchosen again",
       {vk::kSpace, vk::kRight, vk::kSpace, vk::kLeft, vk::kSpace},
       7,
       1,
       0},
      {"a six and then a seven without the Glass Card",
       {vk::kSpace, vk::kRight, vk::kSpace},
       7,
       1,
       0,
       false},
      {"a seven and then a six without the Glass Card",
       {vk::kRight, vk::kSpace, vk::kLeft, vk::kSpace},
       6,
       1,
       0,
       false},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    f.game.card_table.SpecialCardRules[7] = c.glass;
    f.Hand({6, 7, 8});
    // A six on the stack lets 6, 7 and 8 all be played, so the cases differ only in how the group
    // forms.
    f.Stack({6});
    f.keys.assign(c.keys.begin(), c.keys.end());
    f.keys.push_back(vk::kEnter);
    EXPECT_EQ(f.Act().kind, CardActionKind::kPlayHand) << c.what;
    const CardTable& t = f.game.card_table;
    EXPECT_EQ(t.GroupRank, c.group_rank) << c.what;
    EXPECT_EQ(t.GroupCount, c.group_count) << c.what;
    EXPECT_EQ(t.SevensJoined, c.sevens) << c.what;
  }
}

// A hand longer than the screen: every card the strip draws (its hot region
// is where it lies) is wholly on the screen, each card of the hand is drawn
// at some cursor place, and a chosen card stands at least 10 pixels above
// the others.
TEST(PlayerControls, EveryCardOfALongHandShowsWholeAndAChosenOneStandsOut) {
  LoopFixture f;
  std::vector<int> ranks;
  // Gives 2 up to 13 and then 2 to 5 again, sixteen cards in all.
  for (int i = 0; i < 16; ++i) ranks.push_back(2 + i % 12);
  f.Hand(ranks);
  f.Stack({});
  std::set<int> seen;
  int cut = 0;
  int chosen_rise = 0;
  f.shot = [&] {
    const InputState& in = f.game.platform.Input;
    // A hand card's slot is also the number of its hot region, and a region is enabled only while
    // its card is drawn. That lets one index look up both the place on screen and the card.
    for (int b = 1; b <= 52; ++b) {
      const HotRegion& r = in.HotRegions[b];
      if (!r.Enabled) continue;
      seen.insert(b);
      // The last X that passes is 590, since 590 + 50 is exactly 640.
      if (r.X < 0 || r.X + 50 > 640) ++cut;
      if (f.game.card_table.ShitheadSeats[1].Hand[b].IsSelected) {
        // The chosen card is compared with card 1, or with card 2 when it is card 1 itself. Y
        // grows downwards, so a card standing higher gives a positive difference.
        const HotRegion& other = in.HotRegions[b == 1 ? 2 : 1];
        if (other.Enabled) chosen_rise = other.Y - r.Y;
      }
    }
  };
  // Holds off the picture until the strip has stopped sliding, as the cursor value alone does not
  // say that it has.
  const auto at_rest_on = [&](int cursor) {
    const CardScreenValues& v = f.game.card_table.Screen;
    return v.Loop == CardLoop::kHand && v.Cursor == cursor && !f.Sliding() &&
           f.game.card_table.ShitheadSeats[1].Hand[1].IsSelected;
  };
  f.shots = {{"card_hand_strip_chosen", [&] { return at_rest_on(2); }},
             {"card_hand_strip_middle", [&] { return at_rest_on(8); }}};
  f.keys = {vk::kSpace};
  // Fifteen steps bring the cursor from card 1 to card 16, and eight back leave it on card 8,
  // where the second picture is taken. The empty frames after them give the strip time to come to
  // rest before Escape.
  for (int i = 0; i < 15; ++i) f.keys.push_back(vk::kRight);
  for (int i = 0; i < 8; ++i) f.keys.push_back(vk::kLeft);
  for (int wait = 0; wait < 40; ++wait) f.keys.push_back(vk::kNone);
  f.keys.insert(f.keys.end(), {vk::kEscape, vk::kDown, vk::kEnter});
  EXPECT_EQ(f.Act().kind, CardActionKind::kQuit);
  EXPECT_EQ(seen.size(), ranks.size()) << "each card is drawn at some place of the cursor";
  EXPECT_EQ(cut, 0) << "no card is drawn across the screen's edge";
  EXPECT_GE(chosen_rise, 10);
}

// Without the rule Tab ends the turn at once. With it a question comes first, with the cursor on
// NO: Enter alone passes, while Left and then Enter gambles.
TEST(PlayerControls, TabPassesOrGamblesAndAClickOnTheStackCountsAsTab) {
  struct Case {
    const char* what;
    bool gambling;
    std::vector<int> keys;
    CardActionKind kind;
  };
  const Case cases[] = {
      {"Tab without gambling", false, {vk::kTab}, CardActionKind::kPickUpOrPass},
      {"Tab answered NO", true, {vk::kTab, vk::kEnter}, CardActionKind::kPickUpOrPass},
      {"Tab answered YES", true, {vk::kTab, vk::kLeft, vk::kEnter}, CardActionKind::kGamble},
  };
  for (const Case& c : cases) {
    LoopFixture f;
    f.shots = {{"card_gambling_panel", [&] {
                  // Region 1 belongs to the first hand card during the hand loop, so its size of
                  // 33 by 16 is what tells the question's YES from a card.
                  const HotRegion& yes = f.game.platform.Input.HotRegions[1];
                  return c.gambling && yes.Enabled && yes.W == 33 && yes.H == 16;
                }}};
    f.game.card_table.GamblingRule = c.gambling;
    // The deck holds a card in each case, so only the rule and the answer decide the result.
    f.game.card_table.ShitheadDeck[1] = {.Rank = 4, .Suit = 1};
    f.Hand({3, 4});
    f.Stack({});
    f.keys.assign(c.keys.begin(), c.keys.end());
    DrawCardTable(f.game);  // as the turn's start draws it, under the hand loop's strip
    EXPECT_EQ(f.Act().kind, c.kind) << c.what;
  }
  LoopFixture click;
  click.Hand({3, 4});
  click.Stack({13});
  // No key is queued, so the pick-up can come only from the click. It waits for the stack's
  // region, 53, to be enabled; the point (300, 150) lies on the stack card laid at (295, 135).
  click.shot = [&] {
    if (click.game.platform.Input.HotRegions[53].Enabled && click.frames > 2)
      OnMouseDown(click.game.platform.Input, MouseButton::Left, 300, 150,
                  click.game.platform.Device->TickCount() + 100);
  };
  EXPECT_EQ(click.Act().kind, CardActionKind::kPickUpOrPass);
}

TEST(PlayerControls, TopCardsOneAtATimeAndFaceDownCards) {
  LoopFixture f;
  f.game.card_table.OneAtATime = true;
  f.Tops({9, 9, 4});
  f.Stack({6});
  f.keys = {vk::kSpace, vk::kRight, vk::kSpace, vk::kEnter};
  EXPECT_EQ(f.Act().kind, CardActionKind::kPlayTop);
  EXPECT_EQ(f.Chosen(), (std::vector<int>{9}));
  // Both nines have the same rank, so the list above cannot tell them apart; this shows that the
  // second choice replaced the first.
  EXPECT_EQ(f.game.card_table.ShitheadSeats[1].TopCards[2].IsSelected, true);

  // The same cards and keys with One At A Time off: now both nines stay chosen.
  LoopFixture pair;
  pair.Tops({9, 9, 4});
  pair.Stack({6});
  pair.keys = {vk::kSpace, vk::kRight, vk::kSpace, vk::kEnter};
  EXPECT_EQ(pair.Act().kind, CardActionKind::kPlayTop);
  EXPECT_EQ(pair.Chosen(), (std::vector<int>{9, 9}));

  // The four cannot beat the king, and it still blocks the face-down cards in the slots beside it:
  // trying one brings the second message. Tab is then the way out of the turn.
  LoopFixture refused;
  refused.Tops({4, 0, 0});
  refused.Stack({13});
  refused.keys = {vk::kSpace, vk::kEnter, vk::kEnter, vk::kRight, vk::kSpace, vk::kEnter, vk::kTab};
  EXPECT_EQ(refused.Act().kind, CardActionKind::kPickUpOrPass);
  EXPECT_EQ(refused.Messages(), (std::vector<std::string>{"You must play a King or higher!",
                                                          "You must play your top cards first!"}));

  // Two steps from slot 1 reach slot 3. Turning over is accepted although the card is a 3 and the
  // stack shows a five, because a face-down card is not tested against the stack when it is
  // chosen.
  LoopFixture down;
  down.Tops({});
  down.Stack({5});
  down.keys = {vk::kRight, vk::kRight, vk::kEnter};
  const CardAction action = down.Act();
  EXPECT_EQ(action.kind, CardActionKind::kTurnFaceDown);
  EXPECT_EQ(action.face_down_slot, 3);
}

// "Ace whom?" lists the seats still in the game in seat order, the player's
// own first, and starts on it, as the game asks: Enter at once aces the
// player, a Down the next seat in the game, passing one gone out.
TEST(PlayerControls, AceWhomListsTheSeatsInTheGameFromThePlayersOwn) {
  struct Case {
    std::deque<int> keys;
    // The seat at the table, not the place in the menu: Bess is the second entry but sits in seat
    // 3.
    int seat;
    // The recorded line without its title; the number after the arrow is the entry taken.
    const char* menu;
  };
  for (const Case& c : {Case{{vk::kEnter}, 1, " Ada | Bess -> 1"},
                        Case{{vk::kDown, vk::kEnter}, 3, " Ada | Bess -> 2"}}) {
    LoopFixture f;
    CardTable& t = f.game.card_table;
    t.ShitheadSeats[2].InGame = false;
    t.ShitheadSeats[3].InGame = true;
    t.ShitheadSeats[3].Name = "Bess";
    f.keys = c.keys;
    PlayerSeat player(f.game);
    EXPECT_EQ(player.ChooseAceSeat(t, 1), c.seat);
    EXPECT_EQ(f.Lines("MENU Ace whom?:"), std::vector<std::string>{c.menu});
  }
}

TEST(HouseRulesMenu, FlipsRulesAndPlaysOrBacksOut) {
  {
    LoopFixture f;
    ResetHouseRules(f.game.card_table);
    // A menu is recorded when it is answered, so two recorded menus mean that the card options are
    // open. Six keys left of fourteen is the moment after the two Ups, with the cursor on No
    // Special Cards!.
    f.shots = {{"house_rules_first", [&] { return f.frames == 20; }},
               {"house_rules_card_options",
                [&] { return f.Lines("MENU ").size() == 2 && f.keys.size() == 6; }}};
    // To The Bitter End, then the card options: No Special Cards!, Back, Play!
    f.keys = {vk::kNone, vk::kDown,  vk::kEnter, vk::kUp,   vk::kUp,    vk::kEnter, vk::kUp,
              vk::kUp,   vk::kEnter, vk::kDown,  vk::kDown, vk::kEnter, vk::kDown,  vk::kEnter};
    // The cursor starts on Play!, and Down wraps round to the first entry. After each flip the
    // menu comes back with the cursor where it was, so two Ups from To The Bitter End wrap to
    // Special Card Rules, and one Down from there reaches Play! at the end.
    EXPECT_TRUE(ShowHouseRules(f.game));
    const CardTable& t = f.game.card_table;
    // The table stores the opposite of the menu's wording: To The Bitter End at YES is
    // FirstOutEnds false.
    EXPECT_FALSE(t.FirstOutEnds);
    for (bool rule : t.SpecialCardRules) EXPECT_FALSE(rule);
    // Each line shows the states before its own answer took effect, so the flip made in menus[0]
    // is first seen in menus[1], and the one made in menus[2] in menus[3].
    const auto menus = f.Lines("MENU ");
    ASSERT_GE(menus.size(), 5u);
    EXPECT_NE(menus[1].find("To The Bitter End (YES)"), std::string::npos) << menus[1];
    EXPECT_NE(menus[3].find("Magic Two            (NO)"), std::string::npos) << menus[3];
    // Every entry of both menus, each list's states in one column.
    EXPECT_NE(menus[0].find("To The Bitter End  (NO) | The Gambling Rule  (NO) | Super Cards"
                            "        (NO) | Burn For Nothing   (NO) | No Draw            (NO) | "
                            "Double The Ante!   (NO) | Top Card Draw      (NO) | One At A Time"
                            "      (NO) | Special Card Rules | Play!"),
              std::string::npos)
        << menus[0];
    EXPECT_NE(menus[2].find("Magic Two           (YES) | Five Reverses Play  (YES) | The Glass "
                            "Card      (YES) | Eight Skips A Turn  (YES) | Under A Nine!       "
                            "(YES) | Ten Burns The Stack (YES) | You're Aced!        (YES) | No "
                            "Special Cards! | All Cards In Play! | Back"),
              std::string::npos)
        << menus[2];
  }
  {
    // Four Ups from Play! reach Double The Ante!, the sixth of the ten entries.
    LoopFixture f;
    ResetHouseRules(f.game.card_table);
    f.keys = {vk::kNone, vk::kUp,    vk::kUp,    vk::kUp,
              vk::kUp,   vk::kEnter, vk::kEscape};  // Double The Ante!, then cancel
    EXPECT_FALSE(ShowHouseRules(f.game));
    // A flip goes into the table at once, so cancelling the menu refuses the game but does not
    // undo the rule.
    EXPECT_TRUE(f.game.card_table.DoubleTheAnte);
  }
}

}  // namespace
}  // namespace kv::testing
