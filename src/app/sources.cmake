parlevo_sources(
  UI
    start_up.cpp
    main_menu.cpp
    list_chooser.cpp
    activity_routes.cpp
    program_navigation.cpp
)
