#pragma once

namespace kv::testing {

// Breeds the kibbix life tests lean on, by id.
inline constexpr int kBeastie = 1;   // stage 1; natural CONFUSE, BASH, SCRATCH, POUNCE
inline constexpr int kHeesquee = 4;  // endurance 2; two barding types
inline constexpr int kTiptoka = 88;  // stage 1 of the TIPTOKA lineage; innate BREATHE FIRE

}  // namespace kv::testing
