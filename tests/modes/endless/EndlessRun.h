#pragma once
// An endless run's scene on the run fixture: main scene 43 ("endlessmode", relation to 431 of
// endless set 7), the timer, tag HUD, combo and popup templates, the tag tables, and one
// endless slot per actor of the set (each slot's rules fit exactly its own actor).
#include <memory>
#include <string>
#include <vector>

#include "modes/endless/EndlessData.h"
#include "modes/endless/EndlessTagCountWindow.h"
#include "modes/endless/EndlessTimerWindow.h"
#include "modes/endless/SceneEndlessTimeLogic.h"
#include "modes/endless/SceneTimeSpecialEndlessLogic.h"
#include "modes/endless/SpecialEndlessTagCountWindow.h"
#include "tests/support/runs/RunPlay.h"

namespace endlesstest {

inline constexpr int kMain = 43;
inline constexpr int kSub = 431;
inline constexpr std::int64_t kRefresh = 1767225600;

struct RunSpec {
  std::string mission = "2";
  int limitedTime = 60;
  int baseAward = 10;
  // Actors of set 7 given a slot each, in order.
  std::vector<std::string> slots{"fox", "owl", "frog"};
  std::vector<std::pair<std::string, std::string>> settings;
};

// Templates of the endless windows (timer, both HUDs, combo, popup) for the scene windows' bundle.
std::vector<std::pair<std::string, std::string>> EndlessWindows();

// The catalogue, tables and templates both endless plays use, and their slots.
class EndlessScene : public vhtest::RunPlay {
 public:
  explicit EndlessScene(const RunSpec& spec);

  // One slot per actor of the spec under the played scene's actor node.
  void AddSlots();
  // The actor in the slot of that actor name; null when the slot is empty.
  vh::Actor* Slot(const std::string& actor) const;
  void Tap(const std::string& actor);
  // The target tags in HUD order.
  std::vector<std::string> Targets();
  // An actor of a slot that carries (or does not carry) a target.
  std::string KeyActor(bool key);
  // Past the timer's start, and the new actors' find cool-down.
  void PastStart();
  // The texts the HUD's popups show now.
  std::vector<std::string> Popups() const;

  vh::EndlessTagPlay* tagPlay = nullptr;
  RunSpec mSpec;
};

class EndlessRun : public EndlessScene {
 public:
  explicit EndlessRun(const RunSpec& spec = {});

  std::shared_ptr<vh::EndlessData> data;
  vh::SceneEndlessTimeLogic* logic = nullptr;

  vh::EndlessTimerWindow* Timer() const { return logic ? logic->GetTimerWindow() : nullptr; }
  vh::EndlessTagCountWindow* Hud() const;
};

// The timed endless-tag scene 214 of endless set 7 (total and mission of the spec).
class SpecialScene : public EndlessScene {
 public:
  static constexpr int kSceneId = 214;
  // correct: the template's seconds per find.
  SpecialScene(const RunSpec& spec, const std::string& totalStar, int correct);

  vh::SceneTimeSpecialEndlessLogic* logic = nullptr;
  vh::SpecialEndlessTagCountWindow* Hud() const;
  vh::TimeoutWindow* Clock() const { return logic ? logic->GetTimeoutWindow() : nullptr; }
};

}  // namespace endlesstest
