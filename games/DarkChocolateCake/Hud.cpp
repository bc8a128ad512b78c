#include "games/DarkChocolateCake/Hud.h"

#include "kitchen/hud/RunningScore.h"

namespace darkchocolate {

using namespace kitchen;

void showPointsFrom(Level& level, int frame) {
  level.script(frame, [&level] {
    // Under the clock, on the bare wall: beside it the pill would cover the window.
    constexpr Point underTheClock{660, 92};
    auto* badge = dynamic_cast<RunningScore*>(level.find("scoreText"));
    if (!badge) {
      badge = &level.add<RunningScore>(0);
      badge->moveTo(underTheClock);
    }
    stage::Report report;
    level.report(report);
    badge->show(std::stoi(report["points"]));
  });
}

}  // namespace darkchocolate
