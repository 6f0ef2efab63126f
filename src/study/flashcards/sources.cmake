parlevo_sources(
  CORE flash_cards_rules.cpp card_cover.cpp
  UI flash_cards_options.cpp flash_cards_window.cpp)
