#pragma once

#include "shell/AppShell.h"
#include "stage/Report.h"
#include "tools/harness/Rig.h"

namespace harness {

/// The whole app on a rig, just started and activated.
class App : public Rig {
 public:
  explicit App(const Setup& setup = {});

  shell::AppShell& shell() { return shell_; }

  /// What every reporting node in the tree tells, and: `carried` (a name), `pointer` (shown or hidden), `sounds`
  /// (file:volume of each that plays), `links`, `shares` and `adverts` (all that were asked for). Lists have commas.
  stage::Report state();
  /// Only what the reporting nodes tell, which is quicker to gather in a long run.
  stage::Report facts();

 private:
  shell::AppShell& shell_;
};

}  // namespace harness
