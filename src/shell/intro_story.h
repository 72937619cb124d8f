#pragma once

#include <string_view>

namespace kv {

struct Game;
struct FrontEnd;

// The scene number of a heading line "[n]": the number at the start of the
// text after the "[" (surrounding spaces ignored), rounded half to even; 0
// when there is none.
int SceneNumberOf(std::string_view heading);

// The story of gmdat\str\Ed.dat that opens a new career: a typed narration
// in scene 1, then Edward's speech boxes over the pictures of
// gmdat\pxl\scr\intro.dat, with the music of each scene. It ends at the
// heading [14], or where the file ends before it, with the music faded out,
// the title picture back in Screens and LastKey 0.
void PlayIntroStory(Game& game, FrontEnd& front);

}  // namespace kv
