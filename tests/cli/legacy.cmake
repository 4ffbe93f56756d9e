# The legacy variant end to end: --legacy on a fresh data folder solves Level_01 through the
# legacy start scene, the stored record is shared with the current variant, a broken rule in
# Level_02 (opened with --scene) is undone, a hint is bought, broken scene files are refused with
# file, object path and field, the legacy level list shows the shared records and opens the
# chosen level's scene, after an interstitial when the pacing allows one and an advert is ready,
# a rewarded advert pays the keys that buy the demo, and without adverts the no-advert notice shows.
# Included by tests/CMakeLists.txt; run as a script (-P) by the tests it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    set(run -DTESSALY=$<TARGET_FILE:tessaly> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/legacy-test
            -DCONTENT=${CMAKE_SOURCE_DIR}/content -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts
            -DBROKEN=${CMAKE_CURRENT_LIST_DIR}/broken_scenes -P ${CMAKE_CURRENT_LIST_FILE})
    foreach(mode solve fail broken hint list rewarded noads)
      add_test(NAME tessaly.legacy.${mode} COMMAND ${CMAKE_COMMAND} -DMODE=${mode} ${run})
      set_tests_properties(tessaly.legacy.${mode} PROPERTIES TIMEOUT 480)
    endforeach()
    # The level list's interstitial, script:advert fill.
    foreach(case fill:fill nofill:nofill fail-show:fail-show early:fill)
      string(REPLACE ":" ";" parts "${case}")
      list(GET parts 0 name)
      list(GET parts 1 fill)
      add_test(NAME tessaly.legacy.list_ad_${name}
               COMMAND ${CMAKE_COMMAND} -DMODE=list_ad -DCASE=${name} -DFILL=${fill} ${run})
      set_tests_properties(tessaly.legacy.list_ad_${name} PROPERTIES TIMEOUT 480)
    endforeach()
  endif()
  return()
endif()

set(work ${WORK}/${MODE}${CASE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(common --headless --fixed-dt 0.02 --window 540x960)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/CliSession.cmake)

# Runs a script on the data folder `data` with the extra ARGS.
function(play script data)
  cmake_parse_arguments(PARSE_ARGV 2 opt "" "" "ARGS")
  cli_play(${script} ARGS --content ${CONTENT} ${opt_ARGS} --data-dir ${data})
endfunction()

# Opens level `id` in the store of `data` (which an earlier run made).
function(open_level data id)
  cli_sql(${data} "INSERT OR REPLACE INTO prefs VALUES ('LevelData_${id}', '{\"id\":${id},\"moveNum\":0,\"status\":1,\"boughtHint\":false,\"boughtDemo\":false}');" ignored)
endfunction()

if(MODE STREQUAL "solve")
  play(legacy_solve_level1.txt ${work}/data ARGS --legacy)
  cli_stored(${work}/data LevelData_1 level1)
  if(NOT level1 STREQUAL [[{"id":1,"moveNum":7,"status":2,"boughtHint":false,"boughtDemo":false}]])
    message(FATAL_ERROR "LevelData_1 after the legacy win: ${level1}")
  endif()
  play(legacy_then_current.txt ${work}/data ARGS --skip-min-loading)
elseif(MODE STREQUAL "list")
  play(legacy_solve_level1.txt ${work}/data ARGS --legacy)
  open_level(${work}/data 10)
  play(legacy_level_list.txt ${work}/data ARGS --legacy)
  cli_stored(${work}/data userData_1 user)
  if(NOT user MATCHES [=["levelId":10[,}]]=])
    message(FATAL_ERROR "the current level after choosing level 10: ${user}")
  endif()
elseif(MODE STREQUAL "list_ad")
  play(quit.txt ${work}/data ARGS --legacy)
  open_level(${work}/data 2)
  play(legacy_list_ad_${CASE}.txt ${work}/data ARGS --legacy --ads ${FILL})
elseif(MODE STREQUAL "rewarded")
  play(legacy_rewarded_demo.txt ${work}/data ARGS --legacy --ads fill)
  cli_stored(${work}/data LevelData_1 level1)
  if(NOT level1 MATCHES [["boughtDemo":true]])
    message(FATAL_ERROR "LevelData_1 after the rewarded advert: ${level1}")
  endif()
elseif(MODE STREQUAL "noads")
  play(legacy_no_ads.txt ${work}/data ARGS --legacy --ads nofill)
elseif(MODE STREQUAL "hint")
  play(legacy_buy_hint.txt ${work}/data ARGS --legacy)
  cli_stored(${work}/data LevelData_1 level1)
  if(NOT level1 MATCHES [["boughtHint":true]])
    message(FATAL_ERROR "LevelData_1 after buying the hint: ${level1}")
  endif()
  # A level scene opened directly loads the records first rather than saving defaults over them.
  play(legacy_direct_scene.txt ${work}/data ARGS --scene Level_03)
  cli_stored(${work}/data userData_1 user)
  if(NOT user MATCHES [["keys":2,]])
    message(FATAL_ERROR "the player's record after --scene Level_03: ${user}")
  endif()
  cli_stored(${work}/data LevelData_1 level1)
  if(NOT level1 MATCHES [["boughtHint":true]])
    message(FATAL_ERROR "LevelData_1 after --scene Level_03: ${level1}")
  endif()
elseif(MODE STREQUAL "fail")
  play(legacy_break_rule.txt ${work}/data ARGS --scene Level_02)
elseif(MODE STREQUAL "broken")
  # Each broken scene file replaces Level_01 in a copy of the content; the game refuses to start
  # (exit 2) and names the file, the object path and the field.
  file(GLOB cases ${BROKEN}/*.json)
  foreach(case IN LISTS cases)
    get_filename_component(name ${case} NAME_WE)
    set(content ${work}/${name}/content)
    file(COPY ${CONTENT}/ DESTINATION ${content})
    file(COPY_FILE ${case} ${content}/scenes/Level_01.json)
    file(STRINGS ${BROKEN}/expected.txt lines REGEX "^${name}\\|")
    list(GET lines 0 line)
    string(REPLACE "${name}|" "" expect "${line}")
    execute_process(COMMAND ${TESSALY} ${common} --content ${content} --frames 1
                            --data-dir ${work}/${name}/data
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
    if(NOT rc EQUAL 2)
      message(FATAL_ERROR "${name}: expected exit 2, got ${rc}:\n${out}\n${err}")
    endif()
    string(FIND "${err}" "${expect}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: expected\n  ${expect}\nin\n  ${err}")
    endif()
  endforeach()
endif()
