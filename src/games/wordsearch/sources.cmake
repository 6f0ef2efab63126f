parlevo_sources(
  CORE
    word_search_rules.cpp
    word_search_worksheet.cpp
  UI
    word_search_options.cpp
    word_search_window.cpp
)
