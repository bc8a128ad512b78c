#pragma once

#include "kitchen/worktop/Motion.h"

/// Moving things about, and putting moves together. Unless a comment says otherwise, a move acts on the item.
namespace kitchen {

/// Into the target's seat, where it stays.
Move putIn();
inline Move putOn() { return putIn(); }
/// Onto the worktop.
Move setDownAt(Pose pose);
/// Back to where it was taken from.
Move goHome();
/// Upright to where a tool waits for the pointer, since the next step puts it back into the hand.
Move backToHand();
/// Upright to the pointer, for a next step whose tool waits there.
Move backToThePointer();
/// Off the worktop for good.
Move leave();

/// Fades a layer of the target's picture in or out.
Move reveal(const std::string& layer, int ticks = 8);
Move conceal(const std::string& layer, int ticks = 8);
/// A little hop of the target, to show that a press was heard.
Move nudge();

/// The same move with another thing as its item, or as its target.
Move with(std::string item, const Move& move);
Move onto(std::string target, const Move& move);
/// The same move with another thing as both.
Move of(const std::string& thing, const Move& move);
Move pause(int ticks);
/// Takes no time.
Move cue(std::function<void(const Cast&)> action);

}  // namespace kitchen
