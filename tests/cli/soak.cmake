# The random-input soak: headless sessions tapping at random over every shipped level, the store
# checked after each (tests/cli/soak.py). One session a level, run side by side; the sanitizer
# build plays shorter sessions, as it runs about ten times slower.
if(TARGET tessaly)
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(Python3_Interpreter_FOUND)
    if(TESSALY_SANITIZE)
      set(soak_taps 80)
    else()
      set(soak_taps 200)
    endif()
    add_test(NAME tessaly.soak
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/soak.py $<TARGET_FILE:tessaly>
                     ${CMAKE_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/soak-test 1 ${soak_taps})
    set_tests_properties(tessaly.soak PROPERTIES TIMEOUT 1200)
  endif()
endif()
