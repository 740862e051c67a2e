#pragma once
// The find-by-word puzzle: pictures of the scene's kinds are placed on random marks, the HUD
// shows three words, a found word's picture fades and the next word takes its place until the
// mission count of words is found. Untimed; moons from the hints used.
#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "modes/text/NameTextIdTemplate.h"
#include "modes/text/SceneTextMark.h"
#include "platform/assets/DataAsset.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "scene/logic/HintFlow.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class HintButtonDisplay;
class HintKeyEffect;
class SceneTextWindow;

// One picture per kind among asset names "prefix_kind_variant" (extension dropped), kinds in the
// order met: a later variant replaces the chosen one when a random draw says so.
std::vector<std::pair<std::string, std::string>> ChooseTextPictures(const std::vector<std::string>& assets,
                                                                    const std::string& prefix);

class SceneTextLogic : public SceneLogicBase {
 public:
  static constexpr const char* kTypeName = "SceneTextLogic";
  static constexpr const char* kMoonAwardWindow = "MoonAwardWindow";
  static constexpr const char* kSetupMenuWindowMini = "SetupMenuWindowMini";
  static constexpr const char* kNoClassLog = "No found class of mark: ";
  static constexpr const char* kNoMarkLog = "No enough mark: ";
  static constexpr const char* kEmptyListLog = "ImageNameList is empty: ";
  static constexpr const char* kAloneMarkLog = "Need alone mark for actor: ";
  static constexpr const char* kCheckFinishedLog = "Check finished.";
  static constexpr const char* kResultLog = "Word scene result: ";
  static constexpr int kNothingToHintTextId = HintFlow::kNothingToHintTextId;
  static constexpr int kWordSlots = 3;

  engine::AssetRef<engine::DataAsset> NameTextIdTemplate;
  std::string SpritePreName = "text";

  // Moons: fewer than 2 hints shown give 3, 2 give 2, more give 1.
  virtual int GetMoonLevel();
  using SceneLogicBase::GetMoonLevel;
  // The authoring check of the marks (no play code calls it).
  void CheckMark();

  int HintUseCount() const { return mHintUseCount; }
  HintKeyEffect* HintMarker() const { return mHint.Marker(); }
  // The picture chosen for each kind (in the order the kinds were met) and the kinds in the
  // order their words are given.
  const std::vector<std::pair<std::string, std::string>>& ImageNameMap() const { return mImageNameMap; }
  const std::vector<std::string>& AvailableMarkSort() const { return mAvailableMarkSort; }
  SceneTextMark* MarkOf(const std::string& kind) const;

 protected:
  void OnInitial() override;
  void CheckMission(Actor* actor) override;
  void OnPreMissionCompleted(int count, Actor* actor) override;
  void OnPostMissionCompleted() override;
  void OnPostBeginInterlude(const std::any& data) override;
  // The first word shown whose picture is not found yet.
  Actor* GetNoFoundActor() override;

  virtual void OnSceneInitial(const std::any& data);
  virtual void OnHintFindoutClick(const std::any& data);
  // Makes the hinted actor visible, then runs build (at once, or after a day/night switch).
  virtual void CheckNoFoundActor(Actor* actor, Action buildHintKeyEffectFunc);
  virtual void OnTVButtonClick(const std::any& data);
  virtual void OnSceneClick(const std::any& data);

 private:
  void ChoosePictures();
  void AddActor(const std::string& kind, const std::string& picture);
  void RemoveTextMark(SceneTextMark* mark);
  // Gives the next kind's word to the slot, or empties it (text id 0) when none is left.
  void GiveWord(int slot);
  void RefreshKeyActor();
  void OnHintPaid(HintButtonDisplay* button);
  SceneTextWindow* Window() const;

  std::map<std::string, std::vector<engine::Ref<SceneTextMark>>> mClassSceneTextMarkMap;
  std::vector<engine::Ref<SceneTextMark>> mSceneTextMarks;
  std::map<std::string, int> mNameTextIdMap;
  std::vector<std::pair<std::string, std::string>> mImageNameMap;
  std::map<std::string, engine::Ref<SceneTextMark>> mAvailableMarkMap;
  std::vector<std::string> mAvailableMarkSort;
  int mAvailableMarkSortPosition = 0;
  bool mDisableButton = false;
  HintFlow mHint{*this};
  int mHintUseCount = 0;
  engine::Ref<engine::GameObject> mFrequentlyClickWindow;
};

}  // namespace vh
