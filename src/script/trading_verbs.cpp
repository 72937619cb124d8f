/*
 * Carries out a talk partner's trades, either on the separate shop screens or inside the talk
 * itself. The talk trades share one path: split the arguments, refuse what cannot be traded, ask
 * the player, haggle, and only then move coins and goods. Prices go into the haggle positive when
 * the player pays and negative when the player is paid. FileFlow::Ends breaks off the talk after a
 * refusal or a no, while GoesOn lets the script continue. Recent kibbix sales are kept in a flag
 * on the breeder, which lowers later computed offers.
 */
#include "script/trading_verbs.h"

#include <cmath>
#include <vector>

#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "breeds/skill_ids.h"
#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/body_part_words.h"
#include "model/rules/flag_strings.h"
#include "model/rules/hands.h"
#include "model/rules/kibbix_breed.h"
#include "model/world_tables/trader_stock.h"
#include "platform/frame_pacing.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "script/haggle.h"
#include "script/parting_texts.h"
#include "script/verb_kit.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/kibbix_sprite.h"
#include "ui/menus.h"
#include "ui/sound.h"
#include "ui/text_panel.h"
#include "ui/text_widgets.h"
#include "util/bar_list.h"
#include "util/concat.h"
#include "util/game_error.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// ComputedBuyPrice divides by the same 18: with a list no longer than this, its factor 18 - sold
// cannot fall below zero.
constexpr int kMostRecentlySold = 18;

struct Box {
  int x, y, width, height;
};
constexpr Box kOfferBox{2, 300, 635, 177};
constexpr Box kOfferText{180, 306, 451, 164};
constexpr int kOfferSpriteX = 5;
constexpr int kOfferSpriteY = 303;

struct EntryBox {
  int x, y, width;
};
constexpr EntryBox kQuantityEntry{200, 180, 240};

void StockIfEmpty(Game& game, const ScriptFileCall& call) {
  ViduzirRecord& breeder = BreederInPlay(game.model);
  if (breeder.TraderStock.empty())
    StockTrader(game.data, breeder, TrimSpaces(call.arguments), game.dice);
}

// The hand leaves the breeder; hand 2 moves up into an emptied hand 1.
void GiveAway(ViduzirRecord& breeder, int hand) {
  breeder.Kibbix[hand].Breed = 0;
  CloseUpHands(breeder.Kibbix);
}

// A seller names what it sells (the talk before a sale says the breed), so
// the sale's own lines name it too, whether or not the player has
// identified the breed.
std::string SoldBreedName(const KibbixRecord& offered) {
  BreedVariant variant;
  variant.omega = offered.Omega != 0;
  return GetBreedDetails(offered.Breed, variant).Name;
}

// The seller's own lines offer the kibbix by name and breed ("Bramble the
// heesquee"), so the question and the sale name the same kibbix the same way;
// one without a name goes by the article and its breed.
std::string OfferedKibbix(const KibbixRecord& offered, const char* article) {
  const std::string breed = LowerCase(SoldBreedName(offered));
  return offered.Name.empty() ? Concat({article, " ", breed})
                              : Concat({offered.Name, " the ", breed});
}

bool AskOffer(Game& game, const KibbixRecord& offered, std::int32_t price) {
  Surface& gfx = game.platform.GFXPage;
  DrawBox(gfx, {.x = kOfferBox.x,
                .y = kOfferBox.y,
                .width = kOfferBox.width,
                .height = kOfferBox.height,
                .fill = Rgb(255, 255, 255),
                .border = Rgb(170, 0, 0)});
  DrawKibbixSprite(game, {.breed = offered.Breed,
                          .x = kOfferSpriteX,
                          .y = kOfferSpriteY,
                          .colour_tags = offered.ColourTags,
                          .barding = offered.Barding});
  const std::string text =
      Concat({"Buy ", OfferedKibbix(offered, "this"), " (Prowess ", NumberText(offered.Prowess),
              ") for ", Grouped(price), " Coins?"});
  game.transcript.Add("OFFER " + text);
  DrawTextPanel(game, text, kOfferText.x, kOfferText.y, kOfferText.width, kOfferText.height);
  game.platform.Input.LastKey = 0;
  return AskYesNo(game) == kYes;
}

