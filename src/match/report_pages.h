#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/match_context.h"

namespace kv {

struct Game;

// The pages of a report text: cut at each "&NEWLINE&&NEWLINE&", the
// separator dropped. Empty pieces (every report sentence ends with the
// separator) are no page.
std::vector<std::string> SplitReportPages(std::string_view text);

// The match's report box, the panel the pages stand on.
void DrawReportBox(Game& game);

// Shows a report text page by page over the match's report box: the move
// sound, the box, the page in a panel, the page wait, the move sound again.
void ShowReportPages(Game& game, const MatchContext& context, std::string_view text);

// Holds a report page until Enter, Space or a click. While the player only
// watches, TAB switches to pages that turn by themselves after 1.8 s, and
// back.
void PageWait(Game& game, const MatchContext& context);

}  // namespace kv
