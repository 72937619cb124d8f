#pragma once

#include <vector>

namespace kv {

// What a match tells its caller beyond the winner: the kibbix that died in
// it, by breeder slot and hand as they were fielded.
struct MatchReport {
  struct Death {
    int slot = 0;
    int hand = 0;
    friend bool operator==(const Death&, const Death&) = default;
  };
  std::vector<Death> deaths;
};

}  // namespace kv
