#pragma once
// Alpha, interactability and raycast blocking for a whole subtree.
#include "platform/ui/UIBehaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public UIBehaviour {
 public:
  unsigned uiRoles() const override { return kUiRoleCanvasGroup; }

  float alpha() const { return mAlpha; }
  void SetAlpha(float value);
  bool interactable() const { return mInteractable; }
  void SetInteractable(bool value) { mInteractable = value; }
  // When false nothing in the subtree takes taps; they fall through to what lies below.
  bool blocksRaycasts() const { return mBlocksRaycasts; }
  void SetBlocksRaycasts(bool value) { mBlocksRaycasts = value; }
  // Groups above this one no longer count for its subtree.
  bool ignoreParentGroups() const { return mIgnoreParentGroups; }
  void SetIgnoreParentGroups(bool value) { mIgnoreParentGroups = value; }

  // Whether the enabled groups on the object and above it allow interaction.
  static bool GroupsAllowInteraction(const GameObject& object);

 private:
  float mAlpha = 1.0f;
  bool mInteractable = true;
  bool mBlocksRaycasts = true;
  bool mIgnoreParentGroups = false;
};

}  // namespace engine
