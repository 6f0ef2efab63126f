parlevo_sources(
  UI
    teacher_entry.cpp
)
