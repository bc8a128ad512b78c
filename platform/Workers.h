#pragma once

#include <functional>
#include <vector>

#include "platform/Pixels.h"

namespace platform {

/// Runs the jobs on a few threads of their own, and hands each one's pixels to `take` on the calling thread as soon
/// as they are ready, with the job's index. A job that throws stops the rest, and its exception comes out of here.
void makeInParallel(std::vector<std::function<Pixels()>> jobs, const std::function<void(size_t, Pixels)>& take);

}  // namespace platform
