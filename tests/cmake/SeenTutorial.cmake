# tessaly_seen_tutorial(DATA): a data folder whose player has already seen the first-level
# tutorial, for end-to-end runs about something else that start on level 1.
function(tessaly_seen_tutorial data)
  find_program(SQLITE3 sqlite3 REQUIRED)
  file(MAKE_DIRECTORY ${data})
  execute_process(COMMAND ${SQLITE3} ${data}/prefs.sqlite3
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); INSERT OR REPLACE INTO prefs VALUES ('ShowTutorial', 1);"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot prepare ${data}: ${err}")
  endif()
endfunction()
