#pragma once
// One row of sheet "Scene" of table "Scene": the 30 columns as read, and the values derived
// from them.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace engine {
class JsonData;
}

namespace vh {

class SceneData;

class SceneInfo {
 public:
  static constexpr const char* MainSceneName = "MainScene";
  // The template lists of rows chosen by visit or by master level hold one name per level.
  static constexpr std::size_t kPrefabNameCount = 5;

  enum class SceneType : int {
    Setup = -3,
    EndSeparator = -2,
    MasterSeparator = -1,
    Normal = 0,
    Special = 1,
    Normal2 = 2,
    Special2 = 3,
    Survival = 4,
    Adventure = 5,
    PassThrough = 6,
    Volume = 7,
    Endless = 8,
    Reward = 9,
    Garbage = 10,
    NormalSecond = 11,
    SpecialSecond = 12,
    NormalThrid = 13,
    SpecialThrid = 14,
    SubScene = 15,
    SpecialEndless = 16,
    SpecialEndlessSecond = 17,
    SpecialEndlessThrid = 18,
    Text = 19,
    TextSecond = 20,
    TextThrid = 21,
    ClimbingTower = 22,
    NormalFour = 23,
    SpecialFour = 24,
    SpecialEndlessFour = 25,
    TextFour = 26,
    PlayerMaker = 27,
    Cooperation = 28,
    Spring2021 = 29,
  };

  enum class ProtoType : int {
    PT_Illegal = 0,
    PT_Normal = 1,
    PT_Speaial = 2,
    PT_SpecialEndless = 3,
    PT_Text = 4,
    PT_Activity = 5,
    PT_MonthSupply = 6,
    PT_PlayerMaker = 7,
    PT_ClampingTower = 8,
    PT_Cooperation = 9,
    PT_Spring2021 = 10,
    PT_NoData = 11,
  };

  enum class SceneShowType : int {
    SST_NOTSHOW = 0,
    SST_SHOWINFIRST = 1,
    SST_SHOWINSECOND = 2,
    SST_SHOWINTHIRD = 3,
  };

  enum class SceneExtraCondition : int {
    SEC_NONE = 0,
    SEC_ADLOCK = 1,
  };

  SceneInfo() = default;
  // Reads the row's columns; a column that is missing or of the wrong type keeps its default.
  explicit SceneInfo(const engine::JsonData& row);
  virtual ~SceneInfo() = default;

  int SceneId = 0;
  std::string ResName;
  std::string PrefabName;
  int PrefabNameType = 0;
  int Rand = 0;
  int AutoShowUnlockScene = 0;
  int UnlockMoon = 0;
  std::string TotalStar;
  int Stamina = 0;
  int Level = 0;
  std::string Icon;
  std::string Background;
  std::string BackgroundColor;
  std::string Mission;
  std::string MoonLevel;
  std::string StaminaAward;
  int Hint = 0;
  int Name = 0;
  SceneType Type = SceneType::Normal;
  int EndlessId = 0;
  int UnlockScene = 0;
  int BaseAward = 0;
  int ExpAward = 0;
  int LimitedTime = 0;
  int NeedDownLoad = 0;
  // 1 = live; kept as the table's integer.
  int Enable = 0;
  SceneShowType ShowType = SceneShowType::SST_NOTSHOW;
  int Order = 0;
  std::string Permission;
  SceneExtraCondition ExtraCondition = SceneExtraCondition::SEC_NONE;

  engine::Color BackgroundColour() const { return mBackgroundColour; }
  // ResName, followed by Level in decimal when Level is not 0: the key of the progress record.
  const std::string& SceneName() const;
  std::string SceneNameText() const;
  const std::string& GroupName() const { return ResName; }
  std::string GroupFileName() const;

  const std::vector<int>& MoonLevels() const;
  const std::vector<int>& StaminaAwards() const;
  // The number of moon thresholds; 3 when there are none.
  int GetMoonMaxLevel() const;
  int GetStaminaAwards(int index) const;
  // The five template names with empty entries filled from the entry before; none (logged)
  // when the list does not hold exactly five.
  std::optional<std::vector<std::string>> PrefabNames() const;

  // The record is not used: the mission is the row's own.
  int GetMission(const SceneData* data) const;
  // Key actors to find; for master scenes the entry of the record's master level.
  int GetTotalStar(const SceneData& data) const;
  bool IsMaster() const;
  bool HasMasterTag() const;
  bool IsSpecialEndless() const;
  // The template to load for the record; empty when none can be chosen.
  std::string GetScenePrefabName(const SceneData& data) const;

 private:
  void ReadColumns(const engine::JsonData& row);

  engine::Color mBackgroundColour = engine::Color::white();
  mutable std::string mSceneName;
  mutable std::optional<std::vector<int>> mMoonLevels;
  mutable std::optional<std::vector<int>> mStaminaAwards;
};

}  // namespace vh
