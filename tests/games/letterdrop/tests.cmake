find_package(Qt6 REQUIRED COMPONENTS Test)
parlevo_test(NAME letterdrop SOURCES letter_drop_game_test.cpp letter_fall_test.cpp)
target_link_libraries(test_letterdrop PRIVATE Qt6::Test)
