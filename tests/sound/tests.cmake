parlevo_test(NAME sound_output UI SOURCES sound_output_test.cpp)
target_compile_definitions(test_sound_output PRIVATE PARLEVO_AUDIO_LIBRARY="$<TARGET_FILE:parlevo_audio>")
add_dependencies(test_sound_output parlevo_audio)
parlevo_test(NAME sound_windows UI SOURCES sound_windows_test.cpp)
