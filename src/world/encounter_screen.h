#pragma once

#include <string_view>

namespace kv {

struct Game;
struct EncounterContext;

// The backdrop's window on the encounter page: 320 x 169 at (160, 20).
inline constexpr int kBackdropLeft = 160;
inline constexpr int kBackdropTop = 20;
inline constexpr int kBackdropWidth = 320;
inline constexpr int kBackdropHeight = 169;
// Where the wild kibbix stands, before an animation moves it.
inline constexpr int kWildKibbixX = 235;
inline constexpr int kEncounterPage = 6;
inline constexpr float kAnimationFrameTime = 0.03f;

// Copies the backdrop's window from BackingPic to the back buffer.
void DrawBackdropWindow(Game& game);
// The wild kibbix at (235 + offset, 20), mirrored by the encounter's mirror flag.
void DrawWildKibbix(const EncounterContext& encounter, int offset);
// The encounter page, the backdrop, the wild kibbix moved by offset, its Prowess plate (noted
// in the transcript as "PLATE Prowess <n>").
void EncounterScene(const EncounterContext& encounter, int offset = 0);
// "Prowess <p>" on a little plate centred on x = centre, at y 182.
void ProwessPlate(Game& game, int prowess, int centre);
// The box under the scene that the encounter's texts stand in.
void DrawEncounterMessageBox(Game& game);
// The text, centred line by line in a grey panel inside the message box.
void EncounterPanel(Game& game, std::string_view text, bool bold);
// The panel, then a wait for Enter, Space or a click.
void EncounterPanelAndWait(Game& game, std::string_view text, bool bold);
// The wild kibbix lunges at the breeder: 12 frames, with its sounds.
void LungeAnimation(const EncounterContext& encounter);
// The wild kibbix's lunge offset in frame 1..18 (it comes back after frame 8).
int LungeOffsetAfter(int frame, int offset);
// Fades the encounter out and its music with it, as the breeder leaves.
void CloseEncounterScreen(Game& game);
// The row of the yes/no question under an encounter with a fellow breeder or
// a wild kibbix (its short messages stand on the usual kMessageRow).
inline constexpr int kEncounterYesNoRow = 437;

}  // namespace kv
