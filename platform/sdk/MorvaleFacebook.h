/*
 * Declares the sharing request and the delegate that hears its outcome. Set the delegate through
 * the base class before sharing, since that step registers the object the answers are addressed
 * to.
 */
#pragma once
// The maker SDK's social component: picture sharing.
#include <string>

#include "platform/sdk/MorvaleComponent.h"
#include "platform/sdk/MorvaleError.h"

namespace engine {

class IMorvaleFacebookDelegate {
 public:
  virtual ~IMorvaleFacebookDelegate() = default;
  virtual void OnShareSuccess(const std::string& message) = 0;
  virtual void OnShareError(const MorvaleError& error) = 0;
};

// The base holds the delegate as a plain pointer, so its owner must call ClearDelegate before
// destroying it.
class MorvaleFacebook final : public MorvaleComponent<MorvaleFacebook, IMorvaleFacebookDelegate> {
 public:
  using IDelegate = IMorvaleFacebookDelegate;
  static constexpr const char* kClassName = "MorvaleFacebook";

  bool ReceiveMessage(std::string_view name, const std::any& arg) override;

  // An empty path sends nothing.
  static void ShareImage(const std::string& imagePath);
};

}  // namespace engine
