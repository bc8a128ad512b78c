#include "games/DarkChocolateCake/Hud.h"

#include "kitchen/hud/RunningScore.h"

namespace darkchocolate {

using namespace kitchen;

void showPointsFrom(Level& level, int frame) {
  level.script(frame, [&level] {
    constexpr Point besideTheClock{506, 40};
    auto* badge = dynamic_cast<RunningScore*>(level.find("scoreText"));
    if (!badge) {
      badge = &level.add<RunningScore>(0);
      badge->moveTo(besideTheClock);
    }
    stage::Report report;
    level.report(report);
    badge->show(std::stoi(report["points"]));
  });
}

}  // namespace darkchocolate
