#pragma once
// The award of a finished run: gold and experience by the mode's formula, and the award window
// that shows and books them. Experience rises from 0 towards the limit as
// (2 / (e^(-k x) + 1) - 1) x limit, in single precision and truncated; gold is 32-bit.
#include <cstdint>
#include <memory>
#include <string>

namespace vh {

class SceneInfo;

// What every formula reads besides its score.
struct RunAwardInput {
  int baseAward = 0;
  // 2 with the double-gold right, else 1.
  int doubleGold = 1;
  // The coin game's coins while its window exists, else 0.
  int coins = 0;
  std::int32_t expLimit = 0;

  // The main scene's BaseAward, the current player's double gold and the setting's limit.
  static RunAwardInput Current(const SceneInfo& mainScene, int coins);
};

struct RunAward {
  static constexpr const char* kWindowName = "SurvivalMoonAwardWindow";
  static constexpr float kSurvivalK = 1.0f;
  static constexpr float kAdventureK = 0.1f;
  static constexpr float kEndlessK = 0.01f;
  static constexpr float kTimeK = 0.02f;

  int gold = 0;
  int exp = 0;
  // Rounds or actors as a count, or the run's seconds with two decimals.
  std::string resultText;
  bool showRound = true;

  static int Experience(float k, float x, std::int32_t limit);

  // Survival and adventure: x is the number of the round the run ended in (rounds completed + 1).
  static RunAward Rounds(const RunAwardInput& in, float k, int finishedSceneCount, int goldBase);
  // Endless and garbage: no double gold.
  static RunAward Found(const RunAwardInput& in, int found);
  // Pass-through and screaming: x = max(0, limit - seconds).
  static RunAward Time(const RunAwardInput& in, float totalSeconds, int timeLimit, float goldRate);

  // Opens the award window with [gold, exp, resultText, mainScene, showRound]; false when it
  // could not be opened (logged).
  bool Open(const std::shared_ptr<const SceneInfo>& mainScene) const;
};

}  // namespace vh
