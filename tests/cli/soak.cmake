# The random-input soak: headless sessions tapping at random over every shipped level, the store
# checked after each (tests/cli/soak.py). One session a level keeps it to about a minute, since it
# runs in the sanitizer pass too.
if(TARGET tessaly)
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(Python3_Interpreter_FOUND)
    add_test(NAME tessaly.soak
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/soak.py $<TARGET_FILE:tessaly>
                     ${CMAKE_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/soak-test 1 200)
    set_tests_properties(tessaly.soak PROPERTIES TIMEOUT 1200)
  endif()
endif()
