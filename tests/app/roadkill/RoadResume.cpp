#include "tests/app/roadkill/RoadResume.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace vhtest {
namespace {

constexpr std::string_view kOpeningWindow = "GlobalOpeningWindow(Clone)";
constexpr std::string_view kSignInEntry = "TopBar/PerDaySign";
constexpr std::string_view kEntryStart = "SceneWindow(Clone)/Panel/NormalNode/Start";
constexpr std::string_view kActivityPage = "Dock/Button4";
constexpr std::string_view kHomePage = "Dock/Button3";
constexpr std::string_view kScenesPage = "Dock/Button2";
constexpr std::string_view kHomeUnlockWindow = "HomeBlockWaitForUnlockWindow(Clone)";
constexpr std::string_view kRepairComplete = "HomeRepairCompleteWindow(Clone)/CompleteButton";
constexpr std::string_view kLevelAwardClose = "PlayerLevelAwardWindow_ios(Clone)/Panel/Close";
// A kill moves where experience is paid, so a level-up's award window can open where the
// unkilled road has none: it is closed this many frames before each of the road's taps.
constexpr int kAwardCloseLead = 30;
constexpr std::string_view kLamp = "Porch/Lamp";
constexpr std::string_view kRepairPayWindow = "HomeMarkLockWindow(Clone)";
// A kill before the first upload leaves the server without a copy: the login then asks which copy
// to play, and the device's is the one the kill left.
constexpr const char* kKeepDeviceCopy = "GlobalObjects(Clone)/UIRoot/WindowRoot/WindowStack4/VerDiffWindow(Clone)/Panel/Local/Button";
constexpr int kKeepDeviceCopyFrame = 1230;
// A returning player's main window is up well before this frame of a boot.
constexpr int kResumeFrame = 2000;
constexpr int kFramesPerSecond = 60;
// The park is done once its second visit has found the rest (its top moon level).
constexpr int kParkTopMoonLevel = 5;
// The porch lamp's repair time in the home table, and the road's wait from its end to the
// collect (the complete window's entrance).
constexpr std::int64_t kLampRepairSeconds = 5;
constexpr std::int64_t kCollectAfterRepairSeconds = 2;
// The selector's tiles stand one above the other, 480 pixels apart, the centred one in the
// middle of the screen; a drag of 100 pixels moves the carousel one tile, no further than its
// ends; a tap on a tile glides it to the centre and opens its entry window.
constexpr int kTileSpacing = 480;
constexpr int kScreenCentreX = 540;
constexpr int kScreenCentreY = 960;
const nlohmann::json kCarouselBack = {{540, 1000}, {540, 900}};
// The park is the second tile; the road's records centre no tile past the third.
constexpr int kDragsToTheFirstTile = 3;
constexpr int kDragFrames = 5;
constexpr int kGlideFrames = 100;
constexpr int kEntryWindowFrames = 200;
constexpr int kPageFrames = 300;
constexpr std::string_view kMainWindow = "GlobalObjects(Clone)/UIRoot/WindowRoot/WindowStack4/MainWindow(Clone)/";
// The sign-in entry's tap and its window's claim.
constexpr std::size_t kSignInSteps = 2;

const nlohmann::json* Scene(const nlohmann::json& playerData, const char* name) {
  if (!playerData.contains("sceneDataMap") || !playerData["sceneDataMap"].contains(name)) return nullptr;
  return &playerData["sceneDataMap"][name];
}

const nlohmann::json* Lamp(const nlohmann::json& playerData) {
  if (!playerData.contains("homeBlockMap") || !playerData["homeBlockMap"].contains("Porch")) return nullptr;
  const nlohmann::json& marks = playerData["homeBlockMap"]["Porch"]["markMap"];
  return marks.contains("Lamp") ? &marks["Lamp"] : nullptr;
}

bool Taps(const nlohmann::json& step, std::string_view object) {
  return step.contains("tapObject") && step["tapObject"].get<std::string>().find(object) != std::string::npos;
}

// The last frame a step holds the finger or key.
int EndOf(const nlohmann::json& step) { return step.value("frame", 0) + step.value("frames", 0) + 1; }

// The index of the n-th step (from 1) that taps the object.
std::size_t NthTap(const nlohmann::json& steps, std::string_view object, int n) {
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (Taps(steps[i], object) && --n == 0) return i;
  return steps.size();
}

std::size_t LastBack(const nlohmann::json& steps) {
  for (std::size_t i = steps.size(); i-- > 0;)
    if (steps[i].value("back", false)) return i;
  return steps.size();
}

// A booted game opens on the activity page, and its scenes page centres a tile of its own
// choosing (not always the record's last normal scene): the carousel is taken back to its first
// tile, the meadow, and the park's tile below it is tapped. Gives the frame after the park's entry
// window opened.
int OpenPark(nlohmann::json& script, int frame) {
  script.push_back({{"frame", frame}, {"tapObject", std::string(kMainWindow) + std::string(kScenesPage)}});
  frame += kPageFrames;
  for (int drag = 0; drag < kDragsToTheFirstTile; ++drag, frame += kGlideFrames)
    script.push_back({{"frame", frame}, {"drag", kCarouselBack}, {"frames", kDragFrames}});
  script.push_back({{"frame", frame}, {"tap", {kScreenCentreX, kScreenCentreY - kTileSpacing}}});
  return frame + kEntryWindowFrames;
}

}  // namespace

