#pragma once

namespace kv {

struct Game;

// The breeder in play dies: the career's play ends (QuitRequest), and the
// career slot becomes a free one ("(EMPTY)") whose kennelled kibbix and town
// copy are gone, all saved in one commit (EndCareerInSlot), so a new career
// made in that slot starts without them.
void EndCareerByDeath(Game& game);

}  // namespace kv
