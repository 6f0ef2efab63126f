parlevo_sources(
  CORE quiz_rules.cpp
  UI quiz_options.cpp quiz_window.cpp quiz_result.cpp)
