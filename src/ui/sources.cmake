# The widget kit: window styles, prompts and the small controls every window builds from.
parlevo_sources(
  UI
    qt_prompts.cpp
    window_style.cpp
)
