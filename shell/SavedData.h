#pragma once

namespace shell {

/// The one thing that the app keeps between runs: whether the book's hint is still to be shown.
class SavedData {
 public:
  SavedData();

  /// True once on a device, and false ever after.
  bool takeHint();

 private:
  void updateSavedData() const;

  bool showHint = true;
};

}  // namespace shell
