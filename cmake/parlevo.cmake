# Helpers shared by the per-folder lists.
#
# In src/<area>/sources.cmake:
#   parlevo_sources(CORE rules.cpp ... UI window.cpp ...)
# CORE files go into parlevo_core (no widgets: data, rules, gfx, platform services),
# UI files into parlevo_ui (windows and the services that need widgets), AUDIO files into the audio
# library (everything that calls SDL), which the program loads on its audio thread once it runs; only
# src/sound/ has AUDIO files, so that all of the program's sound lives in that one folder.
#
# In tests/<area>/tests.cmake:
#   parlevo_test(NAME hangman_rules SOURCES hangman_rules_test.cpp)        # links parlevo_core
#   parlevo_test(NAME hangman_windows UI SOURCES hangman_windows_test.cpp) # links parlevo_ui too
# Every test runs under ctest with the offscreen Qt platform and SDL's dummy audio driver.

set(PARLEVO_CORE_SOURCES "")
set(PARLEVO_UI_SOURCES "")
set(PARLEVO_AUDIO_SOURCES "")

function(parlevo_sources)
  cmake_parse_arguments(ARG "" "" "CORE;UI;AUDIO" ${ARGN})
  set(core ${PARLEVO_CORE_SOURCES})
  set(ui ${PARLEVO_UI_SOURCES})
  set(audio ${PARLEVO_AUDIO_SOURCES})
  foreach(f IN LISTS ARG_CORE)
    list(APPEND core ${CMAKE_CURRENT_LIST_DIR}/${f})
  endforeach()
  foreach(f IN LISTS ARG_UI)
    list(APPEND ui ${CMAKE_CURRENT_LIST_DIR}/${f})
  endforeach()
  if(ARG_AUDIO AND NOT CMAKE_CURRENT_LIST_DIR STREQUAL "${CMAKE_SOURCE_DIR}/src/sound")
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_DIR}: the audio library is built from src/sound/ alone")
  endif()
  foreach(f IN LISTS ARG_AUDIO)
    list(APPEND audio ${CMAKE_CURRENT_LIST_DIR}/${f})
  endforeach()
  set(PARLEVO_AUDIO_SOURCES ${audio} PARENT_SCOPE)
  set(PARLEVO_CORE_SOURCES ${core} PARENT_SCOPE)
  set(PARLEVO_UI_SOURCES ${ui} PARENT_SCOPE)
endfunction()
