# Sourced by the tries that start from careers a test program builds
# ($build and $out set): try_start <program> <suite> has the program
# (tests/<program> in the build) write that suite's starting careers into
# $out/starts (its TEST DISABLED_WritesTheStartingCareersOfTheTries,
# disabled so that it is no case of its own in a test run) and play
# nothing, so that the try needs no test run before it.
try_start() {
  mkdir -p "$out/starts"
  KV_TRY_STARTS="$out/starts" "$build/tests/$1" \
    --gtest_also_run_disabled_tests \
    --gtest_filter="$2.DISABLED_WritesTheStartingCareersOfTheTries" > "$out/starts/$2.txt" 2>&1 ||
    { cat "$out/starts/$2.txt"; exit 1; }
}