// Matches without regard to case against a bar-separated list of breed names, after three special
// words. ANY and HARVEST accept even a kibbix with no breed record, whereas TELEPATHIC needs a
// record with a telepathy rating above zero.
bool IsWanted(const std::string& wanted, const BreedDetails* record) {
  const std::string w = UpperCase(wanted);
  if (w == "ANY" || w == "HARVEST") return true;
  if (w == "TELEPATHIC") return record && record->SkillRating[kTelepathySkill] > 0;
  const std::string name = record ? UpperCase(record->Name) : std::string();
  return BarListHolds(w, name);
}

// Counts body part types, not damage points: a part counts when it can be transplanted, the breed
// has it and its damage is exactly 0. Without a breed record the result is 0, which makes a
// harvest sale end in a refusal.
int UninjuredOrgans(const KibbixRecord& kibbix, const BreedDetails* record) {
  int count = 0;
  for (int type = 1; type <= kBodyPartTypeCount; ++type)
    if (IsTransplantableOrgan(type) && record && record->Has[type] &&
        kibbix.BodyTable[type].Damage == 0)
      ++count;
  return count;
}

// Unlike the organ count this covers every body part type, so damage to one part of any kind is
// enough to fail a buyer's wound test.
int TotalDamage(const KibbixRecord& kibbix) {
  int sum = 0;
  for (int type = 1; type <= kBodyPartTypeCount; ++type) sum += kibbix.BodyTable[type].Damage;
  return sum;
}

}  // namespace

// Works in steps, each rounded to 16 bits, so their order affects the result. Take rarity 10, not
// dangerous, known, 2 KOs, prowess 90, stage 2: 10 to the power 2.4 gives 251, times 0.9 is 226,
// plus 20 is 246, halved by prowess to 123, and raised by three tenths to 160. An unknown breed
// would have 151 in place of 226.
std::int16_t ComputedBuyPrice(const BuyPriceInput& in) {
  const int r = in.breed.Rarity;
  const int id = in.kibbix.Breed;
  std::int16_t p = 0;
  if (in.harvest) {
    // Organs are paid by rarity and number, ignoring KOs, prowess and stage: rarity 10 with 3
    // organs gives 300, or 450 for a dangerous breed.
    p = Round16(static_cast<double>(r) * in.organs * (in.breed.Dangerous ? 15 : 10));
  } else {
    p = Round16(std::pow(r, in.breed.Dangerous ? 2.7 : 2.4));
    p = Round16(p * (in.known ? 0.9 : 0.6));
    p = Round16(p + static_cast<double>(in.kibbix.KOs) * r);
    p = Round16(p / 180.0 * (180 - in.kibbix.Prowess));
    p = Round16(p + (BreedStage(id) - 1) * 0.3 * p);
  }
  // The added commas make the search match whole ids, so breed 4 is not found inside 14 or 41.
  const int sold = CountOccurrences(Concat({",", in.recently_sold, ","}),
                                    Concat({",", NumberText(id), ","}), false);
  // Each recent sale counted takes off an eighteenth: 300 with two sales becomes 267, then 270
  // after rounding up to a multiple of 5.
  p = Round16(p / 18.0 * (18 - sold));
  p = Round16(RoundUpTo(p, 5));
  // Even a price worn down to zero or below is offered as 5, so a computed price does not reach
  // the gift path of BuyKibbixVerb.
  return std::max<std::int16_t>(p, 5);
}

// With the trailing comma in place, the number of commas equals the number of ids, so the loop
// drops ids from the front until 18 remain. Adding 9 to 3,7 makes 3,7,9 with a comma at its end,
// which is then removed.
std::string AddRecentlySold(const std::string& list, int breed) {
  std::string added = list + (list.empty() ? "" : ",") + NumberText(breed) + ",";
  while (CountOccurrences(added, ",") > kMostRecentlySold) added.erase(0, added.find(',') + 1);
  added.pop_back();
  return added;
}

