#pragma once

namespace sound {

/// Opens the maker's more-games page on behalf of the games.
class URLHandler {
 public:
  /// The name of the page's address in settings.xml, which is read once at start-up.
  static constexpr const char* playmoregamesURL = "playMoreGames";

  static void openPlayMoreGames();
};

}  // namespace sound
