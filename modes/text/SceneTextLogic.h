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
#include "modes/windows/UntimedPuzzleLogic.h"

namespace vh {

class HintButtonDisplay;
class HintKeyEffect;
class SceneTextWindow;

// One picture per kind among asset names "prefix_kind_variant" (extension dropped), kinds in the
// order met: a later variant replaces the chosen one when a random draw says so.
std::vector<std::pair<std::string, std::string>> ChooseTextPictures(const std::vector<std::string>& assets,
                                                                    const std::string& prefix);

class SceneTextLogic : public UntimedPuzzleLogic {
 public:
  static constexpr const char* kTypeName = "SceneTextLogic";
  static constexpr const char* kNoClassLog = "No found class of mark: ";
  static constexpr const char* kNoMarkLog = "No enough mark: ";
  static constexpr const char* kEmptyListLog = "ImageNameList is empty: ";
  static constexpr const char* kAloneMarkLog = "Need alone mark for actor: ";
  static constexpr const char* kCheckFinishedLog = "Check finished.";
  static constexpr const char* kResultLog = "Word scene result: ";
  static constexpr int kWordSlots = 3;

  engine::AssetRef<engine::DataAsset> NameTextIdTemplate;
  std::string SpritePreName = "text";

  SceneTextLogic() : UntimedPuzzleLogic(kResultLog, false) {}

  // The authoring check of the marks (no play code calls it).
  void CheckMark();

  // The picture chosen for each kind (in the order the kinds were met) and the kinds in the
  // order their words are given.
  const std::vector<std::pair<std::string, std::string>>& ImageNameMap() const { return mImageNameMap; }
  const std::vector<std::string>& AvailableMarkSort() const { return mAvailableMarkSort; }
  SceneTextMark* MarkOf(const std::string& kind) const;

 protected:
  void OnInitial() override;
  void CheckMission(Actor* actor) override;
  void OnPostBeginInterlude(const std::any& data) override;

  virtual void OnSceneInitial(const std::any& data);

 private:
  void ChoosePictures();
  void AddActor(const std::string& kind, const std::string& picture);
  void RemoveTextMark(SceneTextMark* mark);
  // Gives the next kind's word to the slot, or empties it (text id 0) when none is left.
  void GiveWord(int slot);
  void RefreshKeyActor();
  SceneTextWindow* Window() const;

  std::map<std::string, std::vector<engine::Ref<SceneTextMark>>> mClassSceneTextMarkMap;
  std::vector<engine::Ref<SceneTextMark>> mSceneTextMarks;
  std::map<std::string, int> mNameTextIdMap;
  std::vector<std::pair<std::string, std::string>> mImageNameMap;
  std::map<std::string, engine::Ref<SceneTextMark>> mAvailableMarkMap;
  std::vector<std::string> mAvailableMarkSort;
  int mAvailableMarkSortPosition = 0;
};

}  // namespace vh
