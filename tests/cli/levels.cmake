# The level checker passes every shipped level and refuses each deliberately broken one.
if(TARGET tessaly-levels)
  add_test(NAME levels.shipped COMMAND tessaly-levels --content ${CMAKE_SOURCE_DIR}/content)
  add_test(NAME levels.solve COMMAND tessaly-levels --content ${CMAKE_SOURCE_DIR}/content --solve 1)
  set_tests_properties(levels.solve PROPERTIES PASS_REGULAR_EXPRESSION "\"demoStepIds\": \\[")
  set(fixtures ${CMAKE_SOURCE_DIR}/tests/play/rules/fixtures)
  add_test(NAME levels.fixture.sound COMMAND tessaly-levels --level ${fixtures}/sound_farm.json)
  foreach(broken "unsolvable|level 902: unsolvable"
                 "wrong_optimum|optimalMoveNum is 8 but the optimum is 7"
                 "failing_demo|demo fails at step 1: \"Goat will eat the cabbage.\""
                 "bad_kind|bad_kind.json: constraints\\[0\\].objectTypes\\[0\\]: unknown kind")
    string(REPLACE "|" ";" parts "${broken}")
    list(GET parts 0 name)
    list(GET parts 1 expect)
    add_test(NAME levels.fixture.${name}
             COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:tessaly-levels>;--level;${fixtures}/${name}.json"
                     "-DEXPECT=${expect}" -P ${fixtures}/ExpectFailure.cmake)
  endforeach()
endif()
