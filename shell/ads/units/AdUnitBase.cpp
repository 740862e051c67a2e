/*
 * Holds the start values shared by the units and measures how long a ready advert has waited.
 */
#include "shell/ads/units/AdUnitBase.h"

#include "platform/loop/Time.h"

namespace vh::ads {

float AdUnitBase::HoldTime() const {
  // Built at 10 seconds and asked at 70, a ready unit answers 60.
  return IsReady() ? static_cast<float>(engine::Time::realtimeSinceStartup()) - BuildTime() : 0.0f;
}

void AdUnitBase::Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type, int id,
                         const Params&) {
  SetId(id);
  SetType(type);
  SetCodeId(codeId);
  SetUserId(userId);
  mListener = listener;
  SetIsReady(false);
  SetHasError(false);
  SetBuildTime(0.0f);
}

}  // namespace vh::ads
