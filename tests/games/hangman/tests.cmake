parlevo_test(NAME hangman UI SOURCES hangman_game_test.cpp hangman_window_test.cpp)
