# kv_library(<folder> SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# One static library per source folder, named kv_<folder>. Headers are found
# from src/ ("platform/surface.h").
function(kv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(kv_${name} STATIC ${ARG_SOURCES})
  target_include_directories(kv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kv_${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
  kv_precompile_common_headers(kv_${name})
  kv_unity_build(kv_${name})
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
endfunction()

# Targets whose files compile together: no two of their files define the same
# file-local name. A target joins the list once a KV_UNITY build of it passes;
# the others keep one translation unit a file until their names are sorted out.
set(KV_UNITY_CLEAN_TARGETS
    kv_util kv_model kv_combat kv_world kv_script test_util test_model_life)

# With KV_UNITY, a clean target compiles 16 files as one translation unit: a
# cold build on a small machine parses the shared headers far fewer times.
# Off by default: ccache reuses less, and a file that forgets an include can
# hide behind its batch-mates.
function(kv_unity_build target)
  if(NOT KV_UNITY OR NOT target IN_LIST KV_UNITY_CLEAN_TARGETS)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
endfunction()

# kv_test(<name> SOURCES ... DEPS ... [LABELS ...])
# One test program per library; every TEST in it becomes a CTest case. Tests
# run with the build folder as working folder, where gmdat lives. LABELS mark
# every case of the program (ctest -L / -LE).
function(kv_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE KV_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
                                                  KV_DATA_DIR="${KV_DATA_DIR}")
  kv_precompile_common_headers(test_${name} <gtest/gtest.h>)
  kv_unity_build(test_${name})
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
