/*
 * Feeds made-up SDL events to Input and checks what reaches the stage. The fixture writes each
 * press and release at the root into one list, and the last test adds focus changes and keys to
 * it, so a single comparison covers both the order and the absence of extra events.
 */
#include "platform/Input.h"

#include <gmock/gmock.h>

#include "tools/harness/Rig.h"

namespace {

using testing::ElementsAre;

struct InputTest : testing::Test {
  harness::Rig rig;
  platform::Input input{rig.stage()};
  std::vector<std::string> heard;

  InputTest() {
    for (const auto& [type, name] :
         {std::pair{stage::Pointer::press, "press "}, {stage::Pointer::release, "release "}}) {
      // The word is copied into the handler, because the loop's binding is gone by the time an
      // event arrives.
      rig.root().on(type, [this, word = name](const stage::PointerEvent& event) {
        heard.push_back(word + std::to_string(int(event.position.x)) + "," + std::to_string(int(event.position.y)));
      });
    }
  }
  // The window is twice as wide as the stage and just as high, so x is halved and y stays: 400,240
  // lands on 200,240.
  void send(const SDL_Event& event) { input.handle(event, {1600, 480}); }
  void mouse(Uint32 type, Uint8 button, int x, int y) {
    send({.button = {.type = type, .button = button, .x = x, .y = y}});
  }
  // SDL gives a finger's place as a fraction of the window: 0.25 is 400 of 1600, which is 200 on
  // the stage.
  void finger(Uint32 type, int id, float x) { send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5F}}); }
};

TEST_F(InputTest, TheLeftButtonIsStretchedOntoTheStageAndLandsEvenOutsideTheWindow) {
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0);
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 240);
  mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0);
  // Halved, 2000 is 1000, past the stage's right side, so it is held at 799; -30 is held at 0.
  mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2000, -30);
  EXPECT_THAT(heard, ElementsAre("press 200,240", "release 799,0"));
}

TEST_F(InputTest, TheFirstFingerDownOwnsThePointer) {
  finger(SDL_FINGERDOWN, 1, 0.25F);
  finger(SDL_FINGERDOWN, 2, 0.5F);
  finger(SDL_FINGERMOTION, 2, 0.75F);
  // The second finger's move has changed nothing.
  EXPECT_EQ(rig.stage().pointer().position().x, 200);
  finger(SDL_FINGERUP, 1, 0.125F);
  finger(SDL_FINGERUP, 2, 0.75F);
  EXPECT_THAT(heard, ElementsAre("press 200,240", "release 100,240"));
  EXPECT_EQ(rig.stage().pointer().over(), nullptr);
}

TEST_F(InputTest, FocusIsReportedOnceForEachChangeAndAHeldBackKeyOnce) {
  rig.stage().onActivate.connect(rig.root(), [this] { heard.emplace_back("activate"); });
  rig.stage().onDeactivate.connect(rig.root(), [this] { heard.emplace_back("deactivate"); });
  rig.stage().onKey.connect(rig.root(), [this](auto key) { heard.push_back(key == stage::Key::back ? "back" : "?"); });
  // This and the first gain of focus together make one "activate".
  input.setActive(true);
  for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  // The first event is the press itself and the second a repeat from holding the key.
  for (const Uint8 repeat : {0, 1})
    send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_THAT(heard, ElementsAre("activate", "deactivate", "activate", "back"));
}

}  // namespace
