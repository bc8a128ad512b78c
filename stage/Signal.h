#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace stage {

/// Whatever owns handlers, timers, tweens or loads. They all end when it does.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { end(); }

  bool alive() const { return *alive_; }
  std::shared_ptr<const bool> lifeline() const { return alive_; }

 protected:
  void end() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer that empties itself when what it points to is dropped.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target), alive_(target ? target->lifeline() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

/// A handle on a handler, timer, tween or load, for ending it before its owner ends. It need not be kept.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(const Owner& owner) : ownerAlive_(owner.lifeline()), wanted_(std::make_shared<bool>(true)) {}

  bool active() const { return wanted_ && *wanted_ && *ownerAlive_; }
  void cancel() const {
    if (wanted_) *wanted_ = false;
  }

 private:
  std::shared_ptr<const bool> ownerAlive_;
  std::shared_ptr<bool> wanted_;
};

/// Calls its handlers in the order in which they came. One that is added during a call waits for the next.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription connect(const Owner& owner, Handler handler) {
    prune();
    slots_.push_back(std::make_shared<Slot>(Slot{Subscription(owner), std::move(handler)}));
    return slots_.back()->subscription;
  }

  void emit(Args... args) {
    prune();
    for (const auto& slot : std::vector(slots_)) {
      if (slot->subscription.active()) slot->handler(args...);
    }
  }

  size_t size() const {
    return static_cast<size_t>(
        std::ranges::count_if(slots_, [](const auto& slot) { return slot->subscription.active(); }));
  }

 private:
  struct Slot {
    Subscription subscription;
    Handler handler;
  };

  void prune() {
    std::erase_if(slots_, [](const auto& slot) { return !slot->subscription.active(); });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace stage
