# House adverts, analytics and the review card end to end, headless: the success popup's
# rewarded advert watched to the end and closed early, an interstitial between levels, the skip
# popup's advert offer turning into the skip button, the no-advert look and notice without fills,
# shows that fail, the level unlock in analytics.jsonl, the review card of level 2 shown once in
# its period, the banner after level 2, and the rewarded-hint offer sliding in after three
# failures, paying its own key number once taken and watched, sliding out unused, or spent
# without pay when its advert fails to show; and a house advert closed with keys.
# Included by tests/CMakeLists.txt; run as a script (-P) by the tests it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    set(run -DTESSALY=$<TARGET_FILE:tessaly> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/ads-test
            -DCONTENT=${CMAKE_SOURCE_DIR}/content -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts
            -P ${CMAKE_CURRENT_LIST_FILE})
    foreach(mode ads_rewarded_success:fill ads_rewarded_close_early:fill
                 ads_interstitial_next:fill ads_skip_offer:fill ads_nofill:nofill
                 ads_fail_show:fail-show review_level2:nofill ads_suggest_rewarded:fill
                 ads_suggest_timeout:fill ads_suggest_fail_show:fail-show ads_keys_advert:fill)
      string(REPLACE ":" ";" parts "${mode}")
      list(GET parts 0 name)
      list(GET parts 1 fill)
      add_test(NAME tessaly.services.${name} COMMAND ${CMAKE_COMMAND} -DMODE=${name} -DFILL=${fill}
                                                       ${run})
      set_tests_properties(tessaly.services.${name} PROPERTIES TIMEOUT 480)
    endforeach()
  endif()
  return()
endif()

set(work ${WORK}/${MODE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# These runs are about adverts, not the first-level tutorial.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/SeenTutorial.cmake)
tessaly_seen_tutorial(${work}/data)
# The review run starts where a player stands who has reached level 2 (the cops and prisoners,
# late in the list): level 1 won first, then level 2 made the current level in the store.
if(MODE STREQUAL "review_level2")
  execute_process(COMMAND ${TESSALY} --content ${CONTENT} --fixed-dt 0.02 --window 540x960
                          --skip-min-loading --headless --ads ${FILL} --data-dir ${work}/data
                          --script ${SCRIPTS}/review_level1.txt
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 400)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "review_level1.txt failed (${rc}):\n${out}\n${err}")
  endif()
  find_program(SQLITE3 sqlite3 REQUIRED)
  execute_process(COMMAND ${SQLITE3} ${work}/data/prefs.sqlite3
                          "UPDATE prefs SET value = replace(value, '\"levelId\":3', '\"levelId\":2') WHERE key = 'userData_1'; INSERT OR REPLACE INTO prefs VALUES ('LevelData_2', '{\"id\":2,\"moveNum\":0,\"status\":1,\"boughtHint\":false,\"boughtDemo\":false}');"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot make level 2 current: ${err}")
  endif()
endif()
# The rewarded-hint offer draws its key number (1 or 2) at random: a fixed seed makes it 2.
set(seed "")
if(MODE MATCHES "^ads_suggest_")
  set(seed --seed 7)
endif()
file(READ ${SCRIPTS}/${MODE}.txt text)
string(REPLACE "{work}" "${work}" text "${text}")
file(WRITE ${work}/script.txt "${text}")
execute_process(COMMAND ${TESSALY} --content ${CONTENT} --fixed-dt 0.02 --window 540x960
                        --skip-min-loading --headless --ads ${FILL} ${seed} --data-dir ${work}/data
                        --script ${work}/script.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 400)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${MODE}.txt failed (${rc}):\n${out}\n${err}")
endif()

# Once level 2 is won the banner shows, from the next game scene on.
if(MODE STREQUAL "review_level2")
  execute_process(COMMAND ${TESSALY} --content ${CONTENT} --fixed-dt 0.02 --window 540x960
                          --skip-min-loading --headless --ads fill --data-dir ${work}/data
                          --script ${SCRIPTS}/banner_after_level2.txt
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 400)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "banner_after_level2.txt failed (${rc}):\n${out}\n${err}")
  endif()
endif()

# Runs that go on from level 1 report the next level (id 3) once to analytics; the others report
# nothing.
set(log ${work}/data/analytics.jsonl)
set(lines "")
if(EXISTS ${log})
  file(STRINGS ${log} lines)
endif()
list(LENGTH lines count)
if(MODE MATCHES "close_early|interstitial_next|skip_offer|review_level2")
  list(GET lines 0 first)
  if(NOT count EQUAL 1 OR NOT first MATCHES [["event":"unlocked_level_3","params":{}]])
    message(FATAL_ERROR "${log}: expected one unlocked_level_3 record, found:\n${lines}")
  endif()
elseif(NOT count EQUAL 0)
  message(FATAL_ERROR "${log}: expected no record, found:\n${lines}")
endif()