RoadStage StageOf(const nlohmann::json& playerData) {
  const nlohmann::json* meadow = Scene(playerData, "meadow");
  if (!meadow || meadow->value("success", 0) == 0) return RoadStage::FirstScene;
  if (playerData.value("lastSignDay", 0) == 0) return RoadStage::SignIn;
  const nlohmann::json* park = Scene(playerData, "park");
  if (!park || park->value("success", 0) == 0) return RoadStage::Park;
  if (park->value("moonLevel", 0) < kParkTopMoonLevel) return RoadStage::ParkAgain;
  if (!playerData.contains("homeBlockMap") || !playerData["homeBlockMap"].contains("Porch")) return RoadStage::TimedScene;
  const nlohmann::json* lamp = Lamp(playerData);
  if (!lamp) return RoadStage::HomeUnlocked;
  if (lamp->value("uintVal2", 0) != 1) return RoadStage::HomeRepairing;
  // The run's record counts its rounds won ("enter") and, from a round's win after the first on,
  // the run's count ("success"); the activity page makes it with none. Once the count is written
  // the road takes the run as played: cut off there, it ends unpaid, as a visit does.
  const nlohmann::json* run = Scene(playerData, "survivalmode");
  if (run && run->value("success", 0) > 0) return RoadStage::RoadEnd;
  return run && run->value("enter", 0) > 0 ? RoadStage::Survival : RoadStage::Settings;
}

const char* NameOf(RoadStage stage) {
  switch (stage) {
    case RoadStage::FirstScene: return "first scene";
    case RoadStage::SignIn: return "sign-in";
    case RoadStage::Park: return "park";
    case RoadStage::ParkAgain: return "park again";
    case RoadStage::TimedScene: return "timed scene";
    case RoadStage::HomeUnlocked: return "home unlocked";
    case RoadStage::HomeRepairing: return "home repairing";
    case RoadStage::Settings: return "settings";
    case RoadStage::Survival: return "survival run";
    case RoadStage::RoadEnd: return "road's end";
  }
  return "?";
}

bool RoadResume::Load(const std::string& roadScript) {
  std::ifstream in(roadScript);
  mRoad = nlohmann::json::parse(in, nullptr, false);
  if (mRoad.is_discarded() || !mRoad.contains("steps") || !mRoad["steps"].is_array()) return false;
  const nlohmann::json& steps = mRoad["steps"];
  for (std::string_view object :
       {kSignInEntry, kEntryStart, kActivityPage, kHomePage, kScenesPage, kRepairComplete, kLevelAwardClose})
    if (NthTap(steps, object, 1) == steps.size()) return false;
  return NthTap(steps, kOpeningWindow, 2) < steps.size() && NthTap(steps, kEntryStart, 2) < steps.size() && NthTap(steps, kActivityPage, 2) < steps.size() &&
         LastBack(steps) < steps.size();
}

int RoadResume::LastFrame(const nlohmann::json& script) {
  int last = 0;
  for (const nlohmann::json& step : script["steps"]) last = std::max(last, step.value("frame", 0));
  return last;
}

