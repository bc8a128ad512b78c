/*
 * Keeps the player's choice, the app's state and a showing advert as separate flags, so that each
 * can end without wiping out the others.
 */
#include "kitchen/game/GameSound.h"

namespace kitchen {

void GameSound::adopt(bool musicOff, bool active) {
  soundOff_ = musicOff;
  active_ = active;
  if (soundOff_ || !active_) setVolumes(0);
}

void GameSound::toggle(bool off) {
  soundOff_ = off;
  setVolumes(off ? 0 : toggleVolume_);
}

void GameSound::setActive(bool active) {
  active_ = active;
  silence(!active);
}

void GameSound::setAdvertShowing(bool showing) {
  advertShowing_ = showing;
  silence(showing);
}

// The end of an advert or a return to the app leaves the volumes at 0 if the player has switched
// the sound off.
void GameSound::silence(bool silent) { setVolumes(silent || soundOff_ ? 0 : gameVolume); }

void GameSound::stopEverything() {
  stopAllSoundEffects();
  stopAllMusics();
}

void GameSound::reset() {
  soundOff_ = false;
  stopCurrentMusic();
}

}  // namespace kitchen
