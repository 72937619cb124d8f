/*
 * Looks for argument faults in one script line without running it. The caller passes the split
 * line together with the argument kind of its verb, and that kind picks the one test that applies.
 * The tests append readable texts to one shared list, which is returned at the end. The data
 * folder is only asked whether a trader list exists. A GameError thrown while reading a number
 * becomes a fault too, so it does not reach the caller.
 */
#include "script/care_trade_argument_checks.h"

#include <algorithm>

#include "breeds/barding.h"
#include "model/world_tables/trader_stock.h"
#include "script/attribute_rewards_verbs.h"
#include "script/healing_verbs.h"
#include "script/identification_verbs.h"
#include "util/game_error.h"
#include "util/text_edit.h"

namespace kv {

namespace {

using Faults = std::vector<std::string>;

// Commas plus one, so an empty text still counts as one field and "3,1," as three.
int FieldCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
}

void CheckArmour(const std::string& args, Faults& faults) {
  std::string rest = args;
  if (FieldCount(args) < 3) {
    faults.push_back("ARMOUR needs breed,type,rate in \"" + args + "\"");
    return;
  }
  // With three fields counted, both pops are sure to find their comma; the rate after them is not
  // looked at. A breed below 1 is caught first, so BardingTypeCount is not asked about it.
  const int breed = WholeNumber(PopToken(rest, ","));
  const int type = WholeNumber(PopToken(rest, ","));
  if (breed < 1 || type < 1 || type > BardingTypeCount(breed))
    faults.push_back("ARMOUR for barding type " + std::to_string(type) + " that breed " +
                     std::to_string(breed) + " does not have");
}

void CheckEnhance(const std::string& verb, const std::string& args, Faults& faults) {
  const std::size_t blank = args.find(' ');
  if (blank == std::string::npos) {
    faults.push_back(verb + " without a blank after its target word");
    return;
  }
  // The target is compared as written, so "player" in lower case is a fault, while the word after
  // it is upper-cased first: "PLAYER luck 2" gives the word "LUCK".
  const std::string target = args.substr(0, blank);
  const std::string rest = UpperCase(args.substr(blank + 1));
  const std::string word = rest.substr(0, rest.find(' '));
  if (target == "PLAYER") {
    if (!IsPlayerStatWord(word)) faults.push_back(verb + " PLAYER " + word + " does nothing");
    if (rest.find(' ') == std::string::npos)
      faults.push_back(verb + " PLAYER " + word + " without its number");
  } else if (target == "KIBBIX") {
    if (!IsKibbixStatWord(word)) faults.push_back(verb + " KIBBIX " + word + " does nothing");
  } else {
    faults.push_back(verb + " with target \"" + target + "\" does nothing");
  }
}

}  // namespace

std::vector<std::string> CheckCareTradeArguments(const DataFolder& data, const CommandLine& line,
                                                 VerbArguments arguments) {
  using Kind = VerbArguments;
  Faults faults;
  const std::string& verb = line.verb;
  const std::string& args = line.arguments;
  try {
    if (arguments == Kind::Armour) CheckArmour(args, faults);
    if (arguments == Kind::HealKind && !IsHealKind(args))
      faults.push_back(verb + " of the unknown kind \"" + args + "\" does nothing");
    if (arguments == Kind::Enhance) CheckEnhance(verb, args, faults);
    if (arguments == Kind::SoldKibbix) {
      std::string rest = args;
      const int n = WholeNumber(PopToken(rest, ","));
      if (n != 1 && n != 2) faults.push_back("SELL of kibbix " + std::to_string(n) + " (1 or 2)");
    }
    if (arguments == Kind::Identified && !TrimSpaces(args).empty() && !IsHandedOverWord(args))
      faults.push_back(verb + " " + args + ": only " + std::string(kHandedOverWord) +
                       " (the kibbix just handed over) or nothing");
    if (arguments == Kind::FourFields && FieldCount(args) < 4)
      faults.push_back(verb + " needs four fields in \"" + args + "\"");
    if (arguments == Kind::TraderList && !data.Exists(TraderListPath(TrimSpaces(args))))
      faults.push_back(verb + ": no trader list " + TraderListPath(TrimSpaces(args)));
  } catch (const GameError& error) {
    // Reached for example by a number beyond 16 bits; faults found before it stay in the list.
    faults.push_back(verb + ": " + error.what());
  }
  return faults;
}

}  // namespace kv
