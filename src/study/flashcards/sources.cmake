parlevo_sources(
  CORE card_deck.cpp card_cover.cpp
  UI flash_card_options.cpp flash_card_viewer.cpp)
