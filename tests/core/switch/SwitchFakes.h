/*
 * Replaces what surrounds LoadingManager in its tests and writes what happens to one shared event
 * list. FakeWindows receives the manager's phase callback and starts a FakeLoadingWindow, whose
 * coroutine passes that callback to the real timeline, so the targets' methods run while the test
 * steps frames. FakeTargets builds scripted targets and composites in place of scenes, and
 * FakePlayer holds the player state as plain fields. The list outlives a test and has to be
 * cleared before the next one.
 */
#pragma once
// Fakes of the window layer, the player and the scene and home targets around the loading switch.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/switch/ISwitchPlayer.h"
#include "core/switch/ISwitchTargetFactory.h"
#include "core/switch/ISwitchWindows.h"
#include "core/switch/LoadingTimeline.h"
#include "core/switch/ServiceProvider.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace switchtest {

// Every event of a test, in order, with the real time at which it happened.
struct Event {
  std::string what;
  double at;
};
inline std::vector<Event> gEvents;
inline void Record(std::string what) { gEvents.push_back({std::move(what), engine::Time::realtimeSinceStartup()}); }
// The pointer leads into gEvents, so a later Record may invalidate it; it is null when nothing
// matches.
inline const Event* Find(const std::string& what) {
  for (const Event& e : gEvents)
    if (e.what == what) return &e;
  return nullptr;
}
inline int Count(const std::string& what) {
  int n = 0;
  for (const Event& e : gEvents) n += e.what == what;
  return n;
}
// Gives the first match, or -1, which is lower than a real index: a check that one event precedes
// another does not by itself show that the first one happened.
inline std::ptrdiff_t IndexOf(const std::string& what) {
  for (std::size_t i = 0; i < gEvents.size(); ++i)
    if (gEvents[i].what == what) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

// Stands in for the loading window: runs the real switch timeline.
class FakeLoadingWindow : public engine::Component, public vh::ILoadingFade {
 public:
  // Passing *this as the fade makes the timeline call BeginFadeIn and BeginFadeOut here, where the
  // durations are ignored and only the moment is recorded.
  void Begin(vh::LoadingStateFunc phase) { engine::StartCoroutine(this, vh::RunLoadingTimeline(phase, {}, *this)); }
  void BeginFadeIn(float) override { Record("fade-in"); }
  void BeginFadeOut(float) override { Record("fade-out"); }
};

struct OpenedWindow {
  std::string name;
  std::string group;
  std::optional<std::vector<std::string>> subGroups;
  vh::SwitchParams params;
};

class FakeWindows final : public vh::ISwitchWindows {
 public:
  engine::GameObject* CreateTopWindow(const std::string& windowName, const std::string&,
                                      const vh::SwitchParams& params) override {
    ++topWindows;
    auto* object = engine::GameObject::Create(windowName);
    // The first parameter has to hold exactly a vh::LoadingStateFunc; any_cast throws on another
    // type.
    auto phase = std::any_cast<vh::LoadingStateFunc>(params.at(0));
    object->AddComponent<FakeLoadingWindow>()->Begin(phase);
    return object;
  }
  engine::GameObject* CreateActiveWindow(const std::string& windowName, const std::string& groupName,
                                         const std::optional<std::vector<std::string>>& subGroups,
                                         const vh::SwitchParams& params) override {
    opened.push_back({windowName, groupName, subGroups, params});
    return engine::GameObject::Create(windowName);
  }
  void CreateWindowStack(bool delPrevious) override { Record(delPrevious ? "stack(release)" : "stack"); }

  int topWindows = 0;
  std::vector<OpenedWindow> opened;
};

// A target whose answers are scripted: Preload answers Wait the given number of times first.
class FakeTarget final : public vh::ISwitchTarget {
 public:
  explicit FakeTarget(std::string name, vh::TargetType type = vh::TargetType::None, int preloadWaits = 0,
                      int postloadWaits = 0)
      : mName(std::move(name)), mType(type), mPreloadWaits(preloadWaits), mPostloadWaits(postloadWaits) {}

  vh::WaitReturn Preload() override {
    Record(mName + ".Preload");
    // The counter is compared before it drops: 2 gives Wait, Wait, Continue, so n waits mean n + 1
    // calls, and later calls go on answering Continue.
    return mPreloadWaits-- > 0 ? vh::WaitReturn::Wait : vh::WaitReturn::Continue;
  }
  vh::WaitReturn Postload() override {
    Record(mName + ".Postload");
    return mPostloadWaits-- > 0 ? vh::WaitReturn::Wait : vh::WaitReturn::Continue;
  }
  void Release() override { Record(mName + ".Release"); }
  vh::TargetType Type() const override { return mType; }
  void SetParam(const vh::SwitchParams& param) override {
    Record(mName + ".SetParam");
    lastParam = param;
  }

  vh::SwitchParams lastParam;

 private:
  std::string mName;
  vh::TargetType mType;
  int mPreloadWaits;
  int mPostloadWaits;
};

class FakeComposite final : public vh::ISwitchTarget {
 public:
  explicit FakeComposite(std::vector<std::shared_ptr<vh::ISwitchTarget>> parts) : parts(std::move(parts)) {}
  vh::WaitReturn Preload() override {
    // Calls the parts once and ignores their answers, so a part that answers Wait is not polled
    // again.
    for (auto& part : parts) part->Preload();
    return vh::WaitReturn::Continue;
  }
  vh::WaitReturn Postload() override { return vh::WaitReturn::Continue; }
  void Release() override {}
  // A composite takes its type from its first part, so it needs at least one; at throws on an
  // empty list.
  vh::TargetType Type() const override { return parts.at(0)->Type(); }
  void SetParam(const vh::SwitchParams&) override {}
  std::vector<std::shared_ptr<vh::ISwitchTarget>> parts;
};

class FakeTargets final : public vh::ISceneTargetFactory, public vh::IHomeTargetFactory {
 public:
  std::shared_ptr<vh::ISwitchTarget> MakeSceneTarget(int id) override {
    return std::make_shared<FakeTarget>("scene" + std::to_string(id));
  }
  std::shared_ptr<vh::ISwitchTarget> MakeMultiTarget(std::vector<std::shared_ptr<vh::ISwitchTarget>> targets) override {
    // Shared with the caller, so a test can look into the parts after the switch has started; a
    // later call replaces it.
    lastComposite = std::make_shared<FakeComposite>(std::move(targets));
    return lastComposite;
  }
  std::shared_ptr<vh::ISwitchTarget> MakeHomeSceneTarget(int id) override {
    return std::make_shared<FakeTarget>("home" + std::to_string(id));
  }
  std::shared_ptr<FakeComposite> lastComposite;
};

class FakePlayer final : public vh::ISwitchPlayer {
 public:
  std::optional<int> LastSceneId() override { return lastSceneId; }
  void SetOnline(bool value) override { online = value; }
  // Empty stands for a player whose data is not loaded.
  std::optional<int> lastSceneId;
  bool online = true;
};

}  // namespace switchtest
