#pragma once
// Polled waits: the frame loop asks KeepWaiting once per frame while a task waits on one.
#include <functional>
#include <utility>

namespace engine {

class WaitObject {
 public:
  virtual ~WaitObject() = default;
  virtual bool KeepWaiting() = 0;
};

// Real seconds, counted from when the wait is made.
class WaitForSecondsRealtime final : public WaitObject {
 public:
  explicit WaitForSecondsRealtime(double seconds);
  bool KeepWaiting() override;

 private:
  double mUntil;
};

class WaitUntil final : public WaitObject {
 public:
  explicit WaitUntil(std::function<bool()> condition) : mCondition(std::move(condition)) {}
  bool KeepWaiting() override { return !mCondition(); }

 private:
  std::function<bool()> mCondition;
};

class WaitWhile final : public WaitObject {
 public:
  explicit WaitWhile(std::function<bool()> condition) : mCondition(std::move(condition)) {}
  bool KeepWaiting() override { return mCondition(); }

 private:
  std::function<bool()> mCondition;
};

// Awaitable markers for the built-in waits.
struct NextFrame {};
struct EndOfFrame {};
struct WaitFrames {
  int count = 1;
};
// Scaled game seconds: stands still while the time scale is 0.
struct WaitForSeconds {
  float seconds = 0.0f;
};

}  // namespace engine
