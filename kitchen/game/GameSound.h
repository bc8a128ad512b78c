#pragma once

#include "sound/SoundController.h"

namespace kitchen {

enum Music { MUSIC_WELCOME, MUSIC_INGAME, MUSIC_YOUWIN };

/// For the rows of a sound table.
constexpr bool loops = true;

struct SoundRules {
  sound::Table table;
  /// The effect that buttons play.
  int click = 0;
  int titleMusic = MUSIC_WELCOME;
  /// What the final screen plays; a game with one tune for everything keeps it going there.
  int finalMusic = MUSIC_YOUWIN;
  /// The volume that switching the toggle on sets.
  int toggleVolume = 80;
  /// Whether the toggle answers a press while the player carries a thing that they took.
  bool toggleWorksWhileCarrying = true;
  /// Whether a new title screen takes the host's word that the app is in the background, and mutes; if not, the
  /// volumes stay as the last activate or deactivate left them.
  bool readsGameIsActive = true;
};

/// A game's sound table, which also knows why it may have to be silent. Silence is a volume of 0: the music runs on.
class GameSound final : public sound::SoundController {
 public:
  static constexpr int gameVolume = 80;

  explicit GameSound(const SoundRules& rules) : SoundController(rules.table), toggleVolume_(rules.toggleVolume) {}

  /// Takes the host's flags. It only ever lowers the volumes.
  void adopt(bool musicOff, bool active);
  /// The player's choice.
  void toggle(bool off);
  void setActive(bool active);
  bool isActive() const { return active_; }
  void setAdvertShowing(bool showing);
  void stopEverything();
  void reset();

  bool soundOff() const { return soundOff_; }
  /// What a level may raise a volume to: the game's volume, or 0 while there is any reason for silence.
  int allowedVolume() const { return soundOff_ || !active_ || advertShowing_ ? 0 : gameVolume; }

 private:
  void silence(bool silent);

  int toggleVolume_;
  bool soundOff_ = false;
  bool active_ = true;
  bool advertShowing_ = false;
};

}  // namespace kitchen
