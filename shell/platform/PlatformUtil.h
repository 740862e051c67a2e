/*
 * The default platform utility, made a component so that start-up can attach it to the global
 * object.
 */
#pragma once
#include "core/startup/IPlatformUtil.h"
#include "platform/object/Component.h"

namespace vh {

inline constexpr const char* kRequestReviewLog = "RequestReview for default.";

class PlatformUtil final : public engine::Component, public IPlatformUtil {
 public:
  void RequestReview() override;
};

}  // namespace vh
