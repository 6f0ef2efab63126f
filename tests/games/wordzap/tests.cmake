parlevo_test(NAME wordzap SOURCES word_zap_rules_test.cpp word_zap_windows_test.cpp)
