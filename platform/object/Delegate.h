#pragma once
// Callbacks with identity and multicast delegates over them.
// Two callbacks are equal when they have the same target and the same operation: a member
// bound to the same object, or copies of one callback made from a function object. A
// multicast delegate removes the last occurrence of an equal callback, and a call runs the
// list as it stood when the call began.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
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

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  using Entry = Callback<R(Args...)>;

  void Add(Entry callback) {
    if (!callback) return;
    auto next = std::make_shared<std::vector<Entry>>(mList ? *mList : std::vector<Entry>{});
    next->push_back(std::move(callback));
    mList = std::move(next);
  }

  // Takes out the last occurrence; an absent callback is ignored.
  void Remove(const Entry& callback) {
    if (!mList) return;
    for (auto it = mList->rbegin(); it != mList->rend(); ++it) {
      if (*it == callback) {
        auto next = std::make_shared<std::vector<Entry>>(*mList);
        next->erase(next->begin() + (std::distance(it, mList->rend()) - 1));
        mList = next->empty() ? nullptr : std::move(next);
        return;
      }
    }
  }

  void Clear() { mList.reset(); }
  bool empty() const { return !mList || mList->empty(); }
  std::size_t size() const { return mList ? mList->size() : 0; }
  bool Contains(const Entry& callback) const {
    return mList && std::find(mList->begin(), mList->end(), callback) != mList->end();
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
    auto snapshot = mList;
    if constexpr (std::is_void_v<R>) {
      if (!snapshot) return;
      for (const auto& entry : *snapshot) entry(args...);
    } else {
      R result{};
      if (!snapshot) return result;
      for (const auto& entry : *snapshot) result = entry(args...);
      return result;
    }
  }
  R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

 private:
  std::shared_ptr<const std::vector<Entry>> mList;
};

}  // namespace engine
