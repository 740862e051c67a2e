#pragma once
// An interlude the test moves on by hand: FadeOut() tells the scene the picture is going,
// Finish() that it is over.
#include <functional>

#include "scene/root/InterludeBase.h"

namespace vhtest {

class ScriptedInterlude : public vh::InterludeBase {
 public:
  static constexpr const char* kTypeName = "ScriptedInterlude";

  int shows = 0;

  void Show(std::function<void()> willFadeOut, std::function<void()> finished,
            std::shared_ptr<vh::SoundHelper> soundHelper) override;
  void FadeOut();
  void Finish();

 private:
  std::function<void()> mWillFadeOut;
  std::function<void()> mFinished;
};

}  // namespace vhtest
