/*
 * Drives an endless run from scene setup to the award. Setup opens the timer and fills the slots,
 * and the end of the interlude draws the first targets. Taps pass through OnSceneClick for their
 * cost and lock; a find goes to CheckMission, which counts and saves it at once and leaves the
 * slot's refill to FinishFind after the effect. Props take effect in a payment callback, so the
 * state is tested again there. mEnded closes the run to further play, and mAwarded lets the award
 * open once, whichever way the run ended.
 */
#include "modes/endless/SceneEndlessTimeLogic.h"

#include <string>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "modes/endless/EndlessTagCountWindow.h"
#include "modes/runs/RunAward.h"
#include "modes/runs/RunEnd.h"
#include "modes/timed/FoundEffectSteps.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/math/Random.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/effects/DecreaseEffect.h"
#include "scene/root/Scene.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/MsgBox.h"

namespace vh {

namespace {

using Handler = EventCallback::OnEventResponseHandler;

// Can be null; the callers here then fall back to 0 seconds.
const GameSetting* Settings() { return GameSetting::GetSingleton(); }

// The pointer form of any_cast answers null on another payload type instead of throwing. The type
// must match exactly: a const Actor* is not accepted.
Actor* ActorOf(const std::any& data) {
  Actor* const* actor = std::any_cast<Actor*>(&data);
  return actor ? *actor : nullptr;
}

}  // namespace

void SceneEndlessTimeLogic::FollowTaps(vh::EventHandler& hub) {
  hub.RegisterJsonEvent(GlobalEventName::ActorEventName_ActorPreClick, Handler::Bind(this, &SceneEndlessTimeLogic::OnSceneClick));
}

void SceneEndlessTimeLogic::ModeSceneInitial(std::shared_ptr<IModeData> data) {
  mEndlessData = std::dynamic_pointer_cast<EndlessData>(data);
  Scene* scene = SceneRoot();
  // Data of another kind makes the cast null. The run then has no timer and no slots, and the
  // later handlers test mEndlessData themselves.
  if (!mEndlessData || !scene) {
    engine::Debug::LogError(kWrongDataLog);
    return;
  }
  // Set before the combo window opens, as that window is handed this logic and can read and change
  // the value through the interface.
  mAddTimeSeconds = Settings() ? Settings()->EndlessCorrectClickTime() : 0;
  if (vh::SceneData* record = scene->SceneData()) record->ClearKeyData();
  engine::GameObject* window = OpenModeWindow(EndlessTimerWindow::kWindowName, {});
  mTimerWindow = window ? window->GetComponent<EndlessTimerWindow>() : nullptr;
  if (mTimerWindow) {
    // The timer keeps these callbacks, so they hold a reference they can test rather than a bare
    // this.
    engine::Ref<SceneEndlessTimeLogic> self(this);
    const float start = scene->SceneInfo() ? static_cast<float>(scene->SceneInfo()->LimitedTime) : 0.0f;
    // The order of props and counts must match kHintProp (0) and kHalfProp (1), because OnHint
    // gets the button's index back.
    mTimerWindow->Initial(
        start, UrgentTime, {GamePropType::Hint, GamePropType::Half}, {mEndlessData->PropHintCount, mEndlessData->PropHalfCount},
        [self](int button) {
          if (self) self->OnHint(button);
        },
        vh::Action([self] {
          if (self) self->OnTimerUrgentAd();
        }),
        vh::Action([self] {
          if (self) self->OnTimerFinished();
        }));
  }
  // The sheet has to know its scene before FillSlots, where the slots pick their actors.
  mPlay.Sheet().Initial(mEndlessData->CurrentSceneId());
  mPlay.FillSlots(scene);
  mComboWindow = OpenModeWindow(kComboWindow, {scene, static_cast<ISceneEndlessTimeLogic*>(this)});
}

void SceneEndlessTimeLogic::OnRelease() {
  ClockLogicBase::OnRelease();
  if (mComboWindow) engine::Destroy(mComboWindow.get());
}

// Null as well when the scene's UI is a window of another kind; callers then go on without a HUD.
EndlessTagCountWindow* SceneEndlessTimeLogic::Hud() const {
  Scene* scene = SceneRoot();
  return scene ? dynamic_cast<EndlessTagCountWindow*>(scene->SceneUI()) : nullptr;
}

// Read from the main scene's info and record, while the tag sheet is set up for the current scene.
// Without them the mission is 0.
int SceneEndlessTimeLogic::Mission() const {
  const SceneInfo* main = mEndlessData ? mEndlessData->MainSceneInfo().get() : nullptr;
  return main ? main->GetMission(mEndlessData->MainSceneData()) : 0;
}

void SceneEndlessTimeLogic::RefreshCurrentTag() { mPlay.RefreshCurrentTag(Mission(), Hud()); }

void SceneEndlessTimeLogic::OnPostBeginInterlude(const std::any& data) {
  // The clock's first wait lasts into a later frame: the targets are drawn before it shows.
  ClockLogicBase::OnPostBeginInterlude(data);
  RefreshCurrentTag();
  // Needs the targets just drawn, since a key is an actor carrying one of their tags.
  mPlay.RefreshActorIsKey();
  const vh::SceneData* record = mEndlessData ? mEndlessData->MainSceneData() : nullptr;
  if (EndlessTagCountWindow* hud = Hud()) hud->SetTopFoundActorcount(record ? record->success : 0);
}

void SceneEndlessTimeLogic::Resume() {
  // ShowAwardWindow pauses the clock, and a resume let through later would run it on behind the
  // award.
  if (!mEnded) ClockLogicBase::Resume();
}

void SceneEndlessTimeLogic::OnSceneClick(const std::any& data) {
  Actor* actor = ActorOf(data);
  if (!actor || mEnded) return;
  // Without settings the cost is 0, but the click area is still locked.
  EndlessTagPlay::TakeTap(this, actor, mTimerWindow.get(), Hud(), Settings() ? Settings()->EndlessWrongClickTime() : 0);
}

void SceneEndlessTimeLogic::CheckMission(Actor* actor) {
  Scene* scene = SceneRoot();
  if (!actor || !scene || !mEndlessData || mEnded) return;
  // The marker is cleared when the hinted actor itself is found; finding another actor leaves it
  // standing. OnHint refuses a new hint as long as mHintKeyEffect is set.
  if (mHintKeyEffect && mHintActor.get() == actor) {
    engine::Destroy(mHintKeyEffect->gameObject());
    mHintKeyEffect = nullptr;
  }
  ActorTag* slot = EndlessTagPlay::SlotOf(actor);
  if (!slot) return;
  // The combo window hears the find before its seconds are added.
  scene->EventHandler().ExecuteEvent(GlobalEventName::ActorEventName_FoundOut, actor);
  // The refresh runs inside TakeFind, so capturing this is enough here, unlike the effect's
  // callback further down.
  engine::GameObject* effect = mPlay.TakeFind(scene, actor, slot, [this] { RefreshCurrentTag(); });
  ++mEndlessData->FoundKeyActorCount;
  if (mTimerWindow) mTimerWindow->AddTimer(mAddTimeSeconds);
  if (EndlessTagCountWindow* hud = Hud()) {
    hud->PopupSecondsGiven(mAddTimeSeconds, actor->transform()->position());
    hud->SetFoundActorCount(mEndlessData->FoundKeyActorCount);
  }
  // Saved before the effect plays, so the find is kept even if the scene closes meanwhile.
  SaveSceneData();
  // Logic, effect and slot may each be gone when the effect ends, so the callback holds references
  // and not raw pointers.
  engine::Ref<SceneEndlessTimeLogic> self(this);
  engine::Ref<engine::GameObject> shown(effect);
  engine::Ref<ActorTag> filled(slot);
  EndlessTagPlay::PlayFoundEffect(effect, [self, shown, filled] {
    if (self) self->FinishFind(shown.get(), filled.get());
  });
}

void SceneEndlessTimeLogic::FinishFind(engine::GameObject* effect, ActorTag* slot) {
  // The effect hangs under the found actor, so it is handed back before the slot gives that actor
  // up.
  ReturnFoundEffect(SceneRoot(), effect);
  // Runs after the end of the run too: a find made just before time-out still gets its slot
  // refilled.
  mPlay.RefillAfterFind(slot, [this] { RefreshCurrentTag(); });
}

void SceneEndlessTimeLogic::SaveSceneData() {
  if (mEndlessData) mEndlessData->RecordCount(mEndlessData->FoundKeyActorCount);
}

Actor* SceneEndlessTimeLogic::GetNoFoundActor() { return mPlay.PickHintActor(); }

void SceneEndlessTimeLogic::OnHint(int button) {
  if (mEnded || !mEndlessData) return;
  // A prop that cannot give anything is refused before any payment.
  if (button == kHintProp) {
    // A hint is also refused while an earlier marker stands.
    if (mHintKeyEffect || mEndlessData->PropHintCount <= 0) return;
    if (!mPlay.HasHintTarget()) {
      MsgBox::Show(kNothingToHintTextId);
      return;
    }
  } else if (mEndlessData->PropHalfCount <= 0) {
    return;
  }
  if (!CanPayHint()) return;
  engine::Ref<SceneEndlessTimeLogic> self(this);
  // Marker, counts and run state can change while the payment is open, so OnPropPaid and the two
  // prop methods test them again.
  PayClockHint([self, button](bool, bool hint) {
    if (self) self->OnPropPaid(button, hint);
  });
}

void SceneEndlessTimeLogic::OnPropPaid(int button, bool hint) {
  if (!hint || !mEndlessData || mEnded) return;
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnUseHint(mEndlessData->MainSceneInfo().get());
  if (button == kHintProp) UseHintProp();
  else UseHalfProp();
}

void SceneEndlessTimeLogic::UseHintProp() {
  Scene* scene = SceneRoot();
  if (mHintKeyEffect || mEndlessData->PropHintCount <= 0 || !scene) return;
  Actor* actor = GetNoFoundActor();
  if (!actor) return;
  // Taken off once an actor is picked, so a draw that yields none leaves the count as it was.
  --mEndlessData->PropHintCount;
  if (mTimerWindow) mTimerWindow->SetPropCount(kHintProp, mEndlessData->PropHintCount);
  engine::GameObject* hintButton = mTimerWindow ? mTimerWindow->PropButton(kHintProp) : nullptr;
  engine::Ref<SceneEndlessTimeLogic> self(this);
  // Show is given the button's transform, so the button stays active until the callback. When the
  // last hint is used the count is already 0 here, and the callback hides the button.
  mHintKeyEffect = HintKeyEffect::Show(actor->transform(), scene->SelectedActorsNode ? scene->SelectedActorsNode->transform() : nullptr,
                                       hintButton ? hintButton->transform() : nullptr, [self] {
                                         SceneEndlessTimeLogic* logic = self.get();
                                         if (!logic) return;
                                         logic->mHintKeyEffect = nullptr;
                                         engine::GameObject* button = logic->mTimerWindow ? logic->mTimerWindow->PropButton(kHintProp) : nullptr;
                                         if (button && logic->mEndlessData && logic->mEndlessData->PropHintCount == 0) button->SetActive(false);
                                       });
  mHintActor = actor;
  if (mHintKeyEffect) mHintKeyEffect->UserData(actor->Name);
}

void SceneEndlessTimeLogic::UseHalfProp() {
  if (mEndlessData->PropHalfCount <= 0) return;
  // The count drops now, but its text changes in RemoveRandomNonKeyActors, when the actors go.
  --mEndlessData->PropHalfCount;
  engine::GameObject* gloves = UIUtility::CreateGameObject(kGlovesTemplate, kSceneWindowGroup);
  auto* effect = gloves ? gloves->GetComponent<DecreaseEffect>() : nullptr;
  if (!effect) {
    // Without the effect the actors go at once.
    if (gloves) engine::Destroy(gloves);
    RemoveRandomNonKeyActors();
    return;
  }
  if (mTimerWindow) gloves->transform()->SetParent(mTimerWindow->transform(), false);
  // Parent first, then the reset, then the button's position: a reset placed last would undo the
  // move to the button.
  UIUtility::SetZero(gloves);
  if (engine::GameObject* half = mTimerWindow ? mTimerWindow->PropButton(kHalfProp) : nullptr)
    gloves->transform()->SetPosition(half->transform()->position());
  engine::Ref<SceneEndlessTimeLogic> self(this);
  engine::Ref<engine::GameObject> object(gloves);
  // The first callback destroys the gloves and the second clears the actors. Each holds its own
  // reference, so neither depends on the other having run.
  effect->Show(
      [object] {
        if (object) engine::Destroy(object.get());
      },
      [self] {
        if (self) self->RemoveRandomNonKeyActors();
      });
}

void SceneEndlessTimeLogic::RemoveRandomNonKeyActors() {
  if (mTimerWindow && mEndlessData) mTimerWindow->SetPropCount(kHalfProp, mEndlessData->PropHalfCount);
  for (const engine::Ref<ActorTag>& slot : mPlay.Slots()) {
    // Each slot gets its own draw: 0.85 clears it, 0.5 or exactly 0.7 does not. If the draws are
    // even from 0 to 1, about three in ten non-key actors go.
    const float draw = engine::Random::value();
    if (!slot || !slot->Actor() || slot->Actor()->IsKey || !(draw > kHalfThreshold)) continue;
    // Out of the live index too, so no target or hint counts an empty slot.
    slot->RemoveActorTag();
    // The slot is not refilled here; the next find's RefreshActorTag gives it a new actor.
    slot->RemoveActor();
  }
}

void SceneEndlessTimeLogic::OnTimerUrgentAd() {
  if (!mEnded) OfferUrgentAdvert();
}

void SceneEndlessTimeLogic::OnCleanUrgent() {
  if (mEnded || !mEndlessData || !mTimerWindow) return;
  --mEndlessData->PropExtraTimeCount;
  // With one extra time left the count reaches 0 and the urgent offer is switched off, but the
  // addition below is still given.
  if (mEndlessData->PropExtraTimeCount == 0) mTimerWindow->EnableUrgent(false);
  mTimerWindow->AddTimer(UrgentTime);
}

void SceneEndlessTimeLogic::OnTVButtonClick(const std::any&) {
  if (mEnded) return;
  // The countdown keeps running behind the menu.
  engine::Ref<SceneEndlessTimeLogic> self(this);
  mSetupWindow = OpenModeWindow(kSetupMenuWindowMini, {ActionBool([self](bool exit) {
                                  SceneEndlessTimeLogic* logic = self.get();
                                  if (!logic) return;
                                  logic->mSetupWindow = nullptr;
                                  // This way out skips the coin game; closing the menu without
                                  // exit only forgets the window.
                                  if (exit) logic->ShowAwardWindow();
                                })});
}

void SceneEndlessTimeLogic::OnTimerFinished() {
  if (mEnded) return;
  // Set before the task starts, so finds, taps and props are refused during its wait and a second
  // time-out starts no second task.
  mEnded = true;
  engine::StartCoroutine(this, WaitAdWhenEndForTimerFinished());
}

engine::Task SceneEndlessTimeLogic::WaitAdWhenEndForTimerFinished() {
  mGamePlayWindow = GamePlayWindow::ShowGamePlayWindow();
  co_await engine::WaitForSeconds{Settings() ? Settings()->HappyCoinTime() : 0.0f};
  // The window may have been closed during the wait. It is told of the end before ShowAwardWindow
  // reads its coins.
  if (mGamePlayWindow) mGamePlayWindow->OnGameOver(false);
  // The pause menu can still be open, as the countdown runs on behind it.
  if (mSetupWindow) engine::Destroy(mSetupWindow.get());
  mSetupWindow = nullptr;
  // The seconds the run's clock ran, not the seconds it had left.
  if (mEndlessData) RunEnd::ReportMainScene(*mEndlessData, mTimerWindow ? mTimerWindow->AllLifeTime() : 0.0f);
  if (mTimerWindow) mTimerWindow->StopUrgent();
  if (Scene* scene = SceneRoot()) scene->PlayWin();
  ShowAwardWindow();
}

void SceneEndlessTimeLogic::ShowAwardWindow() {
  // Time-out and menu exit both lead here and can overlap: an exit chosen during the coin game
  // opens the award, and the task's later call then returns at this test.
  if (mAwarded || !mEndlessData) return;
  mAwarded = true;
  // On a menu exit nothing has set this yet.
  mEnded = true;
  // The exit stops the countdown: no later time-out books the run again.
  Pause();
  const int found = mEndlessData->FoundKeyActorCount;
  const std::shared_ptr<const SceneInfo> main = mEndlessData->MainSceneInfo();
  RunAward award;
  // Without a coin game window, as on an exit before time-out, 0 coins go in. Without main scene
  // info the award keeps its default values.
  if (main) award = RunAward::Found(RunAwardInput::Current(*main, mGamePlayWindow ? mGamePlayWindow->CoinNum() : 0), found);
  SaveSceneData();
  engine::Debug::Log(kRunEndLog + std::to_string(mEndlessData->MainSceneId()) + " found " + std::to_string(found) + " gold " +
                     std::to_string(award.gold) + " exp " + std::to_string(award.exp));
  award.Open(main);
}

}  // namespace vh
