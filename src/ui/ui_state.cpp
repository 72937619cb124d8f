#include "ui/ui_state.h"

#include "ui/builtin_pictures.h"

namespace kv {

UiState::UiState() {
  for (int font = 1; font <= kFontCount; ++font) {
    FontBMP[font - 1] = MakeFontStrip(font);
    // A strip is 91 cells of w + 1 columns and 2h + 1 rows high.
    FontCells[font] = {FontBMP[font - 1].width() / (kLastGlyphCode - kFirstGlyphCode + 1) - 1,
                       (FontBMP[font - 1].height() - 1) / 2};
  }
  BlackoutScreens = MakeCurtainMask();
}

}  // namespace kv
