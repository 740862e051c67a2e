#pragma once
// The camera-scene bridge of the phone builds: its two requests do nothing here.
namespace vh {

class ARBridge {
 public:
  static void OpenAppSetting() {}
  static void ForceToSpeaker() {}
};

}  // namespace vh
