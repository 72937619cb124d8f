#pragma once

namespace kv {

struct Game;

// The breeder in play dies: the career slot becomes a free one ("(EMPTY)"),
// the career's play ends (QuitRequest) and the slot's kennelled kibbix leave
// the kennel, so a new career made in that slot starts without them.
void EndCareerByDeath(Game& game);

}  // namespace kv
