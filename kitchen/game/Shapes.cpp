#include "kitchen/game/Shapes.h"

#include "kitchen/screens/Instructions.h"
#include "kitchen/screens/LevelMap.h"
#include "kitchen/screens/ReportCard.h"
#include "kitchen/screens/ScorePanel.h"

namespace kitchen {

void LevelMapGame::startGame() {
  addNewChild(std::make_unique<Instructions>(*this, [this] { leaveInstructions(); }));
}

void LevelMapGame::createLevelMap() { addNewChild(std::make_unique<LevelMap>(*this)); }

void ShopLevelGame::leaveInstructions() {
  showAd("Reward");
  startLevel(0);
}

void ShopLevelGame::store(const LevelResult& result, const LevelRules& levelRules) {
  if (progress_.currentLevel != 0) return LevelMapGame::store(result, levelRules);
  // The shop is graded by its total or its bonus, and its seconds do not count towards the cooking levels' stars.
  progress_.finished[0] = {result, rules().report.starsFor(result)};
}

void ShopLevelGame::createLevelUp() {
  if (progress_.currentLevel != 0) return createLevelMap();
  addNewChild(std::make_unique<ReportCard>(*this, [this] { createLevelMap(); }));
}

void LinearGame::createLevelUp() { addNewChild(std::make_unique<ScorePanel>(*this)); }

void OneRunGame::startGame() {
  nextLevel(0);
  snd().setVolumes(snd().allowedVolume());
}

}  // namespace kitchen
