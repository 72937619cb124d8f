#pragma once

namespace kv::screen {

// The names the screens show under (UiState::ScreenName): each screen sets
// its own, and the headless run's trace, its stop report, the autoplayer
// and tests wait for them.

// Start-up and the front end.
inline constexpr const char* kLoading = "loading";
inline constexpr const char* kLogo = "logo";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kMainMenu = "main menu";
inline constexpr const char* kCareerSlots = "career slots";
inline constexpr const char* kOptions = "options";
inline constexpr const char* kCharacterCreation = "character creation";
// Followed by ", scene " and the scene's number.
inline constexpr const char* kIntroStory = "intro story";
inline constexpr const char* kSoundtrackPlayer = "soundtrack player";
inline constexpr const char* kCredits = "credits";

// The maps and what opens on them.
inline constexpr const char* kTown = "town";
inline constexpr const char* kWorld = "world";
inline constexpr const char* kGameMenu = "game menu";
inline constexpr const char* kEncounter = "encounter";
// What a map's key is opening, before the screen names itself.
inline constexpr const char* kTaskList = "task list";
inline constexpr const char* kBreeds = "breeds";
inline constexpr const char* kControls = "controls";

// The match.
inline constexpr const char* kMatch = "match";
inline constexpr const char* kPleaseWait = "please wait";
inline constexpr const char* kCommandMenu = "command menu";
inline constexpr const char* kTargetSelection = "target selection";
inline constexpr const char* kTargetPart = "target part";
inline constexpr const char* kVictory = "victory";

// The creature and item screens.
inline constexpr const char* kKibbixStatus = "kibbix status";
inline constexpr const char* kProfile = "profile";
inline constexpr const char* kInventory = "inventory";
inline constexpr const char* kBreedPage = "breed page";
inline constexpr const char* kBreedBrowser = "breed browser";
inline constexpr const char* kSkillDetails = "skill details";
inline constexpr const char* kTeachSkills = "teach skills";
inline constexpr const char* kInjuries = "injuries";
inline constexpr const char* kTasks = "tasks";
inline constexpr const char* kTaskNotes = "task notes";
inline constexpr const char* kSlotChooser = "slot chooser";
inline constexpr const char* kKennelClub = "kennel club";
inline constexpr const char* kBuyGoods = "buy goods";
inline constexpr const char* kSellGoods = "sell goods";
inline constexpr const char* kStoreItems = "store items";
inline constexpr const char* kRetrieveItems = "retrieve items";
inline constexpr const char* kDocument = "document";
inline constexpr const char* kGlossary = "glossary";

// The games.
inline constexpr const char* kTourney = "tourney";
inline constexpr const char* kHouseRules = "house rules";
inline constexpr const char* kCardTable = "card table";
inline constexpr const char* kDash = "Ruderav Edur";

}  // namespace kv::screen
