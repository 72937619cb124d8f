/*
 * Resets a paths record by overwriting it with a new one, so the member initialisers stay the only
 * list of defaults.
 */
#include "ui/graphics_paths.h"

namespace kv {

void SetDefaultGraphicsPaths(GraphicsPaths& paths) {
  paths = GraphicsPaths{};
}

}  // namespace kv
