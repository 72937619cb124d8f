#include "townsfolk_cast.h"

namespace kv::datagen {

// 53 to 60: the marshals of the tourneys, the dealers and the card players.
void AddVenueFolk(std::vector<CastMember>& c) {
  (void)c;
}

}  // namespace kv::datagen
