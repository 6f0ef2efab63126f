# The fuzz targets' kept corpora, replayed by the ordinary build. The fuzzers themselves are built
# with clang and libFuzzer by scripts/fuzz.
foreach(target word_list settings high_scores list_import)
  add_executable(fuzz_replay_${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${target}.cpp ${CMAKE_CURRENT_LIST_DIR}/replay_main.cpp)
  target_link_libraries(fuzz_replay_${target} PRIVATE parlevo_core)
  add_test(NAME fuzz_corpus_${target} COMMAND fuzz_replay_${target} ${CMAKE_CURRENT_LIST_DIR}/corpus/${target})
  set_tests_properties(fuzz_corpus_${target} PROPERTIES ENVIRONMENT "${PARLEVO_TEST_ENV}")
endforeach()

# scripts/fuzz configures a clang build with PARLEVO_FUZZ=ON to get the libFuzzer binaries.
if(PARLEVO_FUZZ)
  foreach(target word_list settings high_scores list_import)
    add_executable(fuzz_${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${target}.cpp)
    target_link_libraries(fuzz_${target} PRIVATE parlevo_core)
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
