// Claw slashes: n red lines centred on x 255, raking down to the left from
// y 85 or ("REV") up to the right from y 185; "LEFT" slants them the other
// way.
#include <string_view>

#include "match/move_effects_parts.h"
#include "ui/draw_kit.h"

namespace kv {
namespace {

constexpr Colour kClawRed = Rgb(239, 0, 0);

struct ClawSlashes {
  int count = 0;
  bool reversed = false;
  bool left = false;
};

bool ParseClawName(std::string_view name, ClawSlashes& claw) {
  if (name.size() < 5 || name[0] < '1' || name[0] > '9') return false;
  claw.count = name[0] - '0';
  std::string_view rest = name.substr(1);
  if (!rest.starts_with("CLAW")) return false;
  rest.remove_prefix(4);
  claw.reversed = rest.starts_with("REV");
  if (claw.reversed) rest.remove_prefix(3);
  claw.left = rest == "LEFT";
  return rest.empty() || claw.left;
}

void Slash(Surface& gfx, int x1, int y1, int x2, int y2) {
  DrawLine(gfx, x1, y1, x2, y2, kClawRed);
  DrawLine(gfx, x1 + 1, y1, x2 + 1, y2, kClawRed);
}

}  // namespace

bool DrawClaws(Surface& gfx, std::string_view upper_name, int frame) {
  ClawSlashes claw;
  if (!ParseClawName(upper_name, claw)) return false;
  const int f = frame > 3 ? 10 : frame;
  const int s = (f + 4) / 5;  // 0 a dot, 1 a short slash, 2 the full one
  const int n = claw.count;
  const int spacing = n <= 3 ? 20 : 20 - 2 * (n - 3);
  for (int i = 1; i <= n; ++i) {
    const int x = 255 - (n + 1) * spacing / 2 + i * spacing;
    if (!claw.reversed && !claw.left) Slash(gfx, x, 85, x - 10 * s, 85 + 50 * s);
    if (!claw.reversed && claw.left) Slash(gfx, x - 40, 85, x - 40 + 10 * s, 85 + 50 * s);
    if (claw.reversed && !claw.left) Slash(gfx, x - 20, 185, x - 20 + 10 * s, 185 - 50 * s);
    if (claw.reversed && claw.left) Slash(gfx, x, 185, x - 10 * s, 185 - 50 * s);
  }
  return true;
}

}  // namespace kv
