#pragma once
// The frame of every entry window: its controls arm DisableInputTime real seconds after it
// opens; it closes in one way only (the backdrop fade in reverse in game time, the back action,
// 0.2 s, destroyed); the back key closes it; and a start goes download check -> device
// permission -> stamina -> loading switch, acting once, paying only for a switch that started.
#include <memory>

#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "ui/windows/WindowBase.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

class SceneInfo;

class EntryWindow : public WindowBase {
 public:
  static constexpr float kDestroyDelay = 0.2f;

  engine::Ref<engine::TweenAlpha> BackgroundTA;
  engine::Ref<engine::GameObject> Background;
  float DisableInputTime = 0.5f;

  void OnBackClick() override { Close(); }
  void OnAppearance() override;
  // Only the first call acts; later ones, and calls after play started, are ignored.
  void Close();
  bool HasBackground_Click() const { return mClosing; }
  bool Armed() const { return mArmed; }
  bool Started() const { return mStarted; }

 protected:
  using SceneInfoPtr = std::shared_ptr<const SceneInfo>;

  // Keeps the back action, plays the backdrop forward and arms after DisableInputTime.
  void OpenFrame(Action onBack);
  // Binds the window's own controls; the frame binds the backdrop to Close.
  virtual void OnArmed() {}
  // Plays the closing fades; answers the seconds of game time they take.
  virtual float PlayCloseFade();
  void Background_Click(engine::PointerEventData&) { Close(); }

  // The start road of a scene; EnterScene follows the download and the permission.
  void StartPlay(const SceneInfoPtr& info);
  virtual void EnterScene(const SceneInfoPtr& info) = 0;
  // Whether the start asks for the device permission the scene's row names.
  virtual bool AsksScenePermission() const { return true; }
  // Pays cost (nothing with infinite stamina or a cost of 0) and switches to the scene. A
  // shortage opens the stamina shortage window and closes this one. False when play did not start.
  bool PayAndSwitch(int sceneId, int cost);
  // Ends a start that will not go on, so that the next tap may start again.
  void CancelStart() { mStartPending = false; }
  // A switch the window asked for itself has started: the window no longer closes.
  void MarkStarted() { mStarted = true; }
  static void Bind(engine::GameObject* object, engine::Callback<void(engine::PointerEventData&)> handler);

 private:
  engine::Task ArmTask();
  engine::Task CloseTask();
  void AfterDownload(const SceneInfoPtr& info);

  Action mBackFunc;
  bool mArmed = false;
  bool mClosing = false;
  bool mStartPending = false;
  bool mStarted = false;
};

}  // namespace vh
