# House adverts end to end, headless: the success popup's rewarded advert watched to the end and
# closed early, an interstitial between levels, the skip popup's advert offer turning into the
# skip button, and the no-advert look and notice without fills. Included by tests/CMakeLists.txt;
# run as a script (-P) by the tests it adds.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(TARGET tessaly)
    set(run -DTESSALY=$<TARGET_FILE:tessaly> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/ads-test
            -DCONTENT=${CMAKE_SOURCE_DIR}/content -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR}/scripts
            -P ${CMAKE_CURRENT_LIST_FILE})
    foreach(mode rewarded_success:fill rewarded_close_early:fill interstitial_next:fill
                 skip_offer:fill nofill:nofill)
      string(REPLACE ":" ";" parts "${mode}")
      list(GET parts 0 name)
      list(GET parts 1 fill)
      add_test(NAME tessaly.ads.${name} COMMAND ${CMAKE_COMMAND} -DMODE=${name} -DFILL=${fill} ${run})
      set_tests_properties(tessaly.ads.${name} PROPERTIES TIMEOUT 120)
    endforeach()
  endif()
  return()
endif()

set(work ${WORK}/${MODE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(READ ${SCRIPTS}/ads_${MODE}.txt text)
string(REPLACE "{work}" "${work}" text "${text}")
file(WRITE ${work}/script.txt "${text}")
execute_process(COMMAND ${TESSALY} --content ${CONTENT} --fixed-dt 0.02 --window 540x960
                        --skip-min-loading --headless --ads ${FILL} --data-dir ${work}/data
                        --script ${work}/script.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ads_${MODE}.txt failed (${rc}):\n${out}\n${err}")
endif()
