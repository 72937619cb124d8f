#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

struct Game;
struct FrontEnd;

// The scene number of a heading line "[n]": the number at the start of the
// text after the "[" (surrounding spaces ignored), rounded half to even; 0
// when there is none.
int SceneNumberOf(std::string_view heading);

// Where Edward's speech box stands in a scene, over a page of the intro
// picture: none for the narration (scene 1) and scenes without speech.
struct IntroSpeechBox {
  int page = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool speaking_pieces = false;  // his eyes and mouth move while he speaks
};
std::optional<IntroSpeechBox> IntroSpeechBoxOf(int scene);

// Whether a line of the scene, its placeholders expanded, fits its box
// without growing it over the picture (the narration: its box).
bool IntroLineFits(Game& game, int scene, const std::string& expanded);

// The story of gmdat\str\Ed.dat that opens a new career: a typed narration
// in scene 1, then Edward's speech boxes over the pictures of
// gmdat\pxl\scr\intro.dat, with the music of each scene. It ends at the
// heading [14], or where the file ends before it, with the music faded out,
// the title picture back in Screens and LastKey 0.
void PlayIntroStory(Game& game, FrontEnd& front);

}  // namespace kv
