parlevo_test(NAME platform SOURCES text_file_test.cpp folder_roles_test.cpp safe_open_test.cpp data_folder_setup_test.cpp platform_test.cpp data_lock_test.cpp)
