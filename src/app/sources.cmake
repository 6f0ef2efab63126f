parlevo_sources(
  UI
    start_up.cpp
)
