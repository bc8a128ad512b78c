#include "platform/Workers.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

/// Enough to decode a new screen's pictures in a fraction of the time.
constexpr unsigned mostWorkers = 4;
/// Two pictures of the whole screen.
constexpr size_t bytesAtOnce = size_t{14} << 20;

}  // namespace

unsigned workerCount() { return std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, mostWorkers); }

void makeInParallel(std::vector<Job> jobs, const std::function<void(size_t, Pixels)>& take,
                    const std::function<void()>& meanwhile) {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::pair<size_t, Pixels>> made;
  std::exception_ptr failure;
  size_t next = 0;
  size_t bytesRunning = 0;

  const auto work = [&](unsigned worker) {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [&] {
        return next == jobs.size() || bytesRunning == 0 || bytesRunning + jobs[next].bytes <= bytesAtOnce;
      });
      if (next == jobs.size()) return;
      const size_t job = next++;
      bytesRunning += jobs[job].bytes;
      lock.unlock();
      try {
        Pixels pixels = jobs[job].make(worker);
        lock.lock();
        made.emplace_back(job, std::move(pixels));
      } catch (...) {
        lock.lock();
        if (!failure) failure = std::current_exception();
        next = jobs.size();
      }
      bytesRunning -= jobs[job].bytes;
      changed.notify_all();
    }
  };
  std::vector<std::jthread> workers;
  for (unsigned worker = 0; worker < std::min<size_t>(workerCount(), jobs.size()); ++worker) {
    workers.emplace_back(
        [&work](unsigned number) {
          work(number);
          // SDL keeps an error message for each thread that had one, which only its own threads let go of.
          SDL_TLSCleanup();
        },
        worker);
  }

  const auto stop = [&] {
    const std::scoped_lock lock(mutex);
    next = jobs.size();
    changed.notify_all();
  };
  if (meanwhile) {
    try {
      meanwhile();
    } catch (...) {
      stop();
      throw;
    }
  }
  for (size_t taken = 0; taken < jobs.size(); ++taken) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return failure || !made.empty(); });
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
      stop();
      throw;
    }
  }
}

Background::Background(std::vector<Job> jobs) {
  // Each job stops at once once it is let go of, so that letting go waits only for those already running.
  for (Job& job : jobs) {
    job.make = [this, make = std::move(job.make)](unsigned worker) {
      if (stopping_) throw std::runtime_error("let go of");
      return make(worker);
    };
  }
  runner_ = std::jthread([this, jobs = std::move(jobs)]() mutable {
    std::exception_ptr failure;
    try {
      makeInParallel(std::move(jobs), [this](size_t job, Pixels pixels) {
        const std::scoped_lock lock(mutex_);
        made_.emplace_back(job, std::move(pixels));
      });
    } catch (...) {
      failure = std::current_exception();
    }
    const std::scoped_lock lock(mutex_);
    failure_ = failure;
    done_ = true;
    finished_.notify_all();
  });
}

Background::~Background() { stopping_ = true; }

bool Background::done() const {
  const std::scoped_lock lock(mutex_);
  return done_;
}

void Background::finish() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return done_; });
}

std::vector<std::pair<size_t, Pixels>> Background::take() {
  finish();
  const std::scoped_lock lock(mutex_);
  if (failure_) std::rethrow_exception(failure_);
  return std::move(made_);
}

}  // namespace platform
