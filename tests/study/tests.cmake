parlevo_test(NAME study_rules SOURCES flash_cards_rules_test.cpp quiz_rules_test.cpp)
parlevo_test(NAME study_windows UI SOURCES flash_cards_windows_test.cpp quiz_windows_test.cpp)
