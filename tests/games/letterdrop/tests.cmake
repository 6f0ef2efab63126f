parlevo_test(NAME letterdrop SOURCES letter_drop_game_test.cpp letter_fall_test.cpp)
