# The game end to end: scripts solve (with taps, and with keys only) and fail level 1 through
# the start scene, the store is checked afterwards, a restart resumes, a seeded solution replays
# to the same picture, and the winning run is repeated in a real window under Xvfb, keeping a
# screenshot of the success popup in the build folder (game-test/window/).
# Included by tests/CMakeLists.txt; run as a script (-P) by the tests it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    cli_mode_tests(tessaly.game WORK game-test MODES solve fail resume repeat window keys tutorial)
    # The desktop libraries a window loads keep allocations to exit (see window.cmake).
    set_tests_properties(tessaly.game.window PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  return()
endif()

set(work ${WORK}/${MODE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(common --content ${CONTENT} --fixed-dt 0.02 --window 540x960 --skip-min-loading)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/CliSession.cmake)

# Runs a script on the data folder `data` (cli_play's WRAP and ARGS as they are).
function(play script data)
  cmake_parse_arguments(PARSE_ARGV 2 opt "" "" "WRAP;ARGS")
  cli_play(${script} WRAP ${opt_WRAP} ARGS ${opt_ARGS} --data-dir ${data})
  set(out "${out}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "solve")
  play(game_solve_level1.txt ${work}/data ARGS --headless)
  cli_stored(${work}/data LevelData_1 level1)
  expect_equal("${level1}" [[{"id":1,"moveNum":7,"status":2,"boughtHint":false,"boughtDemo":false}]]
               "level 1 after the win")
  # The next level in the list is id 3 (ids keep the puzzles they shipped with).
  cli_stored(${work}/data LevelData_3 next)
  string(FIND "${next}" [["status":1]] undone)
  if(undone EQUAL -1)
    message(FATAL_ERROR "the next level should be Undone (status 1) after the win, found ${next}")
  endif()
  if(NOT EXISTS ${work}/success_popup.png)
    message(FATAL_ERROR "no screenshot of the success popup")
  endif()
elseif(MODE STREQUAL "fail")
  play(game_break_rule.txt ${work}/data ARGS --headless --frame-stats)
  # The frame statistics close the output, every frame counted.
  set(stats_line "frame-stats: frames [0-9]+, median [0-9]+\\.[0-9] ms, p99 [0-9]+\\.[0-9] ms, ")
  string(APPEND stats_line "worst [0-9]+\\.[0-9] ms, over 16\\.7 ms: [0-9]+\n")
  if(NOT out MATCHES "${stats_line}frame-stats-budget: [^\n]+\nframe-stats-slowest:( #[0-9]+ [0-9.]+ ms,?)+\n$")
    message(FATAL_ERROR "no frame statistics at the end of the output:\n${out}")
  endif()
  cli_stored(${work}/data LevelData_1 level1)
  string(FIND "${level1}" [["status":2]] done)
  if(NOT done EQUAL -1)
    message(FATAL_ERROR "a failed crossing must not finish the level: ${level1}")
  endif()
elseif(MODE STREQUAL "keys")
  # The whole of level 1 with keys only: the keyboard reaches everything a tap does.
  include(${CMAKE_CURRENT_LIST_DIR}/../cmake/SeenTutorial.cmake)
  tessaly_seen_tutorial(${work}/data)
  play(game_keys_level1.txt ${work}/data ARGS --headless)
  cli_stored(${work}/data LevelData_1 level1)
  expect_equal("${level1}" [[{"id":1,"moveNum":7,"status":2,"boughtHint":false,"boughtDemo":false}]]
               "level 1 after the keys-only win")
elseif(MODE STREQUAL "tutorial")
  # The script stores nothing itself: the tutorial's flag is written 0.5 s after its start.
  play(game_tutorial_level1.txt ${work}/data ARGS --headless)
  cli_stored(${work}/data ShowTutorial shown)
  expect_equal("${shown}" "1" "ShowTutorial after the first level-1 run")
  cli_stored(${work}/data LevelData_1 level1)
  string(FIND "${level1}" [["status":2]] done)
  if(done EQUAL -1)
    message(FATAL_ERROR "level 1 should be won after the tutorial run: ${level1}")
  endif()
  # The success popup was left open: the player is still on level 1 and plays it again.
  play(game_tutorial_again.txt ${work}/data ARGS --headless)
elseif(MODE STREQUAL "resume")
  play(game_solve_level1.txt ${work}/data ARGS --headless)
  play(game_spend_hint.txt ${work}/data ARGS --headless)
  play(game_resume.txt ${work}/data ARGS --headless)
elseif(MODE STREQUAL "repeat")
  # The same solution with the same seed replays to the same picture and the same output.
  play(game_solve_level1.txt ${work}/first ARGS --headless --seed 7)
  set(first_out "${out}")
  file(RENAME ${work}/success_popup.png ${work}/first.png)
  play(game_solve_level1.txt ${work}/second ARGS --headless --seed 7)
  expect_equal("${out}" "${first_out}" "script output of the repeated run")
  file(SHA256 ${work}/first.png first_hash)
  file(SHA256 ${work}/success_popup.png second_hash)
  expect_equal("${second_hash}" "${first_hash}" "success popup of the repeated run")
  cli_stored(${work}/first LevelData_1 first_level1)
  cli_stored(${work}/second LevelData_1 second_level1)
  expect_equal("${second_level1}" "${first_level1}" "stored level 1 of the repeated run")
elseif(MODE STREQUAL "window")
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    message(FATAL_ERROR "xvfb-run is missing (Debian package xvfb)")
  endif()
  play(game_solve_level1.txt ${work}/data WRAP ${XVFB_RUN} -a -s "-screen 0 1024x1024x24"
       ARGS --renderer software)
  if(NOT EXISTS ${work}/success_popup.png)
    message(FATAL_ERROR "the window run kept no screenshot of the success popup")
  endif()
endif()
