/*
 * Compares damage with capacity; a part with both at 0 counts as destroyed.
 */
#include "records/body_part.h"

namespace kv {

bool IsDestroyed(const BodyPart& part) {
  return part.Damage == part.Capacity;
}

}  // namespace kv
