parlevo_sources(
  UI
    give_hint.cpp
    error_notice.cpp
    accent_strip.cpp
    choose_a_list.cpp
    high_score_form.cpp
)
