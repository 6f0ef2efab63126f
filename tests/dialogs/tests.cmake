parlevo_test(NAME dialogs UI SOURCES dialogs_test.cpp)
