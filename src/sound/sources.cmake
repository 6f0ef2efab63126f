parlevo_sources(
  CORE
    sound_system.cpp
  UI
    sdl_sound.cpp
    sound_switch.cpp
    sound_options.cpp
)
