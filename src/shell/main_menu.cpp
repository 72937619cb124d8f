/*
 * Runs the title menu and the two menus below it as one loop over a small state machine. Each step
 * fills the shared menu texts, waits in ShowTitleMenu and acts on the entry number it gets back,
 * either changing which menu comes next or carrying out the choice. A career is chosen by writing
 * its slot to CurrentSlot and played through RunWorldLoop; afterwards the slot goes back to 0 and
 * the title is set up afresh. The loop ends when the main menu gets 0 back, while Quit leaves by
 * exception.
 */
#include "shell/main_menu.h"

#include <cstdlib>
#include <string>

#include "model/files/careers.h"
#include "model/files/careers_file.h"
#include "model/files/loaded_career_mending.h"
#include "model/files/media_paths.h"
#include "platform/display_mode.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "shell/character_creation.h"
#include "shell/credits.h"
#include "shell/front_end.h"
#include "shell/intro_story.h"
#include "shell/music_cues.h"
#include "shell/soundtrack_player.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sign_panel.h"
#include "ui/sound.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"
#include "world/autosave.h"
#include "world/town_maps.h"
#include "world/world_loop.h"

namespace kv {

namespace {

// CareersStep writes this entry right after the slots, so it must stay one above kCareerSlotCount.
constexpr int kBackEntry = 5;  // of the career-slot menu

enum class MenuShown { kMain, kCareers, kExtras, kLeft };

// The name alone marks a slot as free: a named career with no play time yet still counts as taken.
bool IsFreeSlot(const ViduzirRecord& breeder) {
  return breeder.Name == kFreeSlotName;
}

void StartMenuMusic(Game& game) {
  PlayMusic(game, media::ThemePath(2), MusicRepeat::kLoop);
}

class MainMenu {
 public:
  MainMenu(Game& game, FrontEnd& front) : game_(game), front_(front), p_(game.platform) {}

  void Run() {
    Enter();
    for (;;) {
      switch (shown_) {
        case MenuShown::kMain:
          MainMenuStep();
          break;
        case MenuShown::kCareers:
          CareersStep();
          break;
        case MenuShown::kExtras:
          ExtrasStep();
          break;
        case MenuShown::kLeft:
          return;
      }
    }
  }

 private:
  // At the start, and again whenever play has ended.
  void Enter() {
    LoadGraphic(p_.Screens, game_.data, media::kTitlePicture);
    StartMenuMusic(game_);
    FillScreen(p_, 0, {.wait_seconds = 0.04f});
    PlayGrowl(game_);
    highlight_ = 1;
    shown_ = MenuShown::kMain;
  }

  void MainMenuStep() {
    game_.ui.ScreenName = screen::kMainMenu;
    auto& text = game_.ui.Menu.MenuText;
    text[1] = "Career";
    text[2] = "Options";
    text[3] = "Quit";
    // A result of 0 means the menu was left without a choice. Here it ends Run; in the two lower
    // menus it leads back to this one.
    switch (ShowTitleMenu(game_, 3, highlight_)) {
      case 0:
        FillScreen(p_, 0, {.wait_seconds = 0.04f});
        shown_ = MenuShown::kLeft;
        break;
      case 1:
        highlight_ = 1;
        shown_ = MenuShown::kCareers;
        break;
      case 2:
        highlight_ = 1;
        shown_ = MenuShown::kExtras;
        break;
      // No break is needed, as Quit throws.
      case 3:
        Quit();
    }
  }

  void CareersStep() {
    game_.ui.ScreenName = screen::kCareerSlots;
    auto& text = game_.ui.Menu.MenuText;
    auto& help = game_.ui.Menu.MenuHelp;
    for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
      const ViduzirRecord& breeder = game_.model.Careers[slot];
      text[slot] = breeder.Name;
      // Goes by play time and not by the name, so a career created but played for less than 1
      // still shows the new-career help.
      help[slot] = breeder.PlayTime < 1
                       ? std::string(kNewCareerHelp)
                       : DurationText(breeder.PlayTime, DurationUnit::Hour, DurationUnit::Hour);
    }
    text[kBackEntry] = "Back";
    help[kBackEntry] = "";
    // The sign carries the wish to delete: 3 opens slot 3, -3 asks to delete it, and 0 or 5 goes
    // back.
    const int result =
        ShowTitleMenu(game_, kBackEntry, highlight_, {.allow_delete = true, .show_help = true});
    // Keeps the highlight on the chosen slot for either sign (-2 gives 2), so the menu comes back
    // where the player was.
    highlight_ = std::abs(result);
    if (result == 0 || result == kBackEntry) {
      highlight_ = 1;
      shown_ = MenuShown::kMain;
    } else if (result < 0) {
      DeleteCareer(-result);
    } else {
      // Set before the branch, since both ways lead to play in this slot.
      game_.model.CurrentSlot = static_cast<std::int16_t>(result);
      if (IsFreeSlot(game_.model.Careers[result]))
        NewCareer(result);
      else
        ContinueCareer();
    }
  }

