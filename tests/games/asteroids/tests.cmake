find_package(Qt6 REQUIRED COMPONENTS Test)
parlevo_test(NAME asteroids_rules SOURCES asteroids_rules_test.cpp star_field_test.cpp)
parlevo_test(NAME asteroids_windows UI SOURCES asteroids_window_test.cpp asteroids_options_test.cpp)
target_link_libraries(test_asteroids_windows PRIVATE Qt6::Test)
# The game on a dense screen: its rules in logical pixels, its drawing finer.
parlevo_test(NAME asteroids_dense_screen UI DPR 2 SOURCES asteroids_dense_screen_test.cpp)
