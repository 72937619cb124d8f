#include "route_plan.h"

#include <sstream>

#include "util/data_path.h"
#include "util/game_error.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

struct StepWord {
  const char* word;
  StepKind kind;
};
constexpr StepWord kStepWords[] = {
    {"new-career", StepKind::kNewCareer},
    {"intro", StepKind::kIntro},
    {"walk", StepKind::kWalk},
    {"use", StepKind::kUse},
    {"talk", StepKind::kTalk},
    {"choose", StepKind::kChoose},
    {"answer", StepKind::kAnswer},
    {"fight", StepKind::kFight},
    {"leave", StepKind::kLeave},
    {"await", StepKind::kAwait},
    {"gate", StepKind::kGate},
    {"quit", StepKind::kQuit},
    {"arrive", StepKind::kArrive},
    {"retry", StepKind::kRetry},
    {"tourney", StepKind::kTourney},
    {"cards", StepKind::kCards},
    {"heal", StepKind::kHeal},
    {"sleep", StepKind::kSleep},
    {"train", StepKind::kTrain},
    {"buy", StepKind::kBuy},
    {"skip-unless", StepKind::kSkipUnless},
};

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

[[noreturn]] void Refuse(const std::string& source, int line, const std::string& why) {
  throw GameError(Failure::BadFileFormat, source + ":" + std::to_string(line) + ": " + why);
}

int WholeNumber(const std::string& word, const std::string& source, int line) {
  if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos)
    Refuse(source, line, "\"" + word + "\" is not a whole number");
  return std::stoi(word);
}

// A retry's or a skip's condition: a flag, PROWESS>=<sum>, PROWESS<<sum>, COINS>=<n>,
// FIELD>=<value>@<cap> or HANDS<=<n>.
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

// train <sum> [catch] [cap <c>]
void ReadTraining(PlanStep& step, const std::vector<std::string>& args, const std::string& source) {
  const auto refuse = [&] {
    Refuse(source, step.line, "a training is \"train <Prowess sum> [catch] [cap <c>]\"");
  };
  if (args.empty()) refuse();
  step.prowess = WholeNumber(args[0], source, step.line);
  std::size_t next = 1;
  if (next < args.size() && args[next] == "catch") {
    step.catching = true;
    ++next;
  }
  if (next < args.size()) {
    if (args[next] != "cap" || next + 2 != args.size()) refuse();
    step.cap = WholeNumber(args[next + 1], source, step.line);
    if (step.cap < 1) refuse();
  }
}

PlanStep ReadStep(const std::string& text, int line, const std::string& source) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  PlanStep step;
  step.line = line;
  step.written = text;
  bool known = false;
  for (const StepWord& w : kStepWords)
    if (word == w.word) {
      step.kind = w.kind;
      known = true;
    }
  if (!known) Refuse(source, line, "no step \"" + word + "\"");
  std::vector<std::string> args;
  for (std::string a; in >> a;) args.push_back(a);
  const auto need = [&](std::size_t n) {
    if (args.size() != n)
      Refuse(source, line, "\"" + word + "\" takes " + std::to_string(n) + " word(s)");
  };
  // The rest of the line after the step word, blanks trimmed.
  const std::string rest = TrimBlanks(text.substr(text.find(word) + word.size()));
  switch (step.kind) {
    case StepKind::kWalk:
    case StepKind::kUse:
      need(2);
      step.map = args[0];
      ReadCell(step, args[1], source);
      break;
    case StepKind::kTalk:
      need(2);
      step.map = args[0];
      step.character = WholeNumber(args[1], source, line);
      break;
    case StepKind::kLeave:
    case StepKind::kArrive:
      need(1);
      step.map = args[0];
      break;
    case StepKind::kNewCareer:
    case StepKind::kChoose:
      if (rest.empty()) Refuse(source, line, "\"" + word + "\" needs its text");
      step.words = rest;
      break;
    case StepKind::kAwait:
      need(1);
      step.words = args[0];
      break;
    case StepKind::kAnswer:
      need(1);
      if (args[0] != "yes" && args[0] != "no") Refuse(source, line, "answer yes or no");
      step.yes = args[0] == "yes";
      break;
    case StepKind::kRetry:
      need(3);
      ReadCondition(step, args[0], source);
      step.back = WholeNumber(args[1], source, line);
      step.times = WholeNumber(args[2], source, line);
      if (step.back < 1) Refuse(source, line, "a retry goes back at least one step");
      break;
    case StepKind::kSkipUnless:
      need(2);
      ReadCondition(step, args[0], source);
      step.back = WholeNumber(args[1], source, line);
      if (step.back < 1) Refuse(source, line, "a skip passes over at least one step");
      break;
    case StepKind::kHeal:
    case StepKind::kSleep:
      // A character and the entry of its menu, or a cell (a bed) whose
      // question is answered yes.
      if (args.size() < 2)
        Refuse(source, line, "\"" + word + "\" takes <map> <id> <entry> or <map> <x>,<y>");
      step.map = args[0];
      if (args[1].find(',') != std::string::npos) {
        ReadCell(step, args[1], source);
        if (args.size() != 2) Refuse(source, line, "a cell's service has no entry");
      } else {
        step.character = WholeNumber(args[1], source, line);
        step.words = TrimBlanks(rest.substr(rest.find(args[1]) + args[1].size()));
        if (step.words.empty()) Refuse(source, line, "a character's service names its entry");
      }
      break;
    case StepKind::kTrain:
      ReadTraining(step, args, source);
      break;
    case StepKind::kBuy:
      if (args.size() < 2) Refuse(source, line, "\"buy\" takes <item> <amount>");
      step.amount = WholeNumber(args.back(), source, line);
      step.words = TrimBlanks(rest.substr(0, rest.rfind(args.back())));
      if (step.amount < 1) Refuse(source, line, "buy at least one");
      break;
    case StepKind::kGate:
      if (args.size() != 1 && !(args.size() == 3 && args[1] == "cap"))
        Refuse(source, line, "a gate is \"gate <name>\" or \"gate <name> cap <n>\"");
      step.words = args[0];
      if (args.size() == 3) step.cap = WholeNumber(args[2], source, line);
      break;
    case StepKind::kIntro:
    case StepKind::kFight:
    case StepKind::kTourney:
    case StepKind::kCards:
    case StepKind::kQuit:
      need(0);
      break;
  }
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
