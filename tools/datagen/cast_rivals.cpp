#include "townsfolk_cast.h"

namespace kv::datagen {

// 41 to 46: the rival breeders, one look each for all their stages.
void AddRivalFolk(std::vector<CastMember>& c) {
  (void)c;
}

}  // namespace kv::datagen
