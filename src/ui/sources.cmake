# The widget kit: window styles, prompts, the small controls and the caret blink every window builds
# from.
parlevo_sources(
  UI
    choix_menu.cpp
    clickable_label.cpp
    close_aware_window.cpp
    controls.cpp
    focus_ring.cpp
    keyboard_access.cpp
    qt_prompts.cpp
    window_style.cpp
    caret_blink.cpp
)
