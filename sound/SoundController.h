#pragma once

#include <map>
#include <string>
#include <vector>

#include "sound/CustomSound.h"

namespace sound {

/// One music or effect of a table.
struct Entry {
  int index;
  /// The name of its recording in assets/sound/ogg/.
  std::string file;
  float gain = 1;
  bool loops = false;
  /// How loud it is at a table volume of 100, gain included; 1 is the recording's own loudness.
  float loudness = 1;
};

struct Table {
  std::vector<Entry> musics;
  std::vector<Entry> sounds;
  /// In some games a new effect volume reaches only the effect that was played last.
  bool volumeReachesAllEffects = true;
  /// The volume that counts as full: the transforms are the volumes given over it, and the music's is capped there.
  /// A playing channel still takes the volume over 100.
  int fullVolume = 100;
};

/// The sound table of the shell or of a game: creates its sounds once, and plays, levels and stops them by index.
/// An index that the table does not know plays nothing.
class SoundController {
 public:
  explicit SoundController(const Table& table);

  /// Switches to music i. Asking for the music that is playing changes nothing.
  void playMusic(int index);
  void playSound(int index);

  void setMusicVolume(int percent);
  void setSoundVolume(int percent);
  /// Both at once.
  void setVolumes(int percent);

  /// Stops the current music, whatever the index.
  void stopMusic(int /*index*/) { stopCurrentMusic(); }
  void stopCurrentMusic();
  void stopAllMusics();
  void stopSound(int index);
  void stopCurrentSound() { stopSound(currentSoundIndex); }
  void stopAllSoundEffects();

 private:
  using Slots = std::map<int, CustomSound>;
  static constexpr int none = -1;
  static constexpr float startVolume = 0.7F;

  Slots musics;
  Slots sounds;
  bool volumeReachesAllEffects_;
  int fullVolume_;
  float _musicTransform = startVolume;
  float _soundTransform = startVolume;
  int currentMusicIndex = none;
  int currentSoundIndex = none;
};

}  // namespace sound
