parlevo_test(NAME app_windows UI SOURCES main_menu_test.cpp list_chooser_test.cpp start_up_test.cpp)
