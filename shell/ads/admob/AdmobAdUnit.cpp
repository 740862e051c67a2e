/*
 * Turns the events of a mobile-ads advert into unit state and listener calls. The derived units
 * subscribe these handlers through Posted, so they run from the posted task. Each handler logs,
 * updates the unit's flags where needed and then tells the listener, if one is set.
 */
#include "shell/ads/admob/AdmobAdUnit.h"

#include "core/events/ActionDispatcher.h"
#include "platform/log/Debug.h"
#include "platform/loop/Time.h"

namespace vh::ads {

void AdmobAdUnit::Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type, int id,
                          const Params& param) {
  AdUnitBase::Initial(listener, userId, codeId, type, id, param);
  // The pointer form of any_cast gives null for any other type, so a wrong first parameter leaves
  // the function empty and NewRequest builds a plain request.
  if (!param.empty())
    if (const auto* create = std::any_cast<CreateAdRequestFunc>(&param[0])) mCreateAdRequestFunc = *create;
}

engine::AdRequest AdmobAdUnit::NewRequest() const {
  return mCreateAdRequestFunc ? mCreateAdRequestFunc() : engine::AdRequest{};
}

void AdmobAdUnit::Post(std::function<void()> task) { ActionDispatcher::PostTask(std::move(task)); }

void AdmobAdUnit::HandleLoaded() {
  engine::Debug::Log("admob " + mKind + " success to load: " + std::to_string(Id()));
  // The flag and build time are set before the listener is told, so it finds the unit already up
  // to date.
  SetIsReady(true);
  SetBuildTime(static_cast<float>(engine::Time::realtimeSinceStartup()));
  if (IAdInteractionListener* listener = Listener()) listener->OnAdLoad(this);
}

void AdmobAdUnit::HandleFailedToLoad(std::string message) {
  engine::Debug::LogError("admob " + mKind + " failed to load: " + CodeId() + " err: " + message);
  SetHasError(true);
  if (IAdInteractionListener* listener = Listener()) listener->OnError(this, 0, message);
}

void AdmobAdUnit::HandleOpening() {
  engine::Debug::Log("admob " + mKind + " open");
  if (IAdInteractionListener* listener = Listener()) listener->OnAdShow(this);
}

void AdmobAdUnit::HandleClosed() {
  engine::Debug::Log("admob " + mKind + " close");
  if (IAdInteractionListener* listener = Listener()) listener->OnAdClose(this);
}

void AdmobAdUnit::HandleGiven(const char* log) {
  engine::Debug::Log(log);
  if (IAdInteractionListener* listener = Listener()) listener->OnVideoComplete(this);
}

}  // namespace vh::ads
