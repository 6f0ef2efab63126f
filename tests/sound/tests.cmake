parlevo_test(NAME sound_output UI SOURCES sound_output_test.cpp)
parlevo_test(NAME sound_windows UI SOURCES sound_windows_test.cpp)