  // The slot is overwritten only after a yes, and play starts only if the record that comes back
  // is not a free one. Both early returns leave shown_ alone, so the loop shows the career slots
  // again.
  void NewCareer(int slot) {
    if (AskQuestion(game_, [&] { game_.seams.run_script_command(game_, kNewCareerSign, 1, 1); }) !=
        kYes)
      return;
    game_.model.Careers[slot] = CreateCharacter(game_, ScreenAfterCreation::kAsDrawn);
    ForgetMendedValues(game_.model, slot);  // they told of the career made over
    if (IsFreeSlot(game_.model.Careers[slot])) return;
    ShowMouseCursor(p_, false);
    ScreenTransition(game_, 0);
    PlaySound(game_, media::kHowlSound);
    FadeOutMusic(game_);
    // The intro story counts as play time.
    game_.session.SessionClock = PerformanceCounter(p_);
    PlayIntroStory(game_, front_);
    PrepareStartingTown();
    Play();
  }

  // The new career and its town, as its saved town copy, are saved in one
  // commit: a career on file always has its town.
  void PrepareStartingTown() {
    const std::string town = BreederInPlay(game_.model).MapName;
    LoadTownMap(game_, town);
    SaveProgress(game_);
  }

  void ContinueCareer() {
    ScreenTransition(game_, 0);
    FadeOutMusic(game_);
    game_.session.SessionClock = PerformanceCounter(p_);
    Play();
  }

  // Blocks until play has ended. An exception out of the world loop skips the two lines after it,
  // so they do not clear the slot before the program driver saves on a closed window.
  void Play() {
    RunWorldLoop(game_);
    game_.model.CurrentSlot = 0;
    Enter();
  }

  // The question takes the name from the record, so it has to be asked before ClearCareerSlot. Any
  // answer but yes leaves the slot as it is.
  void DeleteCareer(int slot) {
    DrawSignPanel(game_,
                  "Are you sure you want to delete all saved data for " +
                      game_.model.Careers[slot].Name + "?",
                  kSignAlongTheBottom, {.bold = true});
    if (AskYesNo(game_, kYesNoRow) == kYes) {
      ClearCareerSlot(game_.model, game_.data, slot);
      ShowMessage(game_, "Player " + NumberText(slot) + " Deleted!");
      PlayWidgetSound(game_, ui_sound::kSplut);
    } else {
      PlayWidgetSound(game_, ui_sound::kMove);
    }
    highlight_ = slot;
  }

  void ExtrasStep() {
    game_.ui.ScreenName = screen::kOptions;
    auto& text = game_.ui.Menu.MenuText;
    text[1] = "Credits";
    text[2] = "Soundtrack";
    // Built anew on each pass, so a changed setting shows as soon as the menu comes back.
    text[3] =
        std::string("Updates (") + (game_.model.GameConfig.AutoUpdateCheck ? "On" : "Off") + ")";
    text[4] = "Back";
    switch (ShowTitleMenu(game_, 4, highlight_)) {
      case 0:
        PlayWidgetSound(game_, ui_sound::kBack);
        [[fallthrough]];
      case 4:
        highlight_ = 3;
        shown_ = MenuShown::kMain;
        break;
      case 1:
        ScreenTransition(game_, 0);
        FadeOutMusic(game_);
        ShowCredits(game_);
        // Sets up the title again in the same order as Enter, but shown_ stays on the options
        // menu.
        LoadGraphic(p_.Screens, game_.data, media::kTitlePicture);
        StartMenuMusic(game_);
        FillScreen(p_, 0, {.wait_seconds = 0.04f});
        PlayGrowl(game_);
        highlight_ = 1;
        break;
      case 2:
        FadeOutMusic(game_);
        ShowSoundtrackPlayer(game_);
        StartMenuMusic(game_);
        highlight_ = 2;
        break;
      case 3:
        DrawSignPanel(game_, "Automatically check for updates on game start?",
                      kQuestionAboveTheBottom);
        // Anything but yes turns the check off. This changes the model only; Quit hands the model
        // to SaveCareers.
        game_.model.GameConfig.AutoUpdateCheck = ToTruth(AskYesNo(game_, kYesNoRow) == kYes);
        highlight_ = 3;
        break;
    }
  }

  // The order matters: the transition and the fade still need the devices, and the careers are
  // written before the display is touched, so a failure there cannot keep them from being saved.
  // The devices are shut down here because ProgramExit passes by the shutdown at the end of main.
  [[noreturn]] void Quit() {
    ScreenTransition(game_, 0);
    FadeOutMusic(game_);
    SaveCareers(game_.model, game_.data);
    SetDisplayMode(p_, p_.DesktopWidth, p_.DesktopHeight);
    ShutdownDirectX(p_);
    HideMainWindow(p_);
    ShowMouseCursor(p_, true);
    throw ProgramExit{0};
  }

  Game& game_;
  FrontEnd& front_;
  Platform& p_;
  MenuShown shown_ = MenuShown::kMain;
  int highlight_ = 1;  // shared by the three menus
};

}  // namespace

void ShowMainMenu(Game& game, FrontEnd& front) {
  MainMenu(game, front).Run();
}

}  // namespace kv