// Stays in the menu until something other than buying or selling is chosen, so several purchases
// and sales fit in one talk; each round redraws the town over the last shop screen.
FileFlow TradeVerb(Game& game, ScriptFileCall& call) {
  StockIfEmpty(game, call);
  while (true) {
    RunLine(game, call, "REDRAW");
    auto& menu = game.ui.Menu.MenuText;
    menu[1] = "Buy Goods";
    menu[2] = "Sell Goods";
    menu[3] = "Neither";
    const int chosen = ShowListMenu(game, 3, 1, {.title = "Trade"});
    game.session.LastMenuResult = static_cast<std::int16_t>(chosen);
    WaitSeconds(game.platform, 0.5F);
    if (chosen == 1) {
      game.seams.show_buy_goods(game, 0);
    } else if (chosen == 2) {
      game.seams.show_sell_goods(game, 0);
    } else {
      return FileFlow::GoesOn;
    }
  }
}

FileFlow GoodsVerb(Game& game, ScriptFileCall& call) {
  StockIfEmpty(game, call);
  RunLine(game, call, "REDRAW");
  // Named from the partner's side: it sells what the player buys.
  if (call.variant == VerbVariant::PlayerBuys) {
    game.seams.show_buy_goods(game, 0);
  } else {
    game.seams.show_sell_goods(game, 0);
  }
  return FileFlow::GoesOn;
}

FileFlow SellKibbixVerb(Game& game, ScriptFileCall& call) {
  std::string rest = call.arguments;
  const int n = WholeNumber(PopToken(rest, ","));
  std::int32_t price = Round32(LeadingNumber(PopToken(rest, ",")));
  if (n != 1 && n != 2)
    throw GameError(Failure::InvalidCall, "SELL of kibbix " + NumberText(n) + " (1 or 2)");
  const KibbixRecord offered = call.partner.Kibbix[n];
  // A kibbix that died in an earlier talk is not there to be sold.
  if (offered.Breed < 1) return FileFlow::GoesOn;
  // A price below 1 makes it a gift: no question is asked here, and no coins, flag or message
  // follow further down.
  if (price >= 1 && !AskOffer(game, offered, price)) return FileFlow::Ends;
  // The coins are taken only once a hand is free for the kibbix.
  const std::optional<std::int32_t> agreed = HaggleWithinPurse(game, price);
  if (!agreed) return FileFlow::Ends;
  price = *agreed;
  ViduzirRecord& breeder = BreederInPlay(game.model);
  // Hand 1 is filled first, as BuyKibbixVerb takes an empty hand 1 to mean that the player has no
  // kibbix at all.
  const int hand = breeder.Kibbix[1].Breed == 0 ? 1 : breeder.Kibbix[2].Breed == 0 ? 2 : 0;
  if (hand == 0) {
    Refuse(game, "You already possess two kibbix!");
    return FileFlow::Ends;
  }
  breeder.Kibbix[hand] = offered;
  call.handed_over = hand;
  if (price > 0) {
    RunLine(game, call, "ADDCASH -" + NumberText(price));
    PlayFanfare(game);
    PlaySound(game, media::kTillSound);
    // The bar closes the token as the scripts test it.
    RunLine(game, call, "FLAG Sold_" + NumberText(call.npc_id) + "_" + NumberText(n) + "|");
    Tell(game, Concat({"You bought ", OfferedKibbix(offered, "the"), "!"}));
  }
  RunLine(game, call, "REDRAW");
  return FileFlow::GoesOn;
}

