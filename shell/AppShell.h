#pragma once

#include "stage/Node.h"

namespace shell {

/// The root of the app.
class AppShell final : public stage::Node {};

}  // namespace shell
