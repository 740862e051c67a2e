/*
 * Turns a run's score into gold, experience and a result text, then passes them to the award
 * window. RunAwardInput::Current gathers the values that do not depend on the score; Rounds, Found
 * or Time combines them with the score into a RunAward, and Open shows it. The three share
 * Experience for the curve and the helpers below for the 32-bit arithmetic.
 */
#include "modes/runs/RunAward.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/config/GameSetting.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/log/Debug.h"
#include "scene/data/SceneInfo.h"
#include "scene/services/IScenePlayer.h"

namespace vh {

namespace {

// Gold sums wrap as 32-bit integers do.
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

std::int32_t Mul(std::int32_t a, std::int32_t b) {
  return Wrap(static_cast<std::int64_t>(static_cast<std::uint32_t>(a)) * static_cast<std::uint32_t>(b));
}

// Adding the unsigned forms in 64 bits cannot overflow, and the low 32 bits are the wrapped signed
// sum: -3 + 1 becomes 4294967293 + 1, which Wrap turns back into -2.
std::int32_t Add(std::int32_t a, std::int32_t b) {
  return Wrap(static_cast<std::int64_t>(static_cast<std::uint32_t>(a)) + static_cast<std::uint32_t>(b));
}

// Truncation toward zero that saturates instead of overflowing.
std::int32_t Truncate(float value) {
  // NaN is the one value unequal to itself. It must be caught first, as it would pass both range
  // tests and reach a cast that is undefined for it.
  if (!(value == value)) return 0;
  if (value >= 2147483647.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<std::int32_t>(value);
}

}  // namespace

// Without a player doubleGold stays 1, and without a setting expLimit stays 0, which makes the
// experience 0 for ordinary scores.
RunAwardInput RunAwardInput::Current(const SceneInfo& mainScene, int coins) {
  RunAwardInput in;
  in.baseAward = mainScene.BaseAward;
  if (IScenePlayer* player = ScenePlayer()) in.doubleGold = player->GetDoubleGold();
  in.coins = coins;
  if (const GameSetting* setting = GameSetting::GetSingleton()) in.expLimit = setting->ActivtyAwardExpLimit();
  return in;
}

int RunAward::Experience(float k, float x, std::int32_t limit) {
  // The share is 0 at x = 0 and nears 1 as k * x grows. With k = 1, x = 1 and a limit of 100 it is
  // about 0.462, giving 46.
  const float share = 2.0f / (std::exp(-k * x) + 1.0f) - 1.0f;
  return Truncate(share * static_cast<float>(limit));
}

RunAward RunAward::Rounds(const RunAwardInput& in, float k, int finishedSceneCount, int goldBase) {
  RunAward award;
  // Gold is paid from round goldBase on, and earlier ends pay for no rounds. Ending in round 5
  // with goldBase 3 pays 3 rounds; with baseAward 10, doubleGold 2 and 7 coins the gold is 10 * 3
  // * 2 + 7 = 67.
  const std::int32_t rounds = std::max(0, Add(Add(finishedSceneCount, -goldBase), 1));
  award.gold = Add(Mul(Mul(in.baseAward, rounds), in.doubleGold), in.coins);
  award.exp = Experience(k, static_cast<float>(finishedSceneCount), in.expLimit);
  // Shows the rounds completed, one less than the round the run ended in.
  award.resultText = std::to_string(finishedSceneCount - 1);
  award.showRound = true;
  return award;
}

RunAward RunAward::Found(const RunAwardInput& in, int found) {
  RunAward award;
  award.gold = Add(Mul(in.baseAward, found), in.coins);
  award.exp = Experience(kEndlessK, static_cast<float>(found), in.expLimit);
  award.resultText = std::to_string(found);
  award.showRound = true;
  return award;
}

RunAward RunAward::Time(const RunAwardInput& in, float totalSeconds, int timeLimit, float goldRate) {
  RunAward award;
  const float x = std::max(static_cast<float>(timeLimit) - totalSeconds, 0.0f);
  // The base award is added before truncation and so is doubled too, while the coins are not. A
  // limit of 60, 45.5 seconds, goldRate 2, baseAward 10, doubleGold 2 and 5 coins give x = 14.5,
  // then 39, then 78 + 5 = 83.
  award.gold = Add(Mul(in.doubleGold, Truncate(x * goldRate + static_cast<float>(in.baseAward))), in.coins);
  award.exp = Experience(kTimeK, x, in.expLimit);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(totalSeconds));
  award.resultText = text;
  award.showRound = false;
  return award;
}

bool RunAward::Open(const std::shared_ptr<const SceneInfo>& mainScene) const {
  if (!mainScene) {
    engine::Debug::LogError("Run award without a main scene");
    return false;
  }
  // The values are passed by position, so their order must match what the window reads.
  return OpenModeWindow(kWindowName, {gold, exp, resultText, mainScene, showRound}) != nullptr;
}

}  // namespace vh