nlohmann::json RoadResume::ScriptFor(const nlohmann::json& playerData, std::int64_t bootUnixSeconds) const {
  const nlohmann::json& steps = mRoad["steps"];
  const RoadStage stage = StageOf(playerData);
  nlohmann::json script = nlohmann::json::array();
  for (const nlohmann::json& step : steps)
    if (Taps(step, kOpeningWindow)) script.push_back(step);
  script.push_back({{"frame", kKeepDeviceCopyFrame}, {"tapObject", kKeepDeviceCopy}});

  // A repair begun in the killed run ends on its clock, which ran ahead of the wall's: the
  // collect waits for that second on this game's clock.
  int repairEndFrame = 0;
  if (const nlohmann::json* lamp = Lamp(playerData); stage == RoadStage::HomeRepairing && lamp)
    repairEndFrame = static_cast<int>((lamp->value("uintVal2", std::int64_t{0}) + kLampRepairSeconds + kCollectAfterRepairSeconds - bootUnixSeconds) *
                                      kFramesPerSecond);
  // Unlocked already: no unlock window, and no mascot for the back key after it to close.
  const bool porchUnlocked = stage == RoadStage::HomeUnlocked || stage == RoadStage::HomeRepairing;
  // Paid already: the lamp shows its countdown, and a tap there would offer to buy the rest.
  const bool repairPaid = stage == RoadStage::HomeRepairing;
  int frame = kResumeFrame;
  // The road's steps [from, to) with the first at `frame`; `frame` then stands where the step
  // at `to` would.
  const nlohmann::json closeAward = steps[NthTap(steps, kLevelAwardClose, 1)]["tapObject"];
  auto append = [&](std::size_t from, std::size_t to) {
    bool skippingBack = false;
    int previousEnd = 0;
    int shift = frame - steps[from].value("frame", 0);
    for (std::size_t i = from; i < to; ++i) {
      nlohmann::json moved = steps[i];
      if (porchUnlocked && Taps(moved, kHomeUnlockWindow)) {
        skippingBack = true;
        continue;
      }
      if (skippingBack && moved.value("back", false)) {
        skippingBack = false;
        continue;
      }
      if (repairPaid && (Taps(moved, kLamp) || Taps(moved, kRepairPayWindow))) continue;
      if (Taps(moved, kRepairComplete)) shift = std::max(shift, repairEndFrame - moved.value("frame", 0));
      moved["frame"] = moved.value("frame", 0) + shift;
      const int at = moved.value("frame", 0) - kAwardCloseLead;
      if ((moved.contains("tap") || moved.contains("tapObject")) && !Taps(moved, kLevelAwardClose) && at > previousEnd)
        script.push_back({{"frame", at}, {"tapObject", closeAward}});
      previousEnd = EndOf(moved);
      script.push_back(std::move(moved));
    }
    if (to < steps.size()) frame = steps[to].value("frame", 0) + shift;
  };
  switch (stage) {
    case RoadStage::FirstScene:
      frame = steps[NthTap(steps, kOpeningWindow, 2) + 1].value("frame", 0);
      append(NthTap(steps, kOpeningWindow, 2) + 1, steps.size());
      break;
    // The meadow's win opened the selector on the park; a booted game opens on the activity page.
    case RoadStage::SignIn:
      append(NthTap(steps, kSignInEntry, 1), NthTap(steps, kSignInEntry, 1) + kSignInSteps);
      frame = OpenPark(script, frame);
      append(NthTap(steps, kEntryStart, 1), steps.size());
      break;
    case RoadStage::Park:
      frame = OpenPark(script, frame);
      append(NthTap(steps, kEntryStart, 1), steps.size());
      break;
    case RoadStage::ParkAgain:
      frame = OpenPark(script, frame);
      append(NthTap(steps, kEntryStart, 2), steps.size());
      break;
    case RoadStage::TimedScene: append(NthTap(steps, kActivityPage, 1), steps.size()); break;
    case RoadStage::HomeUnlocked:
    case RoadStage::HomeRepairing: append(NthTap(steps, kHomePage, 1), steps.size()); break;
    case RoadStage::Settings: append(NthTap(steps, kScenesPage, 1), steps.size()); break;
    case RoadStage::Survival: append(NthTap(steps, kActivityPage, 2), steps.size()); break;
    case RoadStage::RoadEnd: append(LastBack(steps), steps.size()); break;
  }
  return {{"steps", script}};
}

}  // namespace vhtest