// The fields are wanted breeds, least prowess, most prowess and price. A limit of 0 is no limit. A
// price of 0 asks for a computed one, and one below zero makes the kibbix a gift.
FileFlow BuyKibbixVerb(Game& game, ScriptFileCall& call) {
  std::string rest = call.arguments;
  const std::string wanted = PopToken(rest, ",");
  const int least = WholeNumber(PopToken(rest, ","));
  const int most = WholeNumber(PopToken(rest, ","));
  const std::int32_t asked = Round32(LeadingNumber(PopToken(rest, ",")));
  const std::string& buyer = call.partner.Name;
  if (BreederInPlay(game.model).Kibbix[1].Breed == 0) {
    Refuse(game, "You do not have an kibbix!");
    return FileFlow::Ends;
  }
  const int hand = BreederInPlay(game.model).Kibbix[2].Breed == 0 ? 1 : SelectKibbix(game, 1);
  RunLine(game, call, "REDRAW");
  if (hand == 0) return FileFlow::Ends;
  ViduzirRecord& breeder = BreederInPlay(game.model);
  const KibbixRecord& kibbix = breeder.Kibbix[hand];
  if (IsChrysalis(kibbix)) {
    Refuse(game, buyer + " does not want a chrysalis!");
    return FileFlow::Ends;
  }
  // Judged by the record made when the file started, as the hand was then.
  const BreedDetails* record = call.carried[hand] ? &*call.carried[hand] : nullptr;
  if (!IsWanted(wanted, record)) {
    RunLine(game, call, "SIGN This breed is not what " + buyer + " is looking for.");
    return FileFlow::Ends;
  }
  const bool harvest = UpperCase(wanted) == "HARVEST";
  const int organs = UninjuredOrgans(kibbix, record);
  if (harvest && organs == 0) {
    RunLine(game, call, "SIGN This kibbix does not have any uninjured transplantable organs!");
    return FileFlow::Ends;
  }
  // A harvest buyer takes a wounded kibbix as long as one organ is intact; the others refuse any
  // damage.
  if (!harvest && TotalDamage(kibbix) > 0) {
    RunLine(game, call, "SIGN " + buyer + " does not want a wounded kibbix!");
    return FileFlow::Ends;
  }
  if (least > 0 && kibbix.Prowess < least) {
    RunLine(game, call, "SIGN " + buyer + " is not interested in kibbix this small.");
    return FileFlow::Ends;
  }
  if (most > 0 && kibbix.Prowess > most) {
    RunLine(game, call, "SIGN " + buyer + " is not interested in kibbix this large.");
    return FileFlow::Ends;
  }
  std::int32_t price = asked;
  if (asked == 0) {
    const BreedDetails blank;
    price = ComputedBuyPrice({.kibbix = kibbix,
                              .breed = record ? *record : blank,
                              .harvest = harvest,
                              .organs = organs,
                              .known = KnowsBreed(breeder, kibbix.Breed),
                              .recently_sold = FlagValue(breeder.Flags, "RECENTLY_SOLD_KIB")});
  }
  if (asked == -1) price = 0;
  const std::string breed =
      DisplayBreedName(kibbix.Breed, kibbix.Omega != 0, false, &BreederInPlay(game.model));
  const int id = kibbix.Breed;
  if (price < 1) {
    if (!AskYes(game, [&] { RunLine(game, call, "SIGN Offer " + buyer + " your " + breed + "?"); }))
      return FileFlow::Ends;
    PlaySpeak(game);
    Tell(game, parting_text::GivenAwayText(breed, buyer));
  } else {
    const std::string coin = " coin" + PluralS(price);
    RunLine(game, call,
            "SIGN " + buyer + " offers you " + Grouped(price) + coin + " for this kibbix.");
    if (!AskYes(game, [&] {
          RunLine(game, call, "SIGN Sell this " + breed + " for " + NumberText(price) + coin + "?");
        }))
      return FileFlow::Ends;
    // The two sign changes turn a price into the haggle's form for money received and back: 200
    // goes in as -200, and a result of -220 is paid out as 220.
    price = -HaggleOverPrice(game, -price);
    PlaySound(game, media::kTillSound);
    Tell(game, parting_text::SoldText(breed, price));
    RunLine(game, call, "ADDCASH " + NumberText(price));
    // The flag's text contains the whole list, so the old one has to be named in full to be
    // removed before the new one is raised. Otherwise the breeder would carry two lists. Gifts do
    // not enter the list and so do not lower later offers.
    const std::string old_list = FlagValue(BreederInPlay(game.model).Flags, "RECENTLY_SOLD_KIB");
    RunLine(game, call, "UNFLAG Recently_Sold_Kib:" + old_list);
    RunLine(game, call, "FLAG Recently_Sold_Kib:" + AddRecentlySold(old_list, id));
  }
  // Done last, because it clears the breed and may move the other kibbix into this hand, after
  // which the kibbix reference no longer shows the one traded.
  GiveAway(BreederInPlay(game.model), hand);
  return FileFlow::GoesOn;
}

