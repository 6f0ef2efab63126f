parlevo_sources(
  CORE
    scramble_turn.cpp
  UI
    scramble_window.cpp
    scramble_win.cpp
    scramble_lose.cpp
)
