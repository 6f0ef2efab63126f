parlevo_sources(
  CORE
    hangman_rules.cpp
  UI
    hangman_window.cpp
    hangman_win.cpp
    hangman_lose.cpp
)
