parlevo_test(NAME data SOURCES word_list_file_test.cpp settings_file_test.cpp high_scores_test.cpp word_draw_test.cpp list_import_test.cpp list_export_test.cpp)
