#include "games/StrawberryCake/BakingClock.h"

#include "games/StrawberryCake/Sounds.h"

namespace strawberry {

BakingClock::BakingClock(sound::SoundController& snd) : Clip("bakingClock", lastFrame) {
  // A ticking that still runs is left alone when it is asked for again.
  script(1, [&snd] { snd.playSound(SOUND_CLOCK); });
  script(96, [&snd] { snd.playSound(SOUND_CLOCK); });
  script(ringsOn, [&snd] {
    snd.stopAllSoundEffects();
    snd.playSound(SOUND_CLOCK1);
  });
  script(lastFrame, [this, &snd] {
    snd.stopAllSoundEffects();
    drop();
  });
}

}  // namespace strawberry
