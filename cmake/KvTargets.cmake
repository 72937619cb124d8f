# kv_library(<folder> SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# One static library per source folder, named kv_<folder>. Headers are found
# from src/ ("platform/surface.h").
function(kv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(kv_${name} STATIC ${ARG_SOURCES})
  target_include_directories(kv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kv_${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
  kv_precompile_common_headers(kv_${name})
endfunction()

# With KV_PCH, a target parses the standard headers most files include once
# instead of once a file; tests also the test framework's. Off by default:
# ccache cannot reuse results across precompiled headers, and a header list
# that hides a missing include would only be seen without it.
function(kv_precompile_common_headers target)
  if(NOT KV_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cstdint> <filesystem>
                            <functional> <map> <memory> <optional> <set> <string>
                            <string_view> <vector> ${ARGN})
  # With the standard headers precompiled, GCC 12 at -O2 inlines differently
  # and reports some std::string concatenations as writing out of bounds, a
  # false report of that compiler. They stay warnings in a developer's build;
  # a Release build, CI's first pass among them, stops on every one.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
     AND NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${target} PRIVATE -Wno-error=array-bounds -Wno-error=stringop-overflow
                                             -Wno-error=restrict)
  endif()
endfunction()

# kv_test(<name> SOURCES ... DEPS ... [LABELS ...] [COST <n>])
# One test program per library; every TEST in it becomes a CTest case. Tests
# run with the build folder as working folder, where gmdat lives. LABELS mark
# every case of the program (ctest -L / -LE). COST ranks a long program's
# shares among the first a parallel ctest starts, as its own timings would
# once a build folder has run them (a fresh folder has none, and a long
# share started last leaves the other cores idle while it ends).
function(kv_test name)
  cmake_parse_arguments(ARG "" "COST" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE KV_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
                                                  KV_DATA_DIR="${KV_DATA_DIR}")
  kv_precompile_common_headers(test_${name} <gtest/gtest.h>)
  if(KV_TEST_SHARDS GREATER 0)
    kv_register_test_shares(test_${name} "${ARG_LABELS}" "${ARG_COST}")
    return()
  endif()
  # Labels first: the discovery splits the environment list into words.
  set(properties "")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  list(APPEND properties ENVIRONMENT "SDL_VIDEODRIVER=dummy\\;SDL_AUDIODRIVER=dummy")
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES ${properties}
                       DISCOVERY_TIMEOUT 60)
endfunction()

# Each share runs every KV_TEST_SHARDS-th TEST of the program in one process
# (the test framework's own sharding). A process's start-up, long for a large
# program and longer under the sanitizers, is then paid a few times a
# program instead of once a TEST; a failure still names its TEST in the
# output. A share runs many TESTs, so it gets a longer limit than one TEST.
function(kv_register_test_shares program labels cost)
  math(EXPR last "${KV_TEST_SHARDS} - 1")
  foreach(share RANGE ${last})
    set(case ${program}.share${share})
    add_test(NAME ${case} COMMAND ${program} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(
      ${case}
      PROPERTIES ENVIRONMENT
                 "GTEST_TOTAL_SHARDS=${KV_TEST_SHARDS};GTEST_SHARD_INDEX=${share};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
                 TIMEOUT 1800)
    if(labels)
      set_tests_properties(${case} PROPERTIES LABELS "${labels}")
    endif()
    if(cost)
      set_tests_properties(${case} PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()
