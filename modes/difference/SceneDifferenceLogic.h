#pragma once
// Spot the difference: the scene's picture shown twice, side by side in two map views that move
// together; its actors come in pairs, one per picture, each pair one difference showing two
// different images. Finding either actor of a pair finds the difference; the mission's count
// of differences ends the play. Untimed; moons from the hints used.
#include <any>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "modes/windows/UntimedPuzzleLogic.h"

namespace vh {

class SceneDifferenceWindow;

class SceneDifferenceLogic : public UntimedPuzzleLogic {
 public:
  static constexpr const char* kTypeName = "SceneDifferenceLogic";
  static constexpr const char* kFoundMarkTemplate = "DiffFoundOut";
  static constexpr const char* kTooFewActorsLog = "mission must less count of actor, mission: ";
  static constexpr const char* kResultLog = "Difference scene result: ";

  // The actors live inside their pictures: a found one stays in its place (and picture), and
  // the hint marker sits under its actor.
  SceneDifferenceLogic() : UntimedPuzzleLogic(kResultLog, true) { isConsiderOrder = false; }

  const std::vector<engine::Ref<Actor>>& FirstPictureActors() const { return mActorList1; }
  const std::vector<engine::Ref<Actor>>& SecondPictureActors() const { return mActorList2; }

 protected:
  void OnInitial() override;
  void CheckMission(Actor* actor) override;

  virtual void OnSceneInitial(const std::any& data);

 private:
  // Two copies of the picture template, or none (logged).
  bool MakePictures(engine::GameObject*& first, engine::GameObject*& second);
  void DropSurplusPairs(int mission);
  void ShowInMapView(engine::GameObject* picture, int node);
  void MarkFoundPair(const std::string& name);
  SceneDifferenceWindow* Window() const;

  std::vector<engine::Ref<Actor>> mActorList1;
  std::vector<engine::Ref<Actor>> mActorList2;
};

}  // namespace vh
