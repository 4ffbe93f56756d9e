# The level list end to end: after level 1 is won, the list shows its result, the current level
# and the locked ones, explains a locked level and opens a finished one; won again with more
# moves, it keeps showing the fewest while the level's record holds the latest.
# Included by tests/CMakeLists.txt; run as a script (-P) by the test it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    add_test(NAME tessaly.levels.after_win
             COMMAND ${CMAKE_COMMAND} -DTESSALY=$<TARGET_FILE:tessaly>
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/levels-test -DCONTENT=${CMAKE_SOURCE_DIR}/content
                     -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(tessaly.levels.after_win PROPERTIES TIMEOUT 480)
  endif()
  return()
endif()

set(work ${WORK})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(common --content ${CONTENT} --fixed-dt 0.02 --window 540x960 --skip-min-loading --headless
           --data-dir ${work}/data --local-time 2027-03-01T12:00)

function(play script)
  file(READ ${SCRIPTS}/${script} text)
  string(REPLACE "{work}" "${work}" text "${text}")
  file(WRITE ${work}/${script} "${text}")
  execute_process(COMMAND ${TESSALY} ${common} --script ${work}/${script} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 400)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed (${rc}):\n${out}\n${err}")
  endif()
endfunction()

play(game_solve_level1.txt)
play(levels_after_level1.txt)
play(levels_best_moves.txt)
# The level's record itself keeps the latest win.
find_program(SQLITE3 sqlite3 REQUIRED)
execute_process(COMMAND ${SQLITE3} ${work}/data/prefs.sqlite3
                        "SELECT value FROM prefs WHERE key = 'LevelData_1';"
                OUTPUT_VARIABLE level1 RESULT_VARIABLE rc)
string(STRIP "${level1}" level1)
if(NOT rc EQUAL 0 OR NOT level1 STREQUAL [[{"id":1,"moveNum":9,"status":2,"boughtHint":false,"boughtDemo":false}]])
  message(FATAL_ERROR "LevelData_1 after the second win: ${level1}")
endif()
