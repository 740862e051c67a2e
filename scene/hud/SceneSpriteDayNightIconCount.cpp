/*
 * Shows a mission number with one of two pictures and follows the scene's day-night switches.
 * Initial takes the picture names from the scene, looks for the logic on the scene object and
 * subscribes to the switch event only if there is one. A button press takes the other direction:
 * it raises a touch event, and the picture changes when a switch event comes back.
 */
#include "scene/hud/SceneSpriteDayNightIconCount.h"

#include "core/events/GlobalEventName.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"
#include "ui/screen/UIUtility.h"

namespace vh {
namespace {

using Handler = EventCallback::OnEventResponseHandler;

}  // namespace

void SceneSpriteDayNightIconCount::Initial(Scene* scene) {
  mRoot = scene;
  if (!scene) return;
  const std::vector<std::string>& params = scene->StringParam;
  // Missing entries keep the names already set on the component: a scene with one parameter
  // replaces only the day picture.
  if (params.size() >= 1) DayIconString = params[0];
  if (params.size() >= 2) NightIconString = params[1];
  mDayNight = scene->GetComponent<IDayNightLogic>();
  if (mDayNight) {
    scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_DoSwitchDayNight,
                                            Handler::Bind(this, &SceneSpriteDayNightIconCount::OnDoSwitchDayNight));
    mListening = true;
    // The event reports later switches only, so the current state is asked for once here.
    ShowPicture(mDayNight->Day());
  } else {
    ShowPicture(true);
  }
  if (itemcount && scene->SceneInfo()) itemcount->SetText(scene->SceneInfo()->Mission);
}

void SceneSpriteDayNightIconCount::OnDoSwitchDayNight(const std::any& data) {
  // The pointer form of any_cast gives null for data that isn't a bool, and the picture then stays
  // as it is.
  if (const bool* day = std::any_cast<bool>(&data)) ShowPicture(*day);
}

void SceneSpriteDayNightIconCount::ShowPicture(bool day) {
  engine::Image* icon = SpriteIcon.get();
  if (!icon) return;
  const std::string& name = day ? DayIconString : NightIconString;
  // An empty name is no picture.
  icon->SetSprite(name.empty() ? nullptr : UIUtility::CreateSprite(name, kPictureGroup));
}

void SceneSpriteDayNightIconCount::onSwitchDayNight() {
  // mRoot is tested first because mDayNight is a raw pointer into that scene's object.
  if (mRoot && mDayNight) mRoot->EventHandler().ExecuteEvent(GlobalEventName::EventName_TouchSwitchDayNight);
}

void SceneSpriteDayNightIconCount::OnDestroy() {
  if (!mListening) return;
  mListening = false;
  if (Scene* scene = mRoot.get())
    scene->EventHandler().UnregisterJsonEvent(GlobalEventName::EventName_DoSwitchDayNight,
                                              Handler::Bind(this, &SceneSpriteDayNightIconCount::OnDoSwitchDayNight));
}

}  // namespace vh
