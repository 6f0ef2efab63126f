parlevo_sources(
  CORE
    password_store.cpp
    list_file_edits.cpp
  UI
    teacher_entry.cpp
)
