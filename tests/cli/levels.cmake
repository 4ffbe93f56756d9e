# The level checker passes every shipped level and refuses each deliberately broken one.
if(TARGET tessaly-levels)
  add_test(NAME levels.shipped COMMAND tessaly-levels --content ${CMAKE_SOURCE_DIR}/content)
  add_test(NAME levels.solve COMMAND tessaly-levels --content ${CMAKE_SOURCE_DIR}/content --solve 1)
  set_tests_properties(levels.solve PROPERTIES PASS_REGULAR_EXPRESSION "\"demoStepIds\": \\[")
  # No two shipped levels are the same puzzle up to a renaming of the kinds, and every rule
  # description the content tools offer is used by some level, and where weight matters every
  # look carries its weight tag.
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_Interpreter_FOUND)
    file(GLOB shipped_levels ${CMAKE_SOURCE_DIR}/content/levels/*.json)
    add_test(NAME levels.shipped.distinct
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/content/levels/make_levels.py
                     --check ${shipped_levels})
  endif()
  add_test(NAME levels.play_script
           COMMAND tessaly-levels --content ${CMAKE_SOURCE_DIR}/content --solve 1 --play-script 2)
  set_tests_properties(levels.play_script PROPERTIES PASS_REGULAR_EXPRESSION
                       "tap-object Characters/Farmer\ntap-object Characters/Goat\ntap-object GoButton\nwait 2\ntap-object GoButton")
  # The checker stands on the data layer and the rules alone: no engine code, no SQLite, no SDL.
  find_program(NM nm)
  if(NM)
    add_test(NAME levels.links_no_engine
             COMMAND sh -c "! ${NM} -C \"$1\" | grep -q -e 'Orlek::Engine' -e 'sqlite3_' -e 'SDL_'"
                     sh $<TARGET_FILE:tessaly-levels>)
  endif()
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
