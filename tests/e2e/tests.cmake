# Whole-program journeys: every tests/e2e/*_journey.py is one ctest test, e2e_<name>, run by the
# system Python (python3-pyatspi lives there) against the built program. Each starts its own Xvfb and
# D-Bus session and keeps its screenshots and logs in <build>/e2e-shots/<name>/.
file(GLOB parlevo_e2e_journeys CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_journey.py)
foreach(journey IN LISTS parlevo_e2e_journeys)
  get_filename_component(name ${journey} NAME_WE)
  string(REGEX REPLACE "_journey$" "" name ${name})
  add_test(NAME e2e_${name}
    COMMAND /usr/bin/python3 ${journey}
      --program-dir ${PARLEVO_PROGRAM_DIR}
      --source-dir ${CMAKE_SOURCE_DIR}
      --shots ${CMAKE_BINARY_DIR}/e2e-shots/${name})
  set_tests_properties(e2e_${name} PROPERTIES
    LABELS e2e
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
endforeach()
