parlevo_test(NAME study_rules SOURCES card_deck_test.cpp quiz_rules_test.cpp)
parlevo_test(NAME study_windows UI SOURCES flash_cards_window_test.cpp quiz_window_test.cpp)
