#pragma once
// Callbacks with identity and multicast delegates over them.
// Two callbacks are equal when they have the same target and the same operation: a member
// bound to the same object, or copies of one callback made from a function object. A
// multicast delegate removes the last occurrence of an equal callback, and a call runs the
// list as it stood when the call began.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/object/Object.h"

namespace engine {

struct CallbackKey {
  const void* target = nullptr;
  std::array<unsigned char, 16> operation{};
  bool operator==(const CallbackKey&) const = default;
};

namespace detail {
inline std::uint64_t NextCallbackId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace detail

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;

  // A function object: its identity is this callback and the copies made of it.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  Callback(F&& function) : mFunction(std::forward<F>(function)) {  // NOLINT: implicit like a delegate
    std::uint64_t id = detail::NextCallbackId();
    std::memcpy(mKey.operation.data(), &id, sizeof id);
  }

  // A member of an object; an engine object is held weakly and a dead one is not called.
  template <class T>
  static Callback Bind(T* target, R (T::*method)(Args...)) {
    Callback callback;
    callback.mFunction = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
    callback.mKey.target = target;
    static_assert(sizeof method <= sizeof callback.mKey.operation);
    std::memcpy(callback.mKey.operation.data(), &method, sizeof method);
    if constexpr (std::is_base_of_v<Object, T>) callback.mAlive = target->AliveToken();
    return callback;
  }

  explicit operator bool() const { return static_cast<bool>(mFunction); }
  bool IsTargetAlive() const { return !mAlive || *mAlive; }
  const CallbackKey& key() const { return mKey; }
  bool operator==(const Callback& other) const { return mFunction && other.mFunction && mKey == other.mKey; }

  R operator()(Args... args) const {
    if (!mFunction || !IsTargetAlive()) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return mFunction(std::forward<Args>(args)...);
  }

 private:
  std::function<R(Args...)> mFunction;
  CallbackKey mKey;
  std::shared_ptr<bool> mAlive;
};

struct CallbackKeyHash {
  std::size_t operator()(const CallbackKey& key) const {
    std::uint64_t words[2];
    std::memcpy(words, key.operation.data(), sizeof words);
    std::size_t hash = std::hash<const void*>{}(key.target);
    for (std::uint64_t word : words) hash = hash * 1000003u ^ std::hash<std::uint64_t>{}(word);
    return hash;
  }
};

template <class Signature>
class Delegate;

// Adding and removing cost amortised O(1): removed entries are only marked, and the list is
// compacted once most of it is dead and no call is running. Each entry carries the generation
// it was added and removed in, so a running call sees the list of its own generation.
template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  using Entry = Callback<R(Args...)>;

  Delegate() = default;
  Delegate(const Delegate& other) { CopyLiveEntries(other); }
  Delegate& operator=(const Delegate& other) {
    if (this != &other) {
      Clear();
      CopyLiveEntries(other);
    }
    return *this;
  }
  Delegate(Delegate&& other) noexcept { TakeOver(other); }
  Delegate& operator=(Delegate&& other) noexcept {
    if (this != &other) {
      Clear();
      TakeOver(other);
    }
    return *this;
  }
  ~Delegate() { Clear(); }

  void Add(Entry callback) {
    if (!callback) return;
    if (!mState) {
      mState = std::make_shared<State>();
      mState->owner = this;
    }
    State& state = *mState;
    state.positions[callback.key()].push_back(state.slots.size());
    state.slots.push_back({std::move(callback), ++state.generation, kNever});
    ++state.live;
  }

  // Takes out the last occurrence; an absent callback is ignored.
  void Remove(const Entry& callback) {
    if (!mState || !callback) return;
    State& state = *mState;
    auto found = state.positions.find(callback.key());
    if (found == state.positions.end()) return;
    state.slots[found->second.back()].removed = ++state.generation;
    found->second.pop_back();
    if (found->second.empty()) state.positions.erase(found);
    --state.live;
    if (state.invoking == 0) Tidy();
  }

  // A running call keeps the list it began with.
  void Clear() {
    if (!mState) return;
    mState->owner = nullptr;
    mState.reset();
  }
  bool empty() const { return size() == 0; }
  std::size_t size() const { return mState ? mState->live : 0; }
  bool Contains(const Entry& callback) const {
    return mState && callback && mState->positions.count(callback.key()) > 0;
  }

  Delegate& operator+=(Entry callback) {
    Add(std::move(callback));
    return *this;
  }
  Delegate& operator-=(const Entry& callback) {
    Remove(callback);
    return *this;
  }

  // Runs every callback in order on the list as it stood when the call began; returns the
  // last result. An exception from a callback ends the call and reaches the caller.
  R Invoke(Args... args) const {
    std::shared_ptr<State> state = mState;  // outlives a handler that clears or destroys the delegate
    if (!state) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    Running running(*state);
    const std::uint64_t generation = state->generation;
    const std::size_t count = state->slots.size();
    if constexpr (std::is_void_v<R>) {
      for (std::size_t i = 0; i < count; ++i)
        if (state->slots[i].SeenBy(generation)) state->slots[i].entry(args...);
    } else {
      R result{};
      for (std::size_t i = 0; i < count; ++i)
        if (state->slots[i].SeenBy(generation)) result = state->slots[i].entry(args...);
      return result;
    }
  }
  R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

 private:
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};

  struct Slot {
    Entry entry;
    std::uint64_t added;
    std::uint64_t removed;
    bool SeenBy(std::uint64_t generation) const { return added <= generation && removed > generation; }
  };

  struct State {
    std::deque<Slot> slots;  // a deque, so entries added during a call do not move the running one
    std::unordered_map<CallbackKey, std::vector<std::size_t>, CallbackKeyHash> positions;  // live slots per key
    std::uint64_t generation = 0;
    std::size_t live = 0;
    int invoking = 0;
    Delegate* owner = nullptr;  // null once the delegate let go of this list
  };

  // Counts the calls running on a list and tidies it when the last one ends.
  class Running {
   public:
    explicit Running(State& state) : mState(state) { ++mState.invoking; }
    ~Running() {
      if (--mState.invoking == 0 && mState.owner) mState.owner->Tidy();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    State& mState;
  };

  // Drops the dead entries once they outnumber the live ones.
  void Tidy() {
    State& state = *mState;
    if (state.live == 0) {
      Clear();
      return;
    }
    if (state.slots.size() - state.live <= state.live) return;
    std::deque<Slot> kept;
    state.positions.clear();
    for (Slot& slot : state.slots) {
      if (slot.removed != kNever) continue;
      state.positions[slot.entry.key()].push_back(kept.size());
      kept.push_back(std::move(slot));
    }
    state.slots = std::move(kept);
  }

  void TakeOver(Delegate& other) {
    mState = std::move(other.mState);
    if (mState) mState->owner = this;
  }

  void CopyLiveEntries(const Delegate& other) {
    if (!other.mState) return;
    for (const Slot& slot : other.mState->slots)
      if (slot.removed == kNever) Add(slot.entry);
  }

  std::shared_ptr<State> mState;
};

}  // namespace engine
