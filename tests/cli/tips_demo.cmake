# The tips popup end to end: buying the hint and the demo with keys, the demo playing level 1 to
# its end, the bought demo played again after a restart without a charge, and the advert offer
# when keys are short. Included by tests/CMakeLists.txt; run as a script (-P) by the tests it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    set(run -DTESSALY=$<TARGET_FILE:tessaly> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/tips-test
            -DCONTENT=${CMAKE_SOURCE_DIR}/content -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts
            -P ${CMAKE_CURRENT_LIST_FILE})
    foreach(mode demo short)
      add_test(NAME tessaly.tips.${mode} COMMAND ${CMAKE_COMMAND} -DMODE=${mode} ${run})
      set_tests_properties(tessaly.tips.${mode} PROPERTIES TIMEOUT 480)
    endforeach()
  endif()
  return()
endif()

set(work ${WORK}/${MODE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(data ${work}/data)
set(common --content ${CONTENT} --fixed-dt 0.02 --window 540x960 --skip-min-loading --headless
           --data-dir ${data} --local-time 2027-03-01T12:00)
find_program(SQLITE3 sqlite3 REQUIRED)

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

function(sql statement result)
  execute_process(COMMAND ${SQLITE3} ${data}/prefs.sqlite3 "${statement}" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE value ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sqlite3 '${statement}' failed: ${err}")
  endif()
  string(STRIP "${value}" value)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

function(expect_equal actual expected what)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}: expected\n  ${expected}\nbut found\n  ${actual}")
  endif()
endfunction()

# A player past the tutorial with `keys` keys (the reward popup opens and is closed unclaimed).
function(player keys)
  play(quit.txt)
  sql("UPDATE prefs SET value = replace(replace(value, '\"finishedTutorial\":false', '\"finishedTutorial\":true'), '\"keys\":3', '\"keys\":${keys}') WHERE key = 'userData_1';" ignored)
endfunction()

if(MODE STREQUAL "demo")
  player(10)
  play(tips_buy_demo.txt)
  sql("SELECT value FROM prefs WHERE key = 'LevelData_1';" level1)
  expect_equal("${level1}" [[{"id":1,"moveNum":0,"status":1,"boughtHint":true,"boughtDemo":true}]]
               "level 1 after buying the hint and the demo")
  play(tips_play_bought_demo.txt)
elseif(MODE STREQUAL "short")
  player(0)
  play(tips_short_of_keys.txt)
endif()
