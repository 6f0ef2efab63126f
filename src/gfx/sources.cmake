parlevo_sources(
  CORE
    gdi.cpp
    bitmap.cpp
    tile.cpp
    sprite_bitmaps.cpp
    sprite.cpp
)
