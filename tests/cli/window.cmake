# The game in a real window under Xvfb: a script taps the showcase button, the output echoes it
# and the screenshot matches the same script run headless, pixel for pixel. Also the command
# line's refusals. Included by tests/CMakeLists.txt; run as a script (-P) by the tests it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    set(run -DTESSALY=$<TARGET_FILE:tessaly> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/window-test
            -DCONTENT=${CMAKE_SOURCE_DIR}/content -P ${CMAKE_CURRENT_LIST_FILE})
    add_test(NAME tessaly.window.tap_button COMMAND ${CMAKE_COMMAND} -DMODE=window ${run})
    add_test(NAME tessaly.cli.unknown_option COMMAND ${CMAKE_COMMAND} -DMODE=unknown ${run})
    add_test(NAME tessaly.cli.bad_script_line COMMAND ${CMAKE_COMMAND} -DMODE=badline ${run})
    add_test(NAME tessaly.cli.failed_expect COMMAND ${CMAKE_COMMAND} -DMODE=expect ${run})
    add_test(NAME tessaly.cli.version COMMAND tessaly --version)
    set_tests_properties(tessaly.cli.version PROPERTIES PASS_REGULAR_EXPRESSION "^Tessaly [0-9]")
    # The desktop libraries a window loads (D-Bus, GL drivers) keep allocations to exit, which a
    # sanitizer build would report as leaks; the game's own memory is checked by the other tests.
    set_tests_properties(tessaly.window.tap_button PROPERTIES TIMEOUT 240
                         ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  return()
endif()

file(MAKE_DIRECTORY ${WORK})

# Runs the game; sets rc, out, err.
function(run_game)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE o ERROR_VARIABLE e
                  TIMEOUT 200)
  set(rc "${code}" PARENT_SCOPE)
  set(out "${o}" PARENT_SCOPE)
  set(err "${e}" PARENT_SCOPE)
endfunction()

function(expect_in haystack needle what)
  string(FIND "${haystack}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: expected to find '${needle}' in:\n${haystack}")
  endif()
endfunction()

# Width and height from a PNG's header.
function(png_size file)
  file(READ ${file} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG")
  endif()
  string(SUBSTRING "${header}" 32 8 w)
  string(SUBSTRING "${header}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(png_w ${w} PARENT_SCOPE)
  set(png_h ${h} PARENT_SCOPE)
endfunction()

set(common --content ${CONTENT} --data-dir ${WORK}/data --scene showcase --fixed-dt 0.02
           --window 540x960)

if(MODE STREQUAL "window")
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    message(FATAL_ERROR "xvfb-run is missing (Debian package xvfb)")
  endif()
  set(script ${WORK}/tap_button.txt)
  file(WRITE ${script} "# tap the showcase button once\n"
                       "wait 0.5\n"
                       "tap-object TapButton\n"
                       "expect TapCount text=Taps: 1\n"
                       "expect DisabledButton active\n"
                       "screenshot ${WORK}/window.png\n"
                       "quit\n")
  file(REMOVE ${WORK}/window.png ${WORK}/headless.png)
  run_game(${XVFB_RUN} -a -s "-screen 0 1024x1024x24" ${TESSALY} ${common} --renderer software
           --script ${script})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "window run failed (${rc}):\n${out}\n${err}")
  endif()
  expect_in("${out}" "script: tap-object TapButton" "echo")
  expect_in("${out}" "script: expect TapCount text=Taps: 1" "echo")
  expect_in("${out}" "script: quit" "echo")
  if(NOT EXISTS ${WORK}/window.png)
    message(FATAL_ERROR "the window run wrote no screenshot")
  endif()
  png_size(${WORK}/window.png)
  if(NOT png_w EQUAL 540 OR NOT png_h EQUAL 960)
    message(FATAL_ERROR "screenshot is ${png_w}x${png_h}, expected the 540x960 window")
  endif()
  # The same script headless draws the same pixels (the software path is shared).
  file(READ ${script} text)
  string(REPLACE "window.png" "headless.png" text "${text}")
  file(WRITE ${WORK}/tap_button_headless.txt "${text}")
  run_game(${TESSALY} ${common} --headless --script ${WORK}/tap_button_headless.txt)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "headless run failed (${rc}):\n${out}\n${err}")
  endif()
  file(SHA256 ${WORK}/window.png window_hash)
  file(SHA256 ${WORK}/headless.png headless_hash)
  if(NOT window_hash STREQUAL headless_hash)
    message(FATAL_ERROR "window and headless screenshots differ: ${WORK}/window.png vs headless.png")
  endif()
elseif(MODE STREQUAL "unknown")
  run_game(${TESSALY} --no-such-option)
  if(rc EQUAL 0)
    message(FATAL_ERROR "an unknown option must fail")
  endif()
  expect_in("${err}" "--no-such-option" "names the option")
  expect_in("${err}" "Usage:" "prints the usage")
elseif(MODE STREQUAL "badline")
  file(WRITE ${WORK}/bad.txt "wait 0.1\n# fine so far\ntap 10\n")
  run_game(${TESSALY} ${common} --headless --script ${WORK}/bad.txt)
  if(rc EQUAL 0)
    message(FATAL_ERROR "a bad script line must fail")
  endif()
  expect_in("${err}" "bad.txt:3:" "names the line")
elseif(MODE STREQUAL "expect")
  file(WRITE ${WORK}/expect.txt "wait 0.1\nexpect TapCount text=Taps: 9\nquit\n")
  run_game(${TESSALY} ${common} --headless --script ${WORK}/expect.txt)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "a failed expectation must exit with 1, not ${rc}:\n${err}")
  endif()
  expect_in("${err}" "script line 2" "names the line")
  expect_in("${err}" "expected 'Taps: 9'" "says what was expected")
endif()
