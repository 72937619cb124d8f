#include "townsfolk_cast.h"

namespace kv::datagen {

// 47 to 52: the people of the story.
void AddStoryFolk(std::vector<CastMember>& c) {
  (void)c;
}

}  // namespace kv::datagen