namespace {

// The units were counted in any case; the removal finds only upper-case
// names, so a lower-case unit would be paid for and kept.
void UpperCaseUnits(std::string& list, const std::string& item) {
  const std::string upper = UpperCase(item);
  std::vector<std::string> units = BarListEntries(list);
  for (std::string& unit : units)
    if (UpperCase(unit) == upper) unit = upper;
  list = BarListText(units);
}

}  // namespace

FileFlow BuyItemsVerb(Game& game, ScriptFileCall& call) {
  // All four fields are needed: a shorter line is the script's error.
  std::string rest = call.arguments;
  const std::string item = TextBefore(rest, ",");
  rest = rest.substr(item.size() + 1);
  const std::string singular = TextBefore(rest, ",");
  rest = rest.substr(singular.size() + 1);
  const std::string plural = TextBefore(rest, ",");
  const std::int32_t price = Round32(LeadingNumber(rest.substr(plural.size() + 1)));
  const int n =
      CountBarListEntry(UpperCase(BreederInPlay(game.model).InventoryList), UpperCase(item));
  if (n == 0) {
    Refuse(game, "You do not have any " + plural + " to offer!");
    return FileFlow::Ends;
  }
  if (!AskYes(game, [&] {
        RunLine(game, call,
                "SIGN You are carrying " +
                    (n == 1 ? "a " + singular : NumberWords(n, "-") + " " + plural) + ". Offer " +
                    (n == 1 ? "it" : "them") + " for sale?");
      }))
    return FileFlow::Ends;
  int k = 1;
  if (n >= 2) {
    const std::string answer =
        InputTextBox(game, "Offer how many " + plural + " for sale?", kQuantityEntry.x,
                     kQuantityEntry.y, kQuantityEntry.width, {.title = "SELL ITEMS"});
    // Clamping keeps a huge number within int while leaving it recognisable: with 5 units, 900
    // becomes 6 and is refused as too many, and -40 becomes -1 and ends the sale.
    k = static_cast<int>(Clamp(NearestWhole(LeadingNumber(answer)), -1, n + 1));
  }
  if (k > n) {
    Refuse(game, "You do not have that many " + plural + " to offer!");
    return FileFlow::Ends;
  }
  if (k < 1) return FileFlow::Ends;
  const std::int64_t total = static_cast<std::int64_t>(price) * k;
  if (n >= 2) {
    if (!AskYes(game, [&] {
          RunLine(game, call,
                  "SIGN Sell " + NumberWords(k, "-") + " " + (k > 1 ? plural : singular) + " for " +
                      (k > 1 ? "a total of " : "") + Grouped(total) + " Coins?");
        }))
      return FileFlow::Ends;
  }
  const std::int32_t paid = HaggleOverPrice(game, Round32(static_cast<double>(-total)));
  ViduzirRecord& breeder = BreederInPlay(game.model);
  UpperCaseUnits(breeder.InventoryList, item);
  RunScriptCommand(game, "REMOVEITEMS " + item + "," + NumberText(k), breeder.TownX, breeder.TownY);
  RunScriptCommand(game, "ADDCASH " + NumberText(-paid), breeder.TownX, breeder.TownY);
  return FileFlow::GoesOn;
}

}  // namespace kv
