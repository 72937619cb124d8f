#pragma once

#include <string>

#include "script/command_runner.h"

namespace kv {

// The script language's voice: signs, messages, speech, the kibbix shown
// large, pauses, sounds, the town music, transitions and documents.
void SignVerb(Game& game, const CommandCall& call);
void ShowItemSignVerb(Game& game, const CommandCall& call);
void InfoVerb(Game& game, const CommandCall& call);
void VoiceVerb(Game& game, const CommandCall& call);
void StartSignVerb(Game& game, const CommandCall& call);
void ShowKibVerb(Game& game, const CommandCall& call);
void ShowBreedVerb(Game& game, const CommandCall& call);
void PersistVerb(Game& game, const CommandCall& call);
void PauseVerb(Game& game, const CommandCall& call);
void SoundVerb(Game& game, const CommandCall& call);
void SetBgmVerb(Game& game, const CommandCall& call);
void PlayBgmVerb(Game& game, const CommandCall& call);
void FadeBgmVerb(Game& game, const CommandCall& call);
void BlackoutVerb(Game& game, const CommandCall& call);
void FlashVerb(Game& game, const CommandCall& call);
void ReadVerb(Game& game, const CommandCall& call);

// Until the document reader is built: "gmdat\str\doc\<name>.dat" shown
// 15 lines a page in message boxes, to its last page.
void ShowDocumentPages(Game& game, const std::string& name);

}  // namespace kv
