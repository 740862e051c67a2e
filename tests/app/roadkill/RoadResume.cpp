#include "tests/app/roadkill/RoadResume.h"

#include <algorithm>
#include <fstream>

namespace vhtest {
namespace {

constexpr const char* kOpeningWindow = "GlobalOpeningWindow(Clone)";
constexpr const char* kHomeUnlockWindow = "HomeBlockWaitForUnlockWindow(Clone)";
// A returning player's main window is up well before this frame of a boot.
constexpr int kResumeFrame = 2000;
constexpr int kHomeStop = 3;
constexpr int kHomeDoneStop = 6;
constexpr int kParkTopMoonLevel = 5;


const nlohmann::json* Mark(const nlohmann::json& playerData) {
  const nlohmann::json* blocks = playerData.contains("homeBlockMap") ? &playerData["homeBlockMap"] : nullptr;
  if (!blocks || !blocks->contains("Porch")) return nullptr;
  const nlohmann::json& marks = (*blocks)["Porch"]["markMap"];
  return marks.contains("Lamp") ? &marks["Lamp"] : nullptr;
}

bool Won(const nlohmann::json& playerData, const char* scene) {
  return playerData.contains("sceneDataMap") && playerData["sceneDataMap"].contains(scene) &&
         playerData["sceneDataMap"][scene].value("success", 0) == 1;
}

bool Taps(const nlohmann::json& step, const std::string& object) {
  return step.contains("tapObject") && step["tapObject"].get<std::string>().find(object) != std::string::npos;
}

}  // namespace

RoadStage StageOf(const nlohmann::json& playerData) {
  if (!Won(playerData, "meadow")) return RoadStage::FirstScene;
  if (playerData.value("lastSignDay", 0) == 0) return RoadStage::SignIn;
  // The park is done once its second visit has found the rest (its top moon level).
  if (!Won(playerData, "park") || playerData["sceneDataMap"]["park"].value("moonLevel", 0) < kParkTopMoonLevel)
    return playerData["sceneDataMap"].contains("park") ? RoadStage::ParkEntered : RoadStage::Park;
  if (!playerData.contains("homeBlockMap") || !playerData["homeBlockMap"].contains("Porch")) return RoadStage::Home;
  const nlohmann::json* lamp = Mark(playerData);
  if (!lamp) return RoadStage::HomeUnlocked;
  return lamp->value("uintVal2", 0) == 1 ? RoadStage::HomeDone : RoadStage::HomeRepairing;
}

const char* NameOf(RoadStage stage) {
  switch (stage) {
    case RoadStage::FirstScene: return "first scene";
    case RoadStage::SignIn: return "sign-in";
    case RoadStage::Park: return "park";
    case RoadStage::ParkEntered: return "park entered";
    case RoadStage::Home: return "home";
    case RoadStage::HomeUnlocked: return "home unlocked";
    case RoadStage::HomeRepairing: return "home repairing";
    case RoadStage::HomeDone: return "home done";
  }
  return "?";
}

bool Resumable(RoadStage stage) {
  return stage == RoadStage::FirstScene || stage == RoadStage::Home || stage == RoadStage::HomeUnlocked ||
         stage == RoadStage::HomeDone;
}

bool RoadResume::Load(const std::string& roadScript) {
  std::ifstream in(roadScript);
  mRoad = nlohmann::json::parse(in, nullptr, false);
  return !mRoad.is_discarded() && mRoad.contains("steps") && mRoad.contains("stops") && StopFrame(kHomeDoneStop) > 0;
}

int RoadResume::LastFrame() const {
  int last = 0;
  for (const nlohmann::json& step : mRoad["steps"]) last = std::max(last, step.value("frame", 0));
  return last;
}

int RoadResume::StopFrame(int stop) const {
  for (const nlohmann::json& each : mRoad["stops"])
    if (each.value("stop", 0) == stop) return each.value("frame", 0);
  return 0;
}

nlohmann::json RoadResume::From(int stopFrame, const std::string& skippedTap, bool skipNextBack) const {
  nlohmann::json steps = nlohmann::json::array();
  for (const nlohmann::json& step : mRoad["steps"])
    if (Taps(step, kOpeningWindow)) steps.push_back(step);
  bool skippingBack = skipNextBack && skippedTap.empty();
  for (const nlohmann::json& step : mRoad["steps"]) {
    if (step.value("frame", 0) < stopFrame) continue;
    if (!skippedTap.empty() && Taps(step, skippedTap)) {
      skippingBack = skipNextBack;
      continue;
    }
    if (skippingBack && step.value("back", false)) {
      skippingBack = false;
      continue;
    }
    nlohmann::json moved = step;
    moved["frame"] = step.value("frame", 0) - stopFrame + kResumeFrame;
    steps.push_back(std::move(moved));
  }
  return {{"steps", steps}};
}

nlohmann::json RoadResume::ScriptFor(const nlohmann::json& playerData) const {
  switch (StageOf(playerData)) {
    case RoadStage::FirstScene: return {{"steps", mRoad["steps"]}};
    case RoadStage::Home: return From(StopFrame(kHomeStop), {}, false);
    // Unlocked already: no unlock window, and no mascot for the back key to close.
    case RoadStage::HomeUnlocked: return From(StopFrame(kHomeStop), kHomeUnlockWindow, true);
    case RoadStage::SignIn:
    case RoadStage::Park:
    case RoadStage::ParkEntered:
    case RoadStage::HomeRepairing: return {};
    // The guide that the first back key closed is not shown again.
    case RoadStage::HomeDone: return From(StopFrame(kHomeDoneStop), {}, true);
  }
  return {};
}

}  // namespace vhtest
