# Every window of the program, opened in turn, gives each control a person can use or read a name
# a screen reader can announce.
parlevo_test(NAME accessible_names UI SOURCES accessible_names_test.cpp)
