parlevo_sources(
  CORE word_zap_game.cpp
  UI zap_options.cpp zap.cpp zap_done.cpp)
