#pragma once

#include <functional>
#include <vector>

#include "platform/Pixels.h"

namespace platform {

struct Job {
  /// Given the number of the thread that runs it, below `workerCount()`, for what may not be shared.
  std::function<Pixels(unsigned worker)> make;
  /// About how much memory it takes while it runs.
  size_t bytes = 0;
};

unsigned workerCount();
/// Runs the jobs on a few threads of their own, never more at once than fit in a budget of memory unless one is alone,
/// and hands each one's pixels to `take` on the calling thread as soon as they are ready, with the job's index. A job
/// that throws stops the rest, and its exception comes out of here. `meanwhile` runs on the calling thread while the
/// first jobs run.
void makeInParallel(std::vector<Job> jobs, const std::function<void(size_t, Pixels)>& take,
                    const std::function<void()>& meanwhile = {});

}  // namespace platform
