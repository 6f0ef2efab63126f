parlevo_test(NAME wordzap SOURCES word_zap_game_test.cpp zap_test.cpp)
