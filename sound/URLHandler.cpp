/*
 * Hands the page's settings name to the stage's link service.
 */
#include "sound/URLHandler.h"

#include "stage/Stage.h"

namespace sound {

void URLHandler::openPlayMoreGames() { stage::current().services().links.follow(playmoregamesURL); }

}  // namespace sound
