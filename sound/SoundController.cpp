/*
 * Builds one map of musics and one of effects from a table, and passes each request to the sound
 * found under its index. The current indexes and the two transforms are the shared state: a volume
 * setter stores the transform for later plays and also adjusts channels that exist now.
 */
#include "sound/SoundController.h"

#include <algorithm>

namespace sound {
namespace {

std::map<int, CustomSound> createSoundObjects(const std::vector<Entry>& entries) {
  std::map<int, CustomSound> slots;
  for (const Entry& entry : entries) {
    // A mixer cannot play louder than the recording, so each asset's own level leaves room for its gain.
    CustomSound sound({entry.file, entry.loudness / entry.gain});
    // A loudness of 0.6 at a gain of 2 makes an asset level of 0.3, which the gain brings back to
    // 0.6 at full volume.
    sound.setCustomVolume(entry.gain);
    sound.setLoop(entry.loops);
    // If an index occurs twice, the first entry stays.
    slots.emplace(entry.index, std::move(sound));
  }
  return slots;
}

CustomSound* slot(std::map<int, CustomSound>& slots, int index) {
  const auto found = slots.find(index);
  return found == slots.end() ? nullptr : &found->second;
}

}  // namespace

// The full volume is kept at 1 or more because both volume setters divide by it.
SoundController::SoundController(const Table& table)
    : musics(createSoundObjects(table.musics)),
      sounds(createSoundObjects(table.sounds)),
      volumeReachesAllEffects_(table.volumeReachesAllEffects),
      fullVolume_(std::max(table.fullVolume, 1)) {}

void SoundController::playMusic(int index) {
  const bool changes = index != currentMusicIndex;
  if (changes) stopCurrentMusic();
  currentMusicIndex = index;
  CustomSound* music = slot(musics, index);
  if (!music) return;
  if (changes) music->playSound(_musicTransform);
  // Asking again for the current music starts it only if it was stopped, since stopping drops its
  // channel.
  if (!music->hasChannel()) music->playSound(_musicTransform);
}

void SoundController::playSound(int index) {
  currentSoundIndex = index;
  if (CustomSound* effect = slot(sounds, index)) effect->playSound(_soundTransform);
}

void SoundController::setMusicVolume(int percent) {
  // With a full volume of 80, 100 is cut to 80 and the transform becomes 1.
  percent = std::clamp(percent, 0, std::min(fullVolume_, 100));
  _musicTransform = static_cast<float>(percent) / static_cast<float>(fullVolume_);
  if (CustomSound* music = slot(musics, currentMusicIndex)) music->setVolume(percent);
}

void SoundController::setSoundVolume(int percent) {
  percent = std::max(percent, 0);
  _soundTransform = static_cast<float>(percent) / static_cast<float>(fullVolume_);
  for (auto& [index, effect] : sounds) {
    if (volumeReachesAllEffects_ || index == currentSoundIndex) effect.setVolume(percent);
  }
}

void SoundController::setVolumes(int percent) {
  setMusicVolume(percent);
  setSoundVolume(percent);
}

void SoundController::stopCurrentMusic() {
  if (CustomSound* music = slot(musics, currentMusicIndex)) music->stopSound();
}

void SoundController::stopAllMusics() {
  for (auto& [index, music] : musics) music.stopSound();
}

void SoundController::stopSound(int index) {
  if (CustomSound* effect = slot(sounds, index)) effect->stopSound();
}

void SoundController::stopAllSoundEffects() {
  for (auto& [index, effect] : sounds) effect.stopSound();
}

}  // namespace sound
