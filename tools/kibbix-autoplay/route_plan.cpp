#include "route_plan.h"

#include <sstream>

#include "breeds/breed_count.h"
#include "breeds/breed_names.h"
#include "util/data_path.h"
#include "util/game_error.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

// A retry that waits for the breeder's kibbix to grow, or purse to fill,
// not for a flag.
constexpr const char* kProwessAtLeast = "PROWESS>=";
constexpr const char* kCoinsAtLeast = "COINS>=";
// Room left to grow: the Prowess sum still below the value (a trainer's
// lessons stop short of the next cap).
constexpr const char* kProwessBelow = "PROWESS<";
// What the hands field in a rival match under a cap: FIELD>=<value>@<cap>.
constexpr const char* kFieldAtLeast = "FIELD>=";
// A hand free or both: HANDS<=<n> kibbix held (a purchase waits for it).
constexpr const char* kHandsAtMost = "HANDS<=";
// The breeder's Luck: a lucky escape still in hand before the roads are roamed (an
// ambush met with none left can end the career).
constexpr const char* kLuckAtLeast = "LUCK>=";
// ENDURANCE<<n>: no hand's EnduranceBase reaches n, so none of the kibbix
// was drilled (a drill's rounds build it far past a level's).
constexpr const char* kEnduranceBelow = "ENDURANCE<";
// The stronger hand's Prowess alone: a rung entered by one kibbix grows it.
constexpr const char* kStrongerAtLeast = "STRONGER>=";
constexpr const char* kStrongerBelow = "STRONGER<";
// The hand a lesson goes to, or the one a tourney fields alone.
constexpr const char* kStrongerHand = "stronger";
constexpr const char* kWeakerHand = "weaker";

[[noreturn]] void Refuse(const std::string& source, int line, const std::string& why) {
  throw GameError(Failure::BadFileFormat, source + ":" + std::to_string(line) + ": " + why);
}

int WholeNumber(const std::string& word, const std::string& source, int line) {
  if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos)
    Refuse(source, line, "\"" + word + "\" is not a whole number");
  return std::stoi(word);
}

// A breed's name in any case, as the hand a rung's drill follows; 0 for a word that names none.
int BreedNamed(const std::string& word) {
  const int id = BreedIdByName(word);
  return id == kNoBreedId ? 0 : id;
}

// <BREED>>=<n> or <BREED><<n>: the Prowess of the hand holding a kibbix of that breed (as
// STRONGER>= and STRONGER<, for the hand a route drills by its breed).
void ReadNamedHandCondition(PlanStep& step, const std::string& word, std::size_t op,
                            const std::string& source) {
  step.hand_breed = BreedNamed(word.substr(0, op));
  if (step.hand_breed == 0)
    Refuse(source, step.line, "\"" + word.substr(0, op) + "\" names no breed");
  const bool at_least = word.compare(op, 2, ">=") == 0;
  if (!at_least && word[op] != '<')
    Refuse(source, step.line, "a named hand's Prowess is <BREED>>=<n> or <BREED><<n>");
  const int value = WholeNumber(word.substr(op + (at_least ? 2 : 1)), source, step.line);
  (at_least ? step.stronger : step.stronger_below) = value;
}

