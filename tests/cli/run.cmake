# How a run ends: a frame budget with a screenshot at exit, a headless run ending with its
# script, an unknown scene, and a window run where no window can open. Included by
# tests/CMakeLists.txt; run as a script (-P) by the tests it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    cli_mode_tests(tessaly.run WORK run-test TIMEOUT 240
                   MODES frames_screenshot script_end unknown_scene no_display)
  endif()
  return()
endif()

set(work ${WORK}/${MODE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(common --content ${CONTENT} --data-dir ${work}/data --scene showcase --fixed-dt 0.02)

# Runs the game with ARGN under `cmake -E env` (so that tests can set the environment); sets rc,
# out and err.
function(run_game)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE o
                  ERROR_VARIABLE e TIMEOUT 160)
  set(rc "${code}" PARENT_SCOPE)
  set(out "${o}" PARENT_SCOPE)
  set(err "${e}" PARENT_SCOPE)
endfunction()

function(expect_rc expected)
  if(NOT rc STREQUAL "${expected}")
    message(FATAL_ERROR "expected exit status ${expected}, got ${rc}:\n${out}\n${err}")
  endif()
endfunction()

function(expect_in haystack needle what)
  string(FIND "${haystack}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: expected to find '${needle}' in:\n${haystack}")
  endif()
endfunction()

if(MODE STREQUAL "frames_screenshot")
  # The budget ends the run; the last frame is saved at the picture's size, and a second run
  # with the same options draws the very same bytes.
  foreach(shot first second)
    run_game(${TESSALY} ${common} --headless --window 270x480 --frames 30
             --screenshot ${work}/${shot}.png)
    expect_rc(0)
    file(READ ${work}/${shot}.png header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 16 size)
    if(NOT size STREQUAL "0000010e000001e0")
      message(FATAL_ERROR "${shot}.png is not a 270x480 PNG (header ${header})")
    endif()
  endforeach()
  file(SHA256 ${work}/first.png first_hash)
  file(SHA256 ${work}/second.png second_hash)
  if(NOT first_hash STREQUAL second_hash)
    message(FATAL_ERROR "the same run saved different pictures: ${work}/first.png, second.png")
  endif()
  run_game(${TESSALY} ${common} --headless --frames 2 --screenshot /nonexistent-folder/x.png)
  expect_rc(1)
  expect_in("${err}" "/nonexistent-folder/x.png" "an unwritable screenshot names the file")
elseif(MODE STREQUAL "script_end")
  # Without quit or a frame budget, a headless run has nobody to close it: it ends with the
  # script (else this test times out).
  file(WRITE ${work}/short.txt "wait 0.1\nexpect TapCount text=Taps: 0\n")
  run_game(${TESSALY} ${common} --headless --script ${work}/short.txt)
  expect_rc(0)
  expect_in("${out}" "script: expect TapCount text=Taps: 0" "echo")
elseif(MODE STREQUAL "unknown_scene")
  run_game(${TESSALY} --content ${CONTENT} --data-dir ${work}/data --headless --scene nowhere)
  expect_rc(2)
  expect_in("${err}" "unknown scene 'nowhere'" "names the scene")
elseif(MODE STREQUAL "no_display")
  run_game(SDL_VIDEODRIVER=no-such-driver ${TESSALY} ${common} --frames 1)
  expect_rc(1)
  expect_in("${err}" "tessaly: no window: " "says there is no window")
  expect_in("${err}" "try --headless" "names the fix")
  # No display at all: said plainly before SDL settles on a driver that shows nothing.
  run_game(--unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER ${TESSALY} ${common}
           --frames 1)
  expect_rc(1)
  expect_in("${err}" "tessaly: no display found" "says there is no display")
  expect_in("${err}" "--headless" "names the headless run")
  expect_in("${err}" "xvfb-run" "names the virtual display")
  run_game(--unset=DISPLAY --unset=WAYLAND_DISPLAY ${TESSALY} ${common} --headless --frames 1)
  expect_rc(0)
endif()
