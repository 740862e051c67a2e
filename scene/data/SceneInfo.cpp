/*
 * Turns a table row into typed fields once, at construction, and answers questions about the scene
 * from them. List columns stay as text: the name, moon and stamina lists are parsed on first use
 * and cached, while star totals and template names are parsed on each call. Answers that depend on
 * progress take the player's SceneData and read its visit count or master level. Bad table data is
 * logged and gives a default, zero or an empty result.
 */
#include "scene/data/SceneInfo.h"

#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "scene/data/CommaList.h"
#include "scene/data/SceneData.h"
#include "ui/text/LanguageText.h"

namespace vh {
namespace {

constexpr const char* kGroupNamePrefix = "scenes_";
constexpr const char* kInvalidTotalStar = "invalid to TotalStar in SceneTable.";

// A missing column is passed over silently, while one of the wrong type is logged; either way the
// field is left untouched.
void ReadInt(const engine::JsonData& row, const char* column, int& field) {
  const engine::JsonData* value = row.Find(column);
  if (!value) return;
  if (value->IsInteger()) field = value->GetInt();
  else engine::Debug::LogError(std::string("Scene table column ") + column + " is not an integer.");
}

void ReadText(const engine::JsonData& row, const char* column, std::string& field) {
  const engine::JsonData* value = row.Find(column);
  if (!value) return;
  if (value->IsString()) field = value->GetString();
  else engine::Debug::LogError(std::string("Scene table column ") + column + " is not a text.");
}

template <class Enum>
void ReadEnum(const engine::JsonData& row, const char* column, Enum& field) {
  // Starts from the field's present value, so a column that can't be read writes the default back.
  // The number is not checked against the enumerators, so one without a name is stored as it is.
  int value = static_cast<int>(field);
  ReadInt(row, column, value);
  field = static_cast<Enum>(value);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<engine::Color> ParseHtmlColour(const std::string& text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  std::string digits = text.substr(1);
  // The short forms double each digit, so "F80" becomes "FF8800" and the code below handles only
  // pairs.
  if (digits.size() == 3 || digits.size() == 4) {
    std::string wide;
    for (char c : digits) wide += std::string(2, c);
    digits = wide;
  }
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Alpha starts at 1 and is overwritten only when there are eight digits.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < digits.size() / 2; ++i) {
    int high = HexDigit(digits[2 * i]);
    int low = HexDigit(digits[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // Maps 0 to 255 onto 0 to 1: "80" is 8 * 16 + 0 = 128, about 0.502.
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

SceneInfo::SceneInfo(const engine::JsonData& row) { ReadColumns(row); }

void SceneInfo::ReadColumns(const engine::JsonData& row) {
  ReadInt(row, "SceneId", SceneId);
  ReadText(row, "ResName", ResName);
  ReadText(row, "PrefabName", PrefabName);
  ReadInt(row, "PrefabNameType", PrefabNameType);
  ReadInt(row, "Rand", Rand);
  ReadInt(row, "AutoShowUnlockScene", AutoShowUnlockScene);
  ReadInt(row, "UnlockMoon", UnlockMoon);
  ReadText(row, "TotalStar", TotalStar);
  ReadInt(row, "Stamina", Stamina);
  ReadInt(row, "Level", Level);
  ReadText(row, "Icon", Icon);
  ReadText(row, "Background", Background);
  ReadText(row, "BackgroundColor", BackgroundColor);
  ReadText(row, "Mission", Mission);
  ReadText(row, "MoonLevel", MoonLevel);
  ReadText(row, "StaminaAward", StaminaAward);
  ReadInt(row, "Hint", Hint);
  ReadInt(row, "Name", Name);
  ReadEnum(row, "Type", Type);
  ReadInt(row, "EndlessId", EndlessId);
  ReadInt(row, "UnlockScene", UnlockScene);
  ReadInt(row, "BaseAward", BaseAward);
  ReadInt(row, "ExpAward", ExpAward);
  ReadInt(row, "LimitedTime", LimitedTime);
  ReadInt(row, "NeedDownLoad", NeedDownLoad);
  ReadInt(row, "Enable", Enable);
  ReadEnum(row, "UIShowType", ShowType);
  ReadInt(row, "Order", Order);
  ReadText(row, "Permission", Permission);
  ReadEnum(row, "ExtraCondition", ExtraCondition);

  // White stands whenever the column is empty or doesn't parse.
  mBackgroundColour = engine::Color::white();
  mSceneName.clear();
  if (!BackgroundColor.empty()) {
    // The column holds the digits without "#", which the parser insists on, so it is put in front
    // here.
    if (auto colour = ParseHtmlColour("#" + BackgroundColor)) mBackgroundColour = *colour;
    else engine::Debug::LogError("Scene " + std::to_string(SceneId) + " has no colour in BackgroundColor: " + BackgroundColor);
  }
}

const std::string& SceneInfo::SceneName() const {
  // ResName "Farm" with Level 3 gives "Farm3", with Level 0 just "Farm". Once built, the name no
  // longer follows changes to either field.
  if (mSceneName.empty()) mSceneName = Level != 0 ? ResName + std::to_string(Level) : ResName;
  return mSceneName;
}

std::string SceneInfo::SceneNameText() const {
  LanguageText* language = LanguageText::GetSingleton();
  return language ? language->GetText(Name) : std::string();
}

std::string SceneInfo::GroupFileName() const { return kGroupNamePrefix + ResName; }

const std::vector<int>& SceneInfo::MoonLevels() const {
  // The optional tells "not parsed yet" from "parsed and empty", so a row without thresholds is
  // parsed only once.
  if (!mMoonLevels) mMoonLevels = ParseIntList(MoonLevel);
  return *mMoonLevels;
}

const std::vector<int>& SceneInfo::StaminaAwards() const {
  if (!mStaminaAwards) mStaminaAwards = ParseIntList(StaminaAward);
  return *mStaminaAwards;
}

int SceneInfo::GetMoonMaxLevel() const {
  const std::vector<int>& levels = MoonLevels();
  return levels.empty() ? 3 : static_cast<int>(levels.size());
}

int SceneInfo::GetStaminaAwards(int index) const {
  const std::vector<int>& awards = StaminaAwards();
  // An index outside the list means no award, so callers may ask for a level the row doesn't
  // cover.
  return index >= 0 && index < static_cast<int>(awards.size()) ? awards[static_cast<std::size_t>(index)] : 0;
}

std::optional<std::vector<std::string>> SceneInfo::PrefabNames() const {
  std::vector<std::string> names = SplitComma(PrefabName);
  // The count must match exactly, as callers index the result by visit or level.
  if (names.size() != kPrefabNameCount) {
    engine::Debug::LogError("invalid scene prefab:" + SceneName() + ",  id:" + std::to_string(SceneId));
    return std::nullopt;
  }
  // Runs forward, so a run of blanks inherits the last name given: a, blank, b, blank, blank
  // becomes a, a, b, b, b. A blank first entry has nothing before it and stays blank.
  for (std::size_t i = 1; i < names.size(); ++i)
    if (names[i].empty()) names[i] = names[i - 1];
  return names;
}

int SceneInfo::GetMission(const SceneData*) const { return Mission.empty() ? 0 : ParseInt(Mission); }

int SceneInfo::GetTotalStar(const SceneData& data) const {
  std::vector<int> totals = ParseIntList(TotalStar);
  if (IsMaster()) {
    // Master levels count from 1, list entries from 0: level 2 reads the second entry.
    int index = data.GetMasterLevel() - 1;
    // The whole list is refused unless it has five entries, even when the wanted one exists.
    if (totals.size() != kPrefabNameCount) {
      engine::Debug::LogError(kInvalidTotalStar);
      return 0;
    }
    // A master sheet with more rows than the list has entries reaches past it.
    if (index < 0 || index >= static_cast<int>(totals.size())) {
      engine::Debug::LogError("Master level " + std::to_string(index + 1) + " has no TotalStar entry in scene " +
                              std::to_string(SceneId));
      return 0;
    }
    return totals[static_cast<std::size_t>(index)];
  }
  // Scenes that are not master scenes use only the first number, so "12,15" gives 12.
  return totals.empty() ? 0 : totals.front();
}

// Decides whether TotalStar is read by master level; the separator type counts only for
// HasMasterTag.
bool SceneInfo::IsMaster() const { return Type == SceneType::Normal2 || Type == SceneType::Special2; }

bool SceneInfo::HasMasterTag() const { return IsMaster() || Type == SceneType::MasterSeparator; }

// Names the same four types that ProtoTypeOf maps to PT_SpecialEndless (16, 17, 18 and 25); a new
// one has to be added in both places.
bool SceneInfo::IsSpecialEndless() const {
  return Type == SceneType::SpecialEndless || Type == SceneType::SpecialEndlessSecond ||
         Type == SceneType::SpecialEndlessThrid || Type == SceneType::SpecialEndlessFour;
}

std::string SceneInfo::GetScenePrefabName(const SceneData& data) const {
  if (PrefabName.empty()) return MainSceneName;
  // Type 0 takes the column whole as one name, without splitting it at commas.
  if (PrefabNameType == 0) return PrefabName;
  if (PrefabNameType != 1 && PrefabNameType != 2) return {};
  std::optional<std::vector<std::string>> names = PrefabNames();
  if (!names) return {};
  // Type 1 picks by visit: the first entry while enter is 0, the second ever after, so the other
  // three go unused though the list must hold them. Type 2 picks by master level, and only it can
  // fail the range check below.
  int index = PrefabNameType == 1 ? (data.enter > 0 ? 1 : 0) : data.GetMasterLevel() - 1;
  if (index < 0 || index >= static_cast<int>(names->size())) {
    engine::Debug::LogError("Master level " + std::to_string(index + 1) + " has no template in scene " +
                            std::to_string(SceneId));
    return {};
  }
  return (*names)[static_cast<std::size_t>(index)];
}

}  // namespace vh
