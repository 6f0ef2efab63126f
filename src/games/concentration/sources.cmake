parlevo_sources(
  CORE
    concentration_rules.cpp
  UI
    concentration_options.cpp
    concentration_window.cpp
)