// A retry's or a skip's condition: a flag, PROWESS>=<sum>, PROWESS<<sum>, COINS>=<n>,
// FIELD>=<value>@<cap>, HANDS<=<n>, LUCK>=<n>, ENDURANCE<<n>, STRONGER>=<n>, STRONGER<<n>,
// <BREED>>=<n>, <BREED><<n>, or !FLAG (the flag not held: a menu entry that a flag takes away, as a
// pen emptied, is then passed over rather than looked for).
void ReadCondition(PlanStep& step, const std::string& word, const std::string& source) {
  const auto number_after = [&](const char* prefix) {
    return WholeNumber(word.substr(std::string(prefix).size()), source, step.line);
  };
  if (word.rfind(kProwessAtLeast, 0) == 0) {
    step.prowess = number_after(kProwessAtLeast);
  } else if (word.rfind(kProwessBelow, 0) == 0) {
    step.prowess_below = number_after(kProwessBelow);
  } else if (word.rfind(kCoinsAtLeast, 0) == 0) {
    step.coins = number_after(kCoinsAtLeast);
  } else if (word.rfind(kEnduranceBelow, 0) == 0) {
    step.endurance_below = number_after(kEnduranceBelow);
  } else if (word.rfind(kLuckAtLeast, 0) == 0) {
    step.luck = number_after(kLuckAtLeast);
  } else if (word.rfind(kStrongerAtLeast, 0) == 0) {
    step.stronger = number_after(kStrongerAtLeast);
  } else if (word.rfind(kStrongerBelow, 0) == 0) {
    step.stronger_below = number_after(kStrongerBelow);
  } else if (word.rfind(kHandsAtMost, 0) == 0) {
    const int most = number_after(kHandsAtMost);
    if (most > 1) Refuse(source, step.line, "HANDS<= is 0 or 1: two hands are always at most two");
    step.hands_at_most = most;
  } else if (word.rfind(kFieldAtLeast, 0) == 0) {
    const std::string value_at_cap = word.substr(std::string(kFieldAtLeast).size());
    const std::size_t at = value_at_cap.find('@');
    if (at == std::string::npos)
      Refuse(source, step.line, "a fielded value is FIELD>=<value>@<cap>");
    step.field = WholeNumber(value_at_cap.substr(0, at), source, step.line);
    step.cap = WholeNumber(value_at_cap.substr(at + 1), source, step.line);
    if (step.cap < 1)
      Refuse(source, step.line, "a fielded value is measured under a cap of 1 or more");
  } else if (const std::size_t op = word.find_first_of("<>"); op != std::string::npos && op > 0) {
    ReadNamedHandCondition(step, word, op, source);
  } else if (word.size() > 1 && word[0] == '!') {
    step.flag_absent = true;
    step.words = word.substr(1);
  } else {
    step.words = word;
  }
}

// "<x>,<y>"
void ReadCell(PlanStep& step, const std::string& word, const std::string& source) {
  const std::size_t comma = word.find(',');
  if (comma == std::string::npos) Refuse(source, step.line, "a cell is written x,y");
  step.x = WholeNumber(word.substr(0, comma), source, step.line);
  step.y = WholeNumber(word.substr(comma + 1), source, step.line);
}

// A step line taken apart: its words after the step word, and the rest of
// the line as written (for the steps that take free text).
struct StepLine {
  PlanStep& step;
  const std::string& word;
  const std::vector<std::string>& args;
  const std::string& rest;
  const std::string& source;

  [[noreturn]] void Refuse(const std::string& why) const { kv::Refuse(source, step.line, why); }
  int Number(const std::string& w) const { return WholeNumber(w, source, step.line); }
};

// walk|use <map> <x>,<y>
void ReadPlace(const StepLine& l) {
  l.step.map = l.args[0];
  ReadCell(l.step, l.args[1], l.source);
}

// talk <map> <id>
void ReadCharacter(const StepLine& l) {
  l.step.map = l.args[0];
  l.step.character = l.Number(l.args[1]);
}

// leave|arrive <map>
void ReadMap(const StepLine& l) {
  l.step.map = l.args[0];
}

// new-career|choose <text>
void ReadText(const StepLine& l) {
  if (l.rest.empty()) l.Refuse("\"" + l.word + "\" needs its text");
  l.step.words = l.rest;
}

// The hand a lesson goes to or a tourney fields alone: "stronger", or a breed's name (the hand
// holding that breed); false for any other word.
bool ReadDrilledHand(PlanStep& step, const std::string& word) {
  step.hand_breed = word == kStrongerHand ? 0 : BreedNamed(word);
  step.stronger_hand = word == kStrongerHand || step.hand_breed != 0;
  return step.stronger_hand;
}

// lesson stronger|weaker|<breed> <text>
void ReadLesson(const StepLine& l) {
  if (l.args.size() < 2 || (l.args[0] != kWeakerHand && !ReadDrilledHand(l.step, l.args[0])))
    l.Refuse("a lesson is \"lesson stronger|weaker <entry>\" or \"lesson <breed> <entry>\"");
  l.step.words = TrimBlanks(l.rest.substr(l.args[0].size()));
}

// tourney [stronger|<breed>]
void ReadTourney(const StepLine& l) {
  if (l.args.size() > 1 || (l.args.size() == 1 && !ReadDrilledHand(l.step, l.args[0])))
    l.Refuse("a tourney is \"tourney\" or \"tourney stronger\" or \"tourney <breed>\"");
}

