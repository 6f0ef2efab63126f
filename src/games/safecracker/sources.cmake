parlevo_sources(
  CORE
    safe_cracker_rules.cpp
  UI
    safe_cracker_window.cpp
)
