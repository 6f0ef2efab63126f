parlevo_test(NAME widget_kit UI SOURCES widget_kit_test.cpp caret_blink_test.cpp keyboard_access_test.cpp)
