#include "platform/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace platform {
namespace {

/// Enough to decode a new screen's pictures in a fraction of the time, without holding many large ones at once.
constexpr unsigned mostWorkers = 4;

}  // namespace

void makeInParallel(std::vector<std::function<Pixels()>> jobs, const std::function<void(size_t, Pixels)>& take) {
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<std::pair<size_t, Pixels>> made;
  std::exception_ptr failure;
  std::atomic<size_t> next = 0;

  const auto work = [&] {
    for (size_t job; (job = next++) < jobs.size();) {
      try {
        Pixels pixels = jobs[job]();
        const std::scoped_lock lock(mutex);
        made.emplace_back(job, std::move(pixels));
      } catch (...) {
        const std::scoped_lock lock(mutex);
        if (!failure) failure = std::current_exception();
        next = jobs.size();
      }
      ready.notify_one();
    }
  };
  const unsigned count = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, mostWorkers);
  std::vector<std::jthread> workers;
  for (unsigned worker = 0; worker < std::min<size_t>(count, jobs.size()); ++worker) workers.emplace_back(work);

  for (size_t taken = 0; taken < jobs.size(); ++taken) {
    std::unique_lock lock(mutex);
    ready.wait(lock, [&] { return failure || !made.empty(); });
    if (failure) {
      lock.unlock();
      workers.clear();
      std::rethrow_exception(failure);
    }
    auto [job, pixels] = std::move(made.front());
    made.pop_front();
    lock.unlock();
    try {
      // Each is uploaded and let go of while the others are still being made, so that few wait at once.
      take(job, std::move(pixels));
    } catch (...) {
      next = jobs.size();
      throw;
    }
  }
}

}  // namespace platform
