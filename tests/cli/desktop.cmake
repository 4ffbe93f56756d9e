# Keyboard play in a real window under Xvfb with real key presses from xdotool (the driver is
# keyboard_window.sh). Included by tests/CMakeLists.txt.
if(TARGET tessaly)
  add_test(NAME tessaly.window.keyboard
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/keyboard_window.sh $<TARGET_FILE:tessaly>
                   ${CMAKE_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/keyboard-window-test)
  # The desktop libraries a window loads keep allocations to exit (see window.cmake).
  set_tests_properties(tessaly.window.keyboard PROPERTIES TIMEOUT 720
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
