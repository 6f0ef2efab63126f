find_package(Qt6 REQUIRED COMPONENTS Test)
parlevo_test(NAME study_rules SOURCES card_deck_test.cpp quiz_rules_test.cpp)
parlevo_test(NAME study_windows UI SOURCES flash_cards_window_test.cpp quiz_window_test.cpp)
# The windows are clicked and typed into as a person would.
target_link_libraries(test_study_windows PRIVATE Qt6::Test)
