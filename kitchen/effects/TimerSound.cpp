/*
 * Plans all its sounds in the constructor, as scripts on the clip's frames. They hold the sound
 * controller by reference, so it must outlive the clip.
 */
#include "kitchen/effects/TimerSound.h"

namespace kitchen {

TimerSound::TimerSound(std::string name, sound::SoundController& snd, const TimerSoundFrames& frames)
    : Clip(std::move(name), frames.lastFrame) {
  for (const int frame : frames.ticksOn) script(frame, [&snd, tick = frames.tick] { snd.playSound(tick); });
  script(frames.ringsOn, [&snd, ring = frames.ring] {
    snd.stopAllSoundEffects();
    snd.playSound(ring);
  });
  script(frames.lastFrame, [this, &snd, silent = frames.silentAtEnd] {
    if (silent) snd.stopAllSoundEffects();
    drop();
  });
}

}  // namespace kitchen
