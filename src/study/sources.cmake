parlevo_sources(UI study_widgets.cpp)
