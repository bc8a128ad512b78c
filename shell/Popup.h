#pragma once

#include <functional>
#include <string>

#include "sound/SoundController.h"
#include "stage/Node.h"

namespace shell {

/// A yes-or-no question over a dimmed screen. It takes the pointer over the whole view.
class Popup final : public stage::Node {
 public:
  /// Its dialog is the picture "shell/<name>".
  Popup(const std::string& name, sound::SoundController& snd, std::function<void()> onYes, std::function<void()> onNo);
};

}  // namespace shell