// await <FLAG>
void ReadFlag(const StepLine& l) {
  l.step.words = l.args[0];
}

// answer yes|no
void ReadAnswer(const StepLine& l) {
  if (l.args[0] != "yes" && l.args[0] != "no") l.Refuse("answer yes or no");
  l.step.yes = l.args[0] == "yes";
}

// retry <condition> <back> <times>
void ReadRetry(const StepLine& l) {
  ReadCondition(l.step, l.args[0], l.source);
  l.step.back = l.Number(l.args[1]);
  l.step.times = l.Number(l.args[2]);
  if (l.step.back < 1) l.Refuse("a retry goes back at least one step");
}

// skip-unless <condition> <n>
void ReadSkip(const StepLine& l) {
  ReadCondition(l.step, l.args[0], l.source);
  l.step.back = l.Number(l.args[1]);
  if (l.step.back < 1) l.Refuse("a skip passes over at least one step");
}

// heal|sleep <map> <id> <entry> | <map> <x>,<y>: a character and the entry
// of its menu, or a cell (a bed) whose question is answered yes.
void ReadService(const StepLine& l) {
  // heal each <map> <id> <entry>: a healer who asks which kibbix is told
  // each hand in need in turn.
  const bool each = l.step.kind == StepKind::kHeal && !l.args.empty() && l.args[0] == "each";
  const std::size_t first = each ? 1 : 0;
  if (l.args.size() < first + 2)
    l.Refuse("\"" + l.word + "\" takes <map> <id> <entry> or <map> <x>,<y>");
  l.step.each_hand = each;
  l.step.map = l.args[first];
  const std::string& target = l.args[first + 1];
  if (target.find(',') != std::string::npos) {
    ReadCell(l.step, target, l.source);
    if (l.args.size() != first + 2) l.Refuse("a cell's service has no entry");
  } else {
    l.step.character = l.Number(target);
    const std::size_t after = l.rest.find(l.step.map) + l.step.map.size();
    l.step.words = TrimBlanks(l.rest.substr(l.rest.find(target, after) + target.size()));
    if (l.step.words.empty()) l.Refuse("a character's service names its entry");
  }
}

// train <sum> [catch] [cap <c>]
void ReadTraining(const StepLine& l) {
  const auto refuse = [&] { l.Refuse("a training is \"train <Prowess sum> [catch] [cap <c>]\""); };
  const std::vector<std::string>& args = l.args;
  if (args.empty()) refuse();
  l.step.prowess = l.Number(args[0]);
  std::size_t next = 1;
  if (next < args.size() && args[next] == "catch") {
    l.step.catching = true;
    ++next;
  }
  if (next < args.size()) {
    if (args[next] != "cap" || next + 2 != args.size()) refuse();
    l.step.cap = l.Number(args[next + 1]);
    if (l.step.cap < 1) refuse();
  }
}

// buy <item> <amount>
void ReadPurchase(const StepLine& l) {
  if (l.args.size() < 2) l.Refuse("\"buy\" takes <item> <amount>");
  l.step.amount = l.Number(l.args.back());
  l.step.words = TrimBlanks(l.rest.substr(0, l.rest.rfind(l.args.back())));
  if (l.step.amount < 1) l.Refuse("buy at least one");
}

// gate <name> [cap <n>]
void ReadGate(const StepLine& l) {
  const std::vector<std::string>& args = l.args;
  if (args.size() != 1 && !(args.size() == 3 && args[1] == "cap"))
    l.Refuse("a gate is \"gate <name>\" or \"gate <name> cap <n>\"");
  l.step.words = args[0];
  if (args.size() == 3) l.step.cap = l.Number(args[2]);
}

void ReadNothing(const StepLine&) {}

