/*
 * Names the effects that the sound table and the level share.
 */
#pragma once

namespace strawberry {

enum Effect { SOUND_CLOCK, SOUND_CLOCK1, SOUND_MIX, SOUND_CLICK, SOUND_MIX1 };

}  // namespace strawberry
