/*
 * Builds the sentences told when a breeder parts with a kibbix, each opening with its constant
 * from the header, so that the told words and those a transcript watcher looks for cannot drift
 * apart.
 */
#include "script/parting_texts.h"

#include "util/number_text.h"

namespace kv::parting_text {

std::string HatchlingTakesPlaceText(const std::string& name, const std::string& hatchling) {
  return kHatchlingTakesPlace + name + " to the wild in order to take on the newly hatched " +
         hatchling + "!";
}

std::string GivenAwayText(const std::string& breed, const std::string& buyer) {
  return kGivenAway + breed + " to " + buyer + ".";
}

std::string SoldText(const std::string& breed, std::int32_t price) {
  return kSold + breed + " for " + NumberText(price) + " Coins!";
}

std::string DepositedText(const std::string& name) {
  return kDeposited + name + " in the Kennel Club!";
}

}  // namespace kv::parting_text
