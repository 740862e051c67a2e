/*
 * Asks the native side to share a picture and passes the later answer to the delegate as a success
 * text or a parsed error.
 */
#include "platform/sdk/MorvaleFacebook.h"

namespace engine {

bool MorvaleFacebook::ReceiveMessage(std::string_view name, const std::any& arg) {
  IDelegate* target = GetDelegate();
  const std::string text = Payload(arg);
  if (name == "OnFacebookShareSuccess") {
    if (target) target->OnShareSuccess(text);
  } else if (name == "OnFacebookShareError") {
    // Parse logs the payload, so a failed share leaves a trace even without a delegate.
    MorvaleError error = MorvaleError::Parse(text);
    if (target) target->OnShareError(error);
  } else {
    return false;
  }
  return true;
}

void MorvaleFacebook::ShareImage(const std::string& imagePath) {
  if (imagePath.empty()) {
    Debug::LogError("ShareImage `imagePath` must not be empty.");
    return;
  }
  CallNative("shareImage", {imagePath});
}

}  // namespace engine
