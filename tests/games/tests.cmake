parlevo_test(NAME result_windows UI SOURCES result_windows_test.cpp)
