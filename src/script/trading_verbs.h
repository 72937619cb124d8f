#pragma once

#include <cstdint>
#include <string>

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"
#include "script/file_runner.h"

namespace kv {

// Trading with the talk partner, named from its side: TRADE and BARTER,
// SELLGOODS and BUYGOODS open the shop screens; SELL offers one of its
// kibbix, BUY buys one of the player's, BUYITEMS buys units of an item.
FileFlow TradeVerb(Game& game, ScriptFileCall& call);
FileFlow GoodsVerb(Game& game, ScriptFileCall& call);
FileFlow SellKibbixVerb(Game& game, ScriptFileCall& call);
FileFlow BuyKibbixVerb(Game& game, ScriptFileCall& call);
FileFlow BuyItemsVerb(Game& game, ScriptFileCall& call);

// What the partner offers for a kibbix when the script names no price.
struct BuyPriceInput {
  const KibbixRecord& kibbix;
  const BreedDetails& breed;  // the record made when the file started
  bool harvest = false;
  int organs = 0;               // uninjured transplantable organs, for HARVEST
  bool known = false;           // the breeder knows the breed
  std::string recently_sold{};  // the value of Recently_Sold_Kib
};
std::int16_t ComputedBuyPrice(const BuyPriceInput& input);

// The recently sold list with the breed id added, at most 18 ids, oldest
// first.
std::string AddRecentlySold(const std::string& list, int breed);

}  // namespace kv
