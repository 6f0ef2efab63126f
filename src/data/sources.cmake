parlevo_sources(
  CORE
    app_state.cpp
    word_list_file.cpp
    settings_file.cpp
    high_scores.cpp
    word_draw.cpp
)
