#pragma once

#include "stage/Text.h"

namespace book {

/// A sheet of paper with a percentage in its middle. It stands in for the page list, or a page, that is loading.
class GUILoader final : public stage::Node {
 public:
  GUILoader(float width, float height);

  void setProgress(float percent);

 private:
  stage::Text* txt_value = nullptr;
};

}  // namespace book
