/*
 * Holds a single flag, stored as the text "true" or "false" and written back when it changes.
 */
#include "shell/SavedData.h"

#include "stage/Stage.h"

namespace shell {
namespace {

constexpr const char* storeName = "gamedata11";
constexpr const char* hintKey = "showHint1";

}  // namespace

SavedData::SavedData() {
  if (const auto stored = stage::current().services().store.read(storeName, hintKey)) {
    showHint = *stored == "true";
  } else {
    updateSavedData();
  }
}

bool SavedData::takeHint() {
  if (!showHint) return false;
  showHint = false;
  // Stored before the caller shows the hint, so closing the app meanwhile does not bring it back.
  updateSavedData();
  return true;
}

void SavedData::updateSavedData() const {
  stage::current().services().store.write(storeName, hintKey, showHint ? "true" : "false");
}

}  // namespace shell
