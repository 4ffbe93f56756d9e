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

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/CliSession.cmake)

cli_play(game_solve_level1.txt)
cli_play(levels_after_level1.txt)
cli_play(levels_best_moves.txt)
# The level's record itself keeps the latest win.
cli_stored(${work}/data LevelData_1 level1)
expect_equal("${level1}" [[{"id":1,"moveNum":9,"status":2,"boughtHint":false,"boughtDemo":false}]]
             "LevelData_1 after the second win")
