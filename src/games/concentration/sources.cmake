parlevo_sources(
  CORE
    concentration_game.cpp
  UI
    con_skill.cpp
    concentration_window.cpp
)
