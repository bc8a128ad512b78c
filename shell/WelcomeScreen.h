#pragma once

#include <functional>

#include "book/ButtonClip.h"
#include "sound/SoundController.h"

namespace shell {

/// The title screen: four pieces of artwork fly in, and then come Play and More games.
class WelcomeScreen final : public stage::Node {
 public:
  WelcomeScreen(sound::SoundController& snd, std::function<void()> onPlay);

 private:
  void startEntry();
  void onCompleteF();
  void onClick(const stage::Node& target);

  sound::SoundController& snd;
  std::function<void()> onPlay_;
  book::ButtonClip* btnPlay = nullptr;
  book::ButtonClip* btnMoreGames = nullptr;
  stage::Subscription clicks_;
};

}  // namespace shell
