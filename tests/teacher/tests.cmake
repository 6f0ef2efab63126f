parlevo_test(NAME teacher_rules SOURCES password_store_test.cpp list_file_edits_test.cpp full_disk_test.cpp)
parlevo_test(NAME teacher_windows UI SOURCES password_windows_test.cpp list_windows_test.cpp manager_windows_test.cpp)
