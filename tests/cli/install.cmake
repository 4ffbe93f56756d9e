# `cmake --install` into a temporary prefix: the game, its content, the desktop entry, the
# AppStream metainfo and the icon land where a Linux desktop looks; the entry and the metainfo
# pass their validators; the installed game runs a headless script on the installed content.
# Included by tests/CMakeLists.txt; run as a script (-P) by the test it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    add_test(NAME tessaly.install
             COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/install-test -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(tessaly.install PROPERTIES TIMEOUT 480)
  endif()
  return()
endif()

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 400)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
set(desktop ${prefix}/share/applications/com.orlek.tessaly.desktop)
set(metainfo ${prefix}/share/metainfo/com.orlek.tessaly.metainfo.xml)
foreach(file bin/tessaly share/tessaly/content/settings.json
             share/icons/hicolor/scalable/apps/com.orlek.tessaly.svg)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "cmake --install did not install ${file}")
  endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
  message(FATAL_ERROR "desktop-file-validate or appstreamcli is missing (Debian packages "
                      "desktop-file-utils and appstream; scripts/setup.sh installs them)")
endif()
run(${DESKTOP_FILE_VALIDATE} ${desktop})
if(NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate has remarks on ${desktop}:\n${out}\n${err}")
endif()
file(READ ${desktop} entry)
string(FIND "${entry}" "Categories=Game;LogicGame;" categories)
if(categories EQUAL -1)
  message(FATAL_ERROR "the desktop entry is not in Game;LogicGame;")
endif()
run(${APPSTREAMCLI} validate --no-net --pedantic ${metainfo})
file(READ ${metainfo} meta)
foreach(needed "<screenshots>" "<content_rating type=\"oars-1.1\"" "com.orlek.tessaly.desktop")
  string(FIND "${meta}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the metainfo lacks ${needed}")
  endif()
endforeach()

# The installed game, started from elsewhere without --content, plays on its own content: a
# picture taken out of the installed copy is reported under the prefix.
file(REMOVE ${prefix}/share/tessaly/content/art/tree.svg)
file(WRITE ${WORK}/script.txt "wait 1\nexpect LevelTitle text=Lv.1\nkey Escape\nwait 0.5\n"
           "expect UIQuitPopup active\nquit\n")
execute_process(COMMAND ${prefix}/bin/tessaly --headless --skip-min-loading --fixed-dt 0.02
                        --data-dir ${WORK}/data --script ${WORK}/script.txt
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 400)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}):\n${out}\n${err}")
endif()
string(FIND "${err}" "${prefix}/share/tessaly/content/art/tree.svg" named)
if(named EQUAL -1)
  message(FATAL_ERROR "the installed game did not use the installed content:\n${err}")
endif()