// The steps a plan knows: the word, how many words follow it (kAnyWords:
// the reader counts them), and the reader of those words.
constexpr int kAnyWords = -1;
struct StepForm {
  const char* word;
  StepKind kind;
  int words;
  void (*read)(const StepLine&);
};
constexpr StepForm kStepForms[] = {
    {"new-career", StepKind::kNewCareer, kAnyWords, ReadText},
    {"intro", StepKind::kIntro, 0, ReadNothing},
    {"walk", StepKind::kWalk, 2, ReadPlace},
    {"use", StepKind::kUse, 2, ReadPlace},
    {"talk", StepKind::kTalk, 2, ReadCharacter},
    {"choose", StepKind::kChoose, kAnyWords, ReadText},
    {"lesson", StepKind::kChoose, kAnyWords, ReadLesson},
    {"answer", StepKind::kAnswer, 1, ReadAnswer},
    {"fight", StepKind::kFight, 0, ReadNothing},
    {"leave", StepKind::kLeave, 1, ReadMap},
    {"await", StepKind::kAwait, 1, ReadFlag},
    {"gate", StepKind::kGate, kAnyWords, ReadGate},
    {"quit", StepKind::kQuit, 0, ReadNothing},
    {"arrive", StepKind::kArrive, 1, ReadMap},
    {"retry", StepKind::kRetry, 3, ReadRetry},
    {"tourney", StepKind::kTourney, kAnyWords, ReadTourney},
    {"cards", StepKind::kCards, 0, ReadNothing},
    {"heal", StepKind::kHeal, kAnyWords, ReadService},
    {"sleep", StepKind::kSleep, kAnyWords, ReadService},
    {"train", StepKind::kTrain, kAnyWords, ReadTraining},
    {"buy", StepKind::kBuy, kAnyWords, ReadPurchase},
    {"skip-unless", StepKind::kSkipUnless, 2, ReadSkip},
};

const StepForm* FormOf(const std::string& word) {
  for (const StepForm& form : kStepForms)
    if (word == form.word) return &form;
  return nullptr;
}

PlanStep ReadStep(const std::string& text, int line, const std::string& source) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  PlanStep step;
  step.line = line;
  step.written = text;
  const StepForm* form = FormOf(word);
  if (form == nullptr) Refuse(source, line, "no step \"" + word + "\"");
  step.kind = form->kind;
  std::vector<std::string> args;
  for (std::string a; in >> a;) args.push_back(a);
  if (form->words != kAnyWords && args.size() != static_cast<std::size_t>(form->words))
    Refuse(source, line, "\"" + word + "\" takes " + std::to_string(form->words) + " word(s)");
  // The rest of the line after the step word, blanks trimmed.
  const std::string rest = TrimBlanks(text.substr(text.find(word) + word.size()));
  form->read(StepLine{step, word, args, rest, source});
  return step;
}

}  // namespace

RoutePlan ParseRoutePlan(const std::string& text, const std::string& source) {
  RoutePlan plan;
  plan.source = source;
  std::istringstream in(text);
  int line = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++line;
    const std::string trimmed = TrimBlanks(raw.substr(0, raw.find('#')));
    if (trimmed.empty()) continue;
    plan.steps.push_back(ReadStep(trimmed, line, source));
  }
  if (plan.steps.empty()) Refuse(source, line, "the plan has no steps");
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    const PlanStep& step = plan.steps[i];
    if (step.kind == StepKind::kRetry && step.back > static_cast<int>(i))
      Refuse(source, step.line, "the retry goes back before the first step");
    if (step.kind == StepKind::kSkipUnless &&
        i + static_cast<std::size_t>(step.back) >= plan.steps.size())
      Refuse(source, step.line, "the skip passes over the plan's end");
  }
  return plan;
}

int StepAfterGate(const RoutePlan& plan, const std::string& gate) {
  for (std::size_t i = 0; i < plan.steps.size(); ++i)
    if (plan.steps[i].kind == StepKind::kGate && plan.steps[i].words == gate)
      return static_cast<int>(i + 1);
  throw GameError(Failure::InvalidCall, plan.source + " has no gate " + gate);
}

RoutePlan ReadRoutePlan(const std::filesystem::path& story_folder, const std::string& name) {
  const DataFolder story(story_folder);
  const std::string game_path = "gmdat\\" + name;
  if (!story.Exists(game_path))
    throw GameError(Failure::FileNotFound, "no route plan " + (story_folder / name).string());
  const std::filesystem::path file = story.Resolve(game_path);
  std::string text;
  for (const std::string& line : ReadTextLines(file)) text += line + "\n";
  return ParseRoutePlan(text, file.string());
}

}  // namespace kv
