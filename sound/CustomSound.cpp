/*
 * Plays one asset through at most one channel, which each fresh play stops and replaces.
 */
#include "sound/CustomSound.h"

#include "stage/Stage.h"

namespace sound {
namespace {

constexpr int loopRepeats = 9999;

}  // namespace

void CustomSound::playSound(float volume) {
  if (isLooping && _channel && _channel->playing()) return;
  stopSound();
  _channel = stage::current().services().audio.play(asset_, isLooping ? loopRepeats : 0, volume * customVolumeMax);
}

void CustomSound::stopSound() {
  if (_channel) _channel->stop();
  _channel.reset();
}

void CustomSound::setVolume(int percent) {
  // At a gain of 1.5, 50 percent sets 0.75; without a channel the percentage is dropped.
  if (_channel) _channel->setVolume(static_cast<float>(percent) * customVolumeMax / 100);
}

}  // namespace sound
