parlevo_sources(
  CORE word_zap_rules.cpp
  UI word_zap_options.cpp word_zap_window.cpp word_zap_result.cpp)
