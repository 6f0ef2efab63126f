parlevo_sources(
  CORE letter_drop_rules.cpp
  UI letter_drop_options.cpp letter_drop_window.cpp letter_drop_result.cpp)
