#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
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

/// Runs the jobs as `makeInParallel` does, on a thread of its own, while its owner goes on; what they made waits here
/// until it is taken. Let go of, it waits for the jobs that are running and starts no more.
class Background {
 public:
  explicit Background(std::vector<Job> jobs);
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  ~Background();

  /// Whether all the jobs have been made, or one has failed.
  bool done() const;
  /// Waits until it is done.
  void finish();
  /// Each job's pixels, with its index, once all are done. A job's exception comes out of here.
  std::vector<std::pair<size_t, Pixels>> take();

 private:
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<std::pair<size_t, Pixels>> made_;
  std::exception_ptr failure_;
  bool done_ = false;
  std::atomic<bool> stopping_ = false;
  std::jthread runner_;
};

}  // namespace platform
