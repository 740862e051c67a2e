#pragma once
// A text that counts whole seconds down in one of five formats; at zero it hides its object
// and calls back.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace vh {

class CountdownText : public engine::Component {
 public:
  enum class ShowType { ST_Day = 0, ST_Hour = 1, ST_Min = 2, ST_Sec = 3, ST_HM = 4 };

  engine::Ref<engine::Text> Countdown;
  bool IsRealTime = false;

  void SetCountdown(std::int64_t seconds, std::function<void()> finished, ShowType type);
  void SetText(std::int64_t t);
  static std::string FormatSeconds(std::int64_t t, ShowType type);
  void Update() override;

 private:
  float mSecondsLeft = 0;
  float mGathered = 0;
  std::function<void()> mFinished;
  ShowType mShowType = ShowType::ST_Min;
};

}  // namespace vh
