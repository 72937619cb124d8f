# Which libraries a target may reach through its links, checked by CTest
# (LinkRules.*) so the layering holds as the tree grows.
#
# A rule: kv_link_rule(<name> FORBID <regex> [EXCEPT <targets...>] [IN <targets...>]
#                      [LOADED_BY <programs...>])
#   FORBID    what must not appear in a link closure (a target name, or a
#             system library by name: the regex is matched against each entry)
#   EXCEPT    the targets allowed to reach it (the rule covers every other one)
#   IN        or: the only targets the rule covers
#   LOADED_BY programs whose shared libraries, as ldd lists them, must not
#             match either (what the loader really maps, not only CMake's view)
# Add a rule here; nothing else needs to change.
function(kv_link_rules_define)
  # Only the SDL platform target links SDL, and the programs and tests built
  # on it. fontgen is a build tool that draws the fonts with SDL_ttf.
  kv_link_rule(SdlOnlyInThePlatformSdlTarget
    FORBID "SDL2"
    EXCEPT kv_platform_sdl kibbix-viduzir test_platform_sdl platform_idle_bench fontgen
    LOADED_BY test_model test_world test_ui test_shell kibbix-inspect)
  # The music's synthesizer is the SDL platform's alone, as SDL is.
  kv_link_rule(FluidSynthOnlyInThePlatformSdlTarget
    FORBID "(FLUIDSYNTH|fluidsynth)"
    EXCEPT kv_platform_sdl kibbix-viduzir test_platform_sdl platform_idle_bench
    LOADED_BY test_model test_world test_ui test_shell kibbix-inspect)
  # The rules of a fight stay pure: the engine reaches only the model, the
  # breeds, the records and util, never a window, sound, picture, screen,
  # script or world code, nor a library above it.
  kv_link_rule(CombatReachesOnlyTheLayersBelow
    FORBID "^(kv_(platform|ui|world|script|match|screens|games|shell|data|combat)|SDL2|PNG)"
    IN kv_combat)
  # The match stands on the engine and the widgets alone: it links neither
  # the script interpreter nor the world, nor anything above. The script
  # verbs, the world and the tourney start a match through Game::seams, and
  # the match opens the screens it needs the same way; the shell links it.
  kv_link_rule(MatchReachesNothingAbove
    FORBID "^kv_(script|world|screens|games|shell)$"
    IN kv_match)
  # The card game's rules core stays as pure: the simulation and its tools
  # link only it, never a window, sound or screen.
  kv_link_rule(CardRulesReachOnlyTheModelAndBelow
    FORBID "^(kv_(platform|ui|world|combat|script|match|screens|games|shell|data)|SDL2|PNG)"
    IN kv_card_rules)
  # The mini-games may use the layers below them but never the shell above.
  kv_link_rule(GamesReachNothingAbove
    FORBID "^(kv_(shell|match|screens)|SDL2)"
    IN kv_games kv_card_rules)
  # The creature screens stand below the games and the shell; the match
  # reaches them only through Game::seams, never by a link.
  kv_link_rule(ScreensReachNoGamesNorShell
    FORBID "^kv_(games|shell)$"
    IN kv_screens)
endfunction()

function(kv_link_rule name)
  cmake_parse_arguments(ARG "" "FORBID" "EXCEPT;IN;LOADED_BY" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KV_LINK_RULES "${name}")
  set_property(GLOBAL PROPERTY KV_LINK_RULE_${name}_FORBID "${ARG_FORBID}")
  set_property(GLOBAL PROPERTY KV_LINK_RULE_${name}_EXCEPT "${ARG_EXCEPT}")
  set_property(GLOBAL PROPERTY KV_LINK_RULE_${name}_IN "${ARG_IN}")
  # A rule for named targets covers nothing while none of them exists yet.
  if(DEFINED ARG_IN OR "IN" IN_LIST ARG_KEYWORDS_MISSING_VALUES)
    set_property(GLOBAL PROPERTY KV_LINK_RULE_${name}_SCOPE "named")
  else()
    set_property(GLOBAL PROPERTY KV_LINK_RULE_${name}_SCOPE "all")
  endif()
  set_property(GLOBAL PROPERTY KV_LINK_RULE_${name}_LOADED_BY "${ARG_LOADED_BY}")
endfunction()

# Every target defined in the folder and below it.
function(kv_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    kv_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Everything the target links, directly or through the libraries it links.
function(kv_link_closure target out)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    set(links "")
    if(TARGET ${current})
      get_target_property(type ${current} TYPE)
      get_target_property(imported ${current} IMPORTED)
      if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT imported)
        get_target_property(direct ${current} LINK_LIBRARIES)
        if(direct)
          list(APPEND links ${direct})
        endif()
      endif()
      get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND links ${interface})
      endif()
    endif()
    foreach(link ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^\\$<" OR link STREQUAL "")
        continue()
      endif()
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Writes every target's closure and the rules to a file the check reads, and
# adds one CTest case per rule.
function(kv_add_link_rule_tests)
  kv_link_rules_define()
  kv_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(file ${CMAKE_BINARY_DIR}/link_closures.cmake)
  set(text "# Written at configure time by cmake/KvLinkRules.cmake.\n")
  string(APPEND text "set(KV_TARGETS \"${targets}\")\n")
  foreach(target ${targets})
    kv_link_closure(${target} closure)
    string(APPEND text "set(KV_CLOSURE_${target} \"${closure}\")\n")
  endforeach()
  get_property(rules GLOBAL PROPERTY KV_LINK_RULES)
  foreach(rule ${rules})
    foreach(part IN ITEMS FORBID EXCEPT IN SCOPE)
      get_property(value GLOBAL PROPERTY KV_LINK_RULE_${rule}_${part})
      string(APPEND text "set(KV_RULE_${rule}_${part} \"${value}\")\n")
    endforeach()
  endforeach()
  file(WRITE ${file} "${text}")
  foreach(rule ${rules})
    get_property(loaded_by GLOBAL PROPERTY KV_LINK_RULE_${rule}_LOADED_BY)
    set(programs "")
    foreach(program ${loaded_by})
      if(TARGET ${program})
        list(APPEND programs "$<TARGET_FILE:${program}>")
      endif()
    endforeach()
    list(JOIN programs "|" programs)
    add_test(NAME LinkRules.${rule}
             COMMAND ${CMAKE_COMMAND} -DCLOSURES=${file} -DRULE=${rule} "-DPROGRAMS=${programs}"
                     -P ${PROJECT_SOURCE_DIR}/cmake/check_link_rule.cmake)
  endforeach()
endfunction()
