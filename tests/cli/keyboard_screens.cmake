# Keyboard play beyond the game scene: the start scene's quit question (answered before the game
# opens), the legacy variant's start and level scenes played with keys (a failure undone with Z
# in a level scene opened directly; a closed popup hands the focus back to its button).
# Included by tests/CMakeLists.txt; run as a script (-P) by the tests it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    cli_mode_tests(tessaly.keys WORK keyboard-screens
                   MODES start_scene start_scene_held legacy legacy_undo)
  endif()
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/CliSession.cmake)
set(work ${WORK}/${MODE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# No run skips the start scene's minimum loading time: two of them test the start scene.
set(common --headless --fixed-dt 0.02 --window 540x960 --content ${CONTENT} --data-dir ${work}/data)
if(MODE STREQUAL "legacy")
  list(APPEND common --legacy)
elseif(MODE STREQUAL "legacy_undo")
  list(APPEND common --scene Level_01)
endif()
cli_play(keys_${MODE}.txt)
