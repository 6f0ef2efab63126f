parlevo_sources(
  CORE
    sound_system.cpp
  UI
    sdl_sound.cpp
)
