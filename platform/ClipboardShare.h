#pragma once

#include "stage/Node.h"
#include "stage/services/Services.h"

namespace platform {

/// The desktop has no share sheet: the texts go to the clipboard, and a brief notice says so.
class ClipboardShare final : public stage::ShareSheet {
 public:
  void share(const std::vector<std::string>& texts) override;

 private:
  void showNotice(const std::string& words);

  stage::Ref<stage::Node> notice_;
};

}  // namespace platform
