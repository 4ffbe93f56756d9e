# How the end-to-end tests (tests/cli) add themselves; included by tests/CMakeLists.txt before
# them. Each such file adds its tests when included and runs one of them when run as a script.

# cli_mode_tests(PREFIX WORK folder MODES mode... [TIMEOUT seconds] [DEFINES -Dname=value...]):
# one test PREFIX.MODE per mode, running the calling file as a script with MODE, the game
# (TESSALY), the content (CONTENT), the scripts folder (SCRIPTS) and WORK, a scratch folder
# under the build folder.
function(cli_mode_tests prefix)
  cmake_parse_arguments(PARSE_ARGV 1 opt "" "WORK;TIMEOUT" "MODES;DEFINES")
  if(NOT opt_TIMEOUT)
    set(opt_TIMEOUT 480)
  endif()
  foreach(mode IN LISTS opt_MODES)
    add_test(NAME ${prefix}.${mode}
             COMMAND ${CMAKE_COMMAND} -DMODE=${mode} -DTESSALY=$<TARGET_FILE:tessaly>
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${opt_WORK}
                     -DCONTENT=${CMAKE_SOURCE_DIR}/content -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts
                     ${opt_DEFINES} -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(${prefix}.${mode} PROPERTIES TIMEOUT ${opt_TIMEOUT})
  endforeach()
endfunction()
