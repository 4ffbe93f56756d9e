# What the end-to-end tests (tests/cli, run as scripts with -P) share. The including script sets
# TESSALY and SCRIPTS, `work` (its scratch folder) and `common` (the arguments of every run).

# cli_play(SCRIPT [WRAP cmd...] [ARGS arg...]): runs tests/cli/scripts/SCRIPT with {work} filled
# in, with the extra ARGS, under the WRAP command if any; fails unless the game exits with 0.
# Sets `out` to what the game printed.
function(cli_play script)
  cmake_parse_arguments(PARSE_ARGV 1 opt "" "" "WRAP;ARGS")
  file(READ ${SCRIPTS}/${script} text)
  string(REPLACE "{work}" "${work}" text "${text}")
  file(WRITE ${work}/${script} "${text}")
  execute_process(COMMAND ${opt_WRAP} ${TESSALY} ${common} ${opt_ARGS} --script ${work}/${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE printed ERROR_VARIABLE err TIMEOUT 400)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} ${opt_ARGS} failed (${rc}):\n${printed}\n${err}")
  endif()
  set(out "${printed}" PARENT_SCOPE)
endfunction()

# cli_sql(DATA STATEMENT RESULT): the statement's output on the preference store of the data
# folder DATA, stripped.
function(cli_sql data statement result)
  find_program(SQLITE3 sqlite3 REQUIRED)
  execute_process(COMMAND ${SQLITE3} ${data}/prefs.sqlite3 "${statement}" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE value ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sqlite3 on ${data}/prefs.sqlite3 '${statement}' failed: ${err}")
  endif()
  string(STRIP "${value}" value)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

# cli_stored(DATA KEY RESULT): the stored value of KEY.
function(cli_stored data key result)
  cli_sql(${data} "SELECT value FROM prefs WHERE key = '${key}';" value)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

function(expect_equal actual expected what)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}: expected\n  ${expected}\nbut found\n  ${actual}")
  endif()
endfunction()
