/*
 * Shows and books the result of a run from values the caller has already worked out. OnCreated
 * checks the parameters, copies them into members, fills the texts, binds the buttons and books
 * last. The two click handlers then work from those members: one offers to double the booked gold,
 * the other leaves for the selector. The DoubleGoldOffer member links them, since exit asks it
 * whether the offer was taken.
 */
#include "selection/result/SurvivalMoonAwardWindow.h"

#include <algorithm>

#include "core/events/ResChangeLocation.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneInfo.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

bool SurvivalMoonAwardWindow::OnCreated(const WindowParams& param) {
  const int* gold = ParamAt<int>(param, 0);
  const int* exp = ParamAt<int>(param, 1);
  const std::string* result = ParamAt<std::string>(param, 2);
  const auto* info = ParamAt<std::shared_ptr<const SceneInfo>>(param, 3);
  const bool* counted = ParamAt<bool>(param, 4);
  // Each of the five positions is required, and the shared pointer must also hold a scene. The
  // test comes before the first assignment, so a refused call changes no member and books nothing.
  if (!gold || !exp || !result || !info || !*info || !counted) return false;
  mAwardGold = *gold;
  mAwardExp = *exp;
  mRound = *result;
  mSceneInfo = *info;
  if (StaminaText) StaminaText->SetText(std::to_string(mAwardExp));
  if (GoldText) GoldText->SetText(std::to_string(mAwardGold));
  // Both boxes get the same parameter although only one of them is shown; the choice follows
  // below.
  for (LanguageTextBox* text : {RoundText.get(), TimeText.get()})
    if (text) text->SetParams({mRound});
  // A true flag shows the round count and hides the time box, a false one does the reverse.
  if (RoundText) RoundText->gameObject()->SetActive(*counted);
  if (TimeText) TimeText->gameObject()->SetActive(!*counted);
  const PlayerData* record = CurrentRecord();
  // Without a player record the ticket counts as absent, so the advert node is the one shown.
  const bool infinite = record && record->infiniteAdTicket;
  if (AdNode) AdNode->SetActive(!infinite);
  if (NoAdNode) NoAdNode->SetActive(infinite);
  auto bind = [](const engine::Ref<engine::GameObject>& object, DynamicEventGameObject::PointerEventDataHandler handler) {
    if (object) DynamicEventGameObject::Get(object.get())->Click.Add(std::move(handler));
  };
  bind(DoubleGoldButton, DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SurvivalMoonAwardWindow::DoubleGold_Click));
  bind(ExitButton, DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SurvivalMoonAwardWindow::Exit_Click));
  bind(ExitButton2, DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SurvivalMoonAwardWindow::Exit_Click));
  if (Player* player = CurrentPlayer()) {
    player->SceneAddGold(mSceneInfo->SceneName(), mAwardGold, ResChangeLocation::GameScene);
    // The experience is cut off at zero before the cast, because an int of -5 would turn into
    // 4294967291 as an unsigned value.
    player->AddExpDelay(mSceneInfo->SceneName(), static_cast<std::uint32_t>(std::max(0, mAwardExp)), ResChangeLocation::GameScene);
  }
  return true;
}

void SurvivalMoonAwardWindow::DoubleGold_Click(engine::PointerEventData&) {
  // mSceneInfo can be dereferenced here: the buttons are bound only after OnCreated has refused a
  // null scene.
  mDoubleGold.Offer(this, mSceneInfo, mSceneInfo->SceneName(), mAwardGold);
}

void SurvivalMoonAwardWindow::Exit_Click(engine::PointerEventData&) {
  // Once the offer is taken, a click on either exit button does nothing here.
  if (!mDoubleGold.Taken()) LeaveToSelector(this);
}

}  // namespace vh
