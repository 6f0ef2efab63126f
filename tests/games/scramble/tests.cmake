parlevo_test(NAME scramble UI SOURCES scramble_turn_test.cpp scramble_window_test.cpp)
