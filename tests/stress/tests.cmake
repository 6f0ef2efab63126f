add_executable(stress_worker ${CMAKE_CURRENT_LIST_DIR}/stress_worker.cpp)
target_link_libraries(stress_worker PRIVATE parlevo_core)
parlevo_test(NAME shared_folder SOURCES shared_folder_test.cpp)
target_compile_definitions(test_shared_folder PRIVATE PARLEVO_STRESS_WORKER="$<TARGET_FILE:stress_worker>")
add_dependencies(test_shared_folder stress_worker)
# The classroom folder with real accounts, made by the test itself (it needs root; skipped elsewhere).
add_test(NAME classroom_accounts
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/classroom_accounts_test.sh $<TARGET_FILE:stress_worker>
                 ${CMAKE_SOURCE_DIR}/scripts/setup-classroom-folder ${PARLEVO_PROGRAM_DIR})
set_tests_properties(classroom_accounts PROPERTIES SKIP_RETURN_CODE 77)
