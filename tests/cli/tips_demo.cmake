# The tips popup end to end: buying the hint and the demo with keys, the demo playing level 1 to
# its end, the bought demo played again after a restart without a charge, and the advert offer
# when keys are short. Included by tests/CMakeLists.txt; run as a script (-P) by the tests it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    cli_mode_tests(tessaly.tips WORK tips-test MODES demo short)
  endif()
  return()
endif()

set(work ${WORK}/${MODE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(data ${work}/data)
set(common --content ${CONTENT} --fixed-dt 0.02 --window 540x960 --skip-min-loading --headless
           --data-dir ${data} --local-time 2027-03-01T12:00)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/CliSession.cmake)

# A player past the tutorial with `keys` keys (the reward popup opens and is closed unclaimed).
function(player keys)
  cli_play(quit.txt)
  cli_sql(${data} "UPDATE prefs SET value = replace(replace(value, '\"finishedTutorial\":false', '\"finishedTutorial\":true'), '\"keys\":3', '\"keys\":${keys}') WHERE key = 'userData_1';" ignored)
endfunction()

if(MODE STREQUAL "demo")
  player(10)
  cli_play(tips_buy_demo.txt)
  cli_sql(${data} "SELECT value FROM prefs WHERE key = 'LevelData_1';" level1)
  expect_equal("${level1}" [[{"id":1,"moveNum":0,"status":1,"boughtHint":true,"boughtDemo":true}]]
               "level 1 after buying the hint and the demo")
  cli_play(tips_play_bought_demo.txt)
elseif(MODE STREQUAL "short")
  player(0)
  cli_play(tips_short_of_keys.txt)
endif()
