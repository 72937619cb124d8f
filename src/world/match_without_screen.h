#pragma once

namespace kv {

struct Game;
struct MatchRequest;

// Until the match screen is in place, the game's run_match seam: it decides
// a match between the breeders and kibbix marked InMatch without playing it.
// The winner is drawn on the rules' dice, each side weighted by the Prowess
// it fields; nothing is injured, rewarded or recorded, and every InMatch is
// set back to false; a report asked for comes back empty, since nothing
// dies. Unless the match is quiet, a sign names the winner.
// Returns the winning breeder slot (0 when no side fields a kibbix).
int DecideMatchWithoutScreen(Game& game, const MatchRequest& request);

}  // namespace kv
