parlevo_sources(
  CORE letter_drop_game.cpp
  UI letter_drop_options.cpp letter_fall.cpp you_win2.cpp)
