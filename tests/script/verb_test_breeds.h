#pragma once

namespace kv::testing {

// Breeds the verb tests lean on, by id.
inline constexpr int kHeesquee =
    4;  // stage 1; two eyes, a single covered metamorphic gland, barding
inline constexpr int kMoosquee = 5;  // no barding

}  // namespace kv::testing
