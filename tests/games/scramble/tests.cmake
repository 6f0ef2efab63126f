parlevo_test(NAME scramble UI SOURCES scramble_rules_test.cpp scramble_windows_test.cpp)
