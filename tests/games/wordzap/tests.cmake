find_package(Qt6 REQUIRED COMPONENTS Test)
parlevo_test(NAME wordzap SOURCES word_zap_game_test.cpp zap_test.cpp)
target_link_libraries(test_wordzap PRIVATE Qt6::Test)
