parlevo_test(NAME hangman UI SOURCES hangman_rules_test.cpp hangman_windows_test.cpp)
