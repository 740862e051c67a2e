/*
 * Carries an entry window from opening to its end, which is either a close or a switch to a scene.
 * A subclass calls OpenFrame from OnCreated, binds its controls in OnArmed and calls StartPlay on
 * a tap; the start then passes through AfterDownload to the subclass's EnterScene, which normally
 * ends in PayAndSwitch. Three flags keep these roads apart: a pending start swallows further taps,
 * a closing window starts nothing, and a started one no longer closes. An EnterScene that gives up
 * must call CancelStart, or the pending flag goes on blocking taps.
 */
#include "selection/entry/EntryWindow.h"

#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/windows/NoEnoughWindow.h"
#include "scene/data/SceneInfo.h"
#include "selection/entry/IPermissionRequester.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/servicewindows/BackendDownloadResWindow.h"

namespace vh {

void EntryWindow::OpenFrame(Action onBack) {
  mBackFunc = std::move(onBack);
  if (BackgroundTA) {
    BackgroundTA->ResetToBeginning();
    BackgroundTA->PlayForward();
  }
  engine::StartCoroutine(this, ArmTask());
}

engine::Task EntryWindow::ArmTask() {
  // Real time keeps the delay running while game time is stopped. Until it ends no control is
  // bound, but the back key already works, since OnBackClick calls Close directly.
  co_await engine::WaitForSecondsRealtime(DisableInputTime);
  mArmed = true;
  OnArmed();
  Bind(Background.get(), DynamicEventGameObject::PointerEventDataHandler::Bind(this, &EntryWindow::Background_Click));
}

void EntryWindow::Bind(engine::GameObject* object, engine::Callback<void(engine::PointerEventData&)> handler) {
  if (object) DynamicEventGameObject::Get(object)->Click.Add(std::move(handler));
}

void EntryWindow::OnAppearance() {
  // A window that covered this one (the download window) has gone: its start is over.
  if (!mStarted) mStartPending = false;
}

void EntryWindow::Close() {
  if (mClosing || mStarted) return;
  // Set before the coroutine starts, so that a second tap during the fade cannot run the back
  // action twice.
  mClosing = true;
  engine::StartCoroutine(this, CloseTask());
}

float EntryWindow::PlayCloseFade() {
  if (!BackgroundTA) return 0.0f;
  BackgroundTA->ResetToBeginning();
  BackgroundTA->PlayReverse();
  return BackgroundTA->duration;
}

engine::Task EntryWindow::CloseTask() {
  // PlayCloseFade is virtual, so the wait lasts as long as the subclass's own fades report.
  co_await engine::WaitForSeconds{PlayCloseFade()};
  mBackFunc();
  co_await engine::WaitForSeconds{kDestroyDelay};
  engine::Destroy(gameObject());
}

void EntryWindow::StartPlay(const SceneInfoPtr& info) {
  if (!info || mStartPending || mStarted || mClosing) return;
  mStartPending = true;
  // The answer can come after the window has been destroyed; the reference then gives null and the
  // callback does nothing.
  engine::Ref<EntryWindow> self(this);
  BackendDownloadResWindow::CheckScene(info->SceneId, Action([self, info] {
                                         if (EntryWindow* window = self.get()) window->AfterDownload(info);
                                       }));
}

void EntryWindow::AfterDownload(const SceneInfoPtr& info) {
  if (mStarted || mClosing) return;
  // Set again because OnAppearance may have cleared it when the download window went away.
  mStartPending = true;
  IPermissionRequester* permissions = ServiceProvider<IPermissionRequester>::Get();
  std::optional<AuthorizationKind> kind = ParseAuthorizationKind(info->Permission);
  // An unknown name is logged but does not stop the start: with no kind to ask for, the scene is
  // entered directly, just as for an empty text.
  if (!info->Permission.empty() && !kind) engine::Debug::LogError("Unknown scene permission: " + info->Permission);
  if (!kind || !permissions || !AsksScenePermission()) {
    EnterScene(info);
    return;
  }
  engine::Ref<EntryWindow> self(this);
  permissions->RequestPermission(gameObject(), *kind, Action([self, info] {
                                   EntryWindow* window = self.get();
                                   // The player may have closed the window while the permission
                                   // was being asked, so the flags are tested again.
                                   if (window && !window->mStarted && !window->mClosing) window->EnterScene(info);
                                 }),
                                 Action([self] {
                                   if (EntryWindow* window = self.get()) window->CancelStart();
                                 }));
}

bool EntryWindow::PayAndSwitch(int sceneId, int cost) {
  LoadingManager* loading = LoadingManager::GetSingleton();
  PlayerData* record = CurrentRecord();
  if (!loading || loading->IsSwitching() || !record) {
    // Nothing is paid for a switch that cannot start now.
    engine::Debug::LogWarning("No switch to scene " + std::to_string(sceneId) + " now.");
    CancelStart();
    return false;
  }
  // Kept for a switch that is refused: with 30 stamina and a cost of 5 the record drops to 25 and
  // is then set back to 30.
  const float before = record->stamina;
  const bool pays = cost > 0 && !record->infiniteStamina;
  if (pays && !record->AddStamina(static_cast<float>(-cost))) {
    NoEnoughWindow::Show(NoEnoughWindow::NoEnoughSth::Stamina);
    CancelStart();
    Close();
    return false;
  }
  // After a successful switch the fade-in destroys the window, not Close, so the back action does
  // not run.
  engine::Ref<engine::GameObject> self(gameObject());
  const bool switched = loading->SwitchToScene(sceneId, FadeInAction([self] {
                                                 if (engine::GameObject* window = self.get()) engine::Destroy(window);
                                               }));
  if (!switched) {
    if (pays) record->InitStamina(before);
    CancelStart();
    return false;
  }
  mStarted = true;
  return true;
}

}  // namespace vh
