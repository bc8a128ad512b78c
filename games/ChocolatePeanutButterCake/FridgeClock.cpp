/*
 * Schedules the clock's sounds as frame scripts on a clip: ticking from frame 2, the ring at 82
 * and its own removal at 93.
 */
#include "games/ChocolatePeanutButterCake/FridgeClock.h"

#include "games/ChocolatePeanutButterCake/Sounds.h"

namespace peanut {

FridgeClock::FridgeClock(sound::SoundController& snd) : Clip("mc_clock_286", lastFrame) {
  // The scripts hold the controller by reference, so it has to outlive the clip.
  script(2, [&snd] { snd.playSound(SOUND_CLOCK); });
  script(ringsOn, [&snd] {
    snd.stopAllSoundEffects();
    snd.stopSound(SOUND_CLOCK);
    snd.playSound(SOUND_CLOCK1);
  });
  script(lastFrame, [this] { drop(); });
}

}  // namespace peanut
