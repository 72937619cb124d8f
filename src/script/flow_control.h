#pragma once

#include "script/file_runner.h"

namespace kv {

// The file verbs that decide which lines of a file run: skips, the player's
// choices, the tests of the breeder's state and the rolls, and the verbs
// that end a file or a career. Each reads the call's argument text.

FileFlow SkipVerb(Game& game, ScriptFileCall& call);
FileFlow DecideVerb(Game& game, ScriptFileCall& call);
FileFlow ChooseVerb(Game& game, ScriptFileCall& call);
// IF, IFNOT, IFHAS, IFNOTHAS.
FileFlow FlagOrItemTest(Game& game, ScriptFileCall& call);
FileFlow HasItemsTest(Game& game, ScriptFileCall& call);
FileFlow HasKibbixTest(Game& game, ScriptFileCall& call);
// IFHASHORSE, IFHASSHIP, IFONSHIP, IFSPOTTEDENCOUNTER, IFMALE, IFFEMALE.
FileFlow TwoWayTest(Game& game, ScriptFileCall& call);
FileFlow EnvironmentTest(Game& game, ScriptFileCall& call);
FileFlow MapTest(Game& game, ScriptFileCall& call);
FileFlow ChanceTest(Game& game, ScriptFileCall& call);
// BRAVADO, TRACKING, TAMING, SEAFARING, FIRSTAID, FISHING, CATCHING.
FileFlow SkillRoll(Game& game, ScriptFileCall& call);
FileFlow RenownTest(Game& game, ScriptFileCall& call);
FileFlow LuckVerb(Game& game, ScriptFileCall& call);
FileFlow FailVerb(Game& game, ScriptFileCall& call);
FileFlow KnownBreedTest(Game& game, ScriptFileCall& call);
// IFHASCASH and @IFHASCASH.
FileFlow CashTest(Game& game, ScriptFileCall& call);
FileFlow ExitVerb(Game& game, ScriptFileCall& call);

}  // namespace kv
