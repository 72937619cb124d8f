#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kv {

// What one step of a route plan asks the autoplayer to do.
enum class StepKind {
  kNewCareer,   // new-career <name>: main menu, a free slot, creation
  kIntro,       // intro: the story until the first town shows
  kWalk,        // walk <map> <x>,<y>: stand on the cell (or go through it)
  kUse,         // use <map> <x>,<y>: stand beside the cell, face it, Enter
  kTalk,        // talk <map> <character id>: face the character, Enter
  kChoose,      // choose <entry text>: the next list menu's entry (lesson <hand> <entry text>:
                // its lesson to that hand)
  kAnswer,      // answer yes|no: the next yes/no question
  kFight,       // fight: the next match, commanded through its screens
  kLeave,       // leave <map>: out of the town over its nearest edge
  kAwait,       // await <FLAG>: the breeder holds the flag
  kRetry,       // retry <FLAG|PROWESS>=n|COINS>=n|FIELD>=s@c> <back> <times>: until it holds, back
                // so many steps
  kTourney,     // tourney [stronger|<breed>]: the fielding menu (that hand alone), then the
                // bracket to its end
  kCards,       // cards: the ante taken, the card table played through to its end
  kHeal,        // heal <map> <id> <entry> | heal <map> <x>,<y>: when a kibbix is hurt
  kSleep,       // sleep <map> <id> <entry> | sleep <map> <x>,<y>: when a kibbix is worn
  kTrain,       // train <sum> [catch] [cap <c>]: roam the world map near here until the Prowess
                // sum (under a cap: the value the hands field)
  kBuy,         // buy <item> <amount>: the shop on show, the item's row, the amount typed
  kSkipUnless,  // skip-unless <FLAG|PROWESS>=n|COINS>=n|FIELD>=s@c> <n>: without it, the next n
                // steps are passed, and those a skip among them guards
  kGate,        // gate <NAME> [cap <n>]: a gate of the arc is reached
  kQuit,        // quit: the game menu's Quit, then the main menu's
  kArrive,      // arrive <map>: until a passage (a ferry) has set the breeder down there
};

struct PlanStep {
  StepKind kind = StepKind::kQuit;
  int line = 0;         // in the plan file, from 1
  std::string written;  // the line as written, for reports
  std::string map;      // walk, use, talk, leave
  int x = 0, y = 0;     // walk, use
  int character = 0;    // talk
  // new-career: the name; choose, heal, sleep: the entry; await, retry: the flag; gate: its
  // name; buy: the item as the shop names it
  std::string words;
  bool yes = false;  // answer
  // gate: the Prowess cap or level it is tuned to; train, retry, skip-unless: the cap the
  // hands' fielded value is measured under; 0 none
  int cap = 0;
  int back = 0, times = 0;   // retry: the steps gone back over and how often at most;
                             // skip-unless: the steps passed over (back)
  int prowess = 0;           // retry: the Prowess sum that ends it (instead of a flag); train
  int prowess_below = 0;     // retry, skip-unless: holds while the Prowess sum is below it
  int coins = 0;             // retry, skip-unless: the Coins that end it (instead of a flag)
  int field = 0;             // retry, skip-unless: the fielded value under the cap that ends it
  int luck = 0;              // retry, skip-unless: holds while the breeder's Luck is at least it
  int endurance_below = 0;   // retry, skip-unless: holds while no hand's EnduranceBase reaches it
  int hands_at_most = -1;    // retry, skip-unless: holds while no more kibbix are held; -1 none
  bool flag_absent = false;  // retry, skip-unless: "!FLAG", holds while the breeder lacks it
  int stronger = 0;          // retry, skip-unless: the stronger hand's Prowess that ends it
  int stronger_below = 0;    // retry, skip-unless: holds while the stronger hand is below it
  // lesson: the kibbix chooser that follows gives the lesson to the stronger hand (not the
  // weaker); tourney: the stronger hand is fielded alone
  bool stronger_hand = false;
  // heal: a healer's kibbix chooser is given each hand in need in turn (else it is left by
  // its Back, and only a breeder with one kibbix is treated)
  bool each_hand = false;
  // lesson, tourney, retry, skip-unless: the hand is named by its kibbix' breed (an id), in
  // place of the stronger, which stands in while no kibbix of that lineage is held; 0 none
  int hand_breed = 0;
  // train: wild kibbix caught into a free hand (under a cap: also in place of a hand, when that
  // fields more)
  bool catching = false;
  int amount = 0;  // buy
};

struct RoutePlan {
  std::string source;  // the file, for reports
  std::vector<PlanStep> steps;
};

// Reads plan text; `source` names it in errors. One step a line; blank
// lines and lines from "#" are skipped. A line the plan does not know is a
// GameError naming the source and the line.
RoutePlan ParseRoutePlan(const std::string& text, const std::string& source);

// The index of the step after the plan's gate of that name, where a
// development start takes the plan up; a GameError when the plan has no
// such gate.
int StepAfterGate(const RoutePlan& plan, const std::string& gate);

// Reads a plan file ("route.txt") of a story folder through the data-path
// resolver: a missing file is a GameError naming it.
RoutePlan ReadRoutePlan(const std::filesystem::path& story_folder, const std::string& name);

}  // namespace kv
