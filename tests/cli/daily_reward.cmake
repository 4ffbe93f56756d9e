# The daily reward end to end, on the device clock set with --local-time: the first claim, the
# 08:00 turnover across restarts, the new cycle after day 7, and the popup opened from settings.
# Included by tests/CMakeLists.txt; run as a script (-P) by the tests it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    cli_mode_tests(tessaly.daily WORK daily-test MODES days cycle)
  endif()
  return()
endif()

set(work ${WORK}/${MODE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(data ${work}/data)
set(common --content ${CONTENT} --fixed-dt 0.02 --window 540x960 --skip-min-loading --headless
           --data-dir ${data})

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/CliSession.cmake)

# Runs a script at the local time `when`.
function(play script when)
  cli_play(${script} ARGS --local-time ${when})
endfunction()

# Fails unless the player record holds `fragment`.
function(expect_record fragment what)
  cli_sql(${data} "SELECT value FROM prefs WHERE key = 'userData_1';" record)
  string(FIND "${record}" "${fragment}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: expected ${fragment} in the player record\n  ${record}")
  endif()
endfunction()

# A player who has finished the tutorial (tutorial level 1 won) and never claimed a reward.
play(quit.txt 2027-03-01T06:00)
cli_sql(${data} "UPDATE prefs SET value = replace(value, '\"finishedTutorial\":false', '\"finishedTutorial\":true') WHERE key = 'userData_1';" ignored)

if(MODE STREQUAL "days")
  play(daily_first_claim.txt 2027-03-01T07:30)
  expect_record([["keys":4]] "day 1 adds its key")
  expect_record([["lastRewardedDay":1]] "day 1 claimed")
  play(daily_not_due.txt 2027-03-01T07:50)
  play(daily_second_day.txt 2027-03-01T08:01)
  expect_record([["lastRewardedDay":2]] "day 2 claimed")
  play(daily_not_due_day2.txt 2027-03-02T07:59)
  play(daily_from_settings.txt 2027-03-02T07:59:30)
  expect_record([["lastRewardedDay":2]] "nothing claimed from settings when nothing is due")
elseif(MODE STREQUAL "cycle")
  # Day 7 claimed on 2027-03-05 (any time of that day before the start below).
  cli_sql(${data} "UPDATE prefs SET value = replace(replace(value, '\"lastRewardedDay\":0', '\"lastRewardedDay\":7'), '\"drLastClaimTime\":0', '\"drLastClaimTime\":1804248000') WHERE key = 'userData_1';" ignored)
  play(daily_new_cycle.txt 2027-03-06T09:00)
  expect_record([["lastRewardedDay":1]] "day 1 of a new cycle claimed")
endif()
