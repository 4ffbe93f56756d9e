# The layer rule: no include runs up the layer table. A second test proves the check bites, on
# a scratch tree holding one wrong-way include (the controller including a popup).
if(NOT CMAKE_SCRIPT_MODE_FILE)
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(Python3_Interpreter_FOUND)
    add_test(NAME tessaly.layers COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-layers
                                         ${CMAKE_SOURCE_DIR})
    add_test(NAME tessaly.layers.wrong_way
             COMMAND ${CMAKE_COMMAND} -DPYTHON=${Python3_EXECUTABLE}
                     -DCHECK=${CMAKE_SOURCE_DIR}/scripts/check-layers
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/layers-test -P ${CMAKE_CURRENT_LIST_FILE})
  endif()
  return()
endif()

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/ui/UIFailPopup.h "#pragma once\n")
file(WRITE ${WORK}/play/rules/Crossing.h "#pragma once\n#include \"data/Enums.h\"\n")
file(WRITE ${WORK}/play/ControllerMain.cpp "#include \"play/rules/Crossing.h\"\n")
execute_process(COMMAND ${PYTHON} ${CHECK} ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a tree that keeps the layers was refused:\n${out}")
endif()
file(APPEND ${WORK}/play/ControllerMain.cpp "#include \"ui/UIFailPopup.h\"\n")
execute_process(COMMAND ${PYTHON} ${CHECK} ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(rc EQUAL 0 OR NOT out MATCHES "play/ControllerMain.cpp:2: play includes ui/UIFailPopup.h")
  message(FATAL_ERROR "a wrong-way include passed the layer check (${rc}):\n${out}")
endif()
file(WRITE ${WORK}/play/rules/Crossing.h "#pragma once\n#include \"engine/scene/Ref.h\"\n")
execute_process(COMMAND ${PYTHON} ${CHECK} ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "the pure rules including the engine passed the layer check")
endif()
