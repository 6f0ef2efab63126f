# The widget kit: window styles, prompts, the small controls, the word result window and the caret blink
# every window builds from.
parlevo_sources(
  UI
    choix_menu.cpp
    clickable_label.cpp
    close_aware_window.cpp
    controls.cpp
    qt_prompts.cpp
    speaker_button.cpp
    window_style.cpp
    word_result_window.cpp
    caret_blink.cpp
)
