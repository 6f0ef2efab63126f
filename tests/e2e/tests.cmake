# Whole-program journeys: every tests/e2e/*_journey.py is one ctest test, e2e_<name>, run by the
# system Python (python3-pyatspi lives there) against the built program. Each starts its own Xvfb and
# D-Bus session and keeps its screenshots and logs in <build>/e2e-shots/<name>/.
#
# Each journey runs on a bare 800 x 600 screen (e2e_<name>) and again as on a school desktop: under a
# window manager with a panel at 1920 x 1080 (e2e_<name>_wm1920). The start-up and one game also run
# at 1366 x 768 (e2e_<name>_wm1366).
set(parlevo_e2e_at_1366 main_menu asteroids)

function(parlevo_add_journey test journey shots)
  add_test(NAME ${test}
    COMMAND /usr/bin/python3 ${journey}
      --program-dir ${PARLEVO_PROGRAM_DIR}
      --shots ${CMAKE_BINARY_DIR}/e2e-shots/${shots}
      ${ARGN})
  set_tests_properties(${test} PROPERTIES
    LABELS e2e
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
endfunction()

file(GLOB parlevo_e2e_journeys CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_journey.py)
foreach(journey IN LISTS parlevo_e2e_journeys)
  get_filename_component(name ${journey} NAME_WE)
  string(REGEX REPLACE "_journey$" "" name ${name})
  # The journeys played from the keyboard alone run where such a student meets the program: on a
  # desktop under a window manager at 1366 x 768.
  if(name MATCHES "^keyboard_")
    parlevo_add_journey(e2e_${name}_wm1366 ${journey} ${name}_wm1366 --wm --screen 1366x768)
    continue()
  endif()
  parlevo_add_journey(e2e_${name} ${journey} ${name})
  parlevo_add_journey(e2e_${name}_wm1920 ${journey} ${name}_wm1920 --wm --screen 1920x1080)
  if(name IN_LIST parlevo_e2e_at_1366)
    parlevo_add_journey(e2e_${name}_wm1366 ${journey} ${name}_wm1366 --wm --screen 1366x768)
  endif()
endforeach()
