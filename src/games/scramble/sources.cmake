parlevo_sources(
  CORE
    scramble_rules.cpp
  UI
    scramble_window.cpp
    scramble_win.cpp
    scramble_lose.cpp
)
