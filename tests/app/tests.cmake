parlevo_test(NAME app_windows UI SOURCES main_menu_test.cpp list_chooser_test.cpp start_up_test.cpp keyboard_walk_test.cpp)
parlevo_test(NAME app_wide_screen UI SCREEN 1366x768 SOURCES main_menu_wide_screen_test.cpp)
