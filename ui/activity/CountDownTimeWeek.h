#pragma once
// The widget of a weekly activity: whether it is open, and a countdown to its next change, from
// the week days of its row in sheet Scene/Opened or from a period the game server gives.
#include <cstdint>
#include <string>

#include "core/time/DayOfWeek.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "ui/effects/CountdownText.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

inline constexpr int kActivityOpenTextId = 1360;
inline constexpr int kActivityClosedTextId = 1359;
inline constexpr std::int64_t kActivityWeekSeconds = 604800;

class CountDownTimeWeek : public engine::Component {
 public:
  engine::Ref<LanguageTextBox> Desc;
  engine::Ref<CountdownText> Time;
  engine::Ref<engine::Image> IconImage;
  int StartTextId = 0;
  int EndTextId = 0;
  DayOfWeek StartTime = DayOfWeek::Monday;
  DayOfWeek EndTime = DayOfWeek::Sunday;
  CountdownText::ShowType TimeShowType = CountdownText::ShowType::ST_HM;

  // Table mode for the row of the scene; climbingTower: the scene's play family is the tower.
  void ShowCountdownTimeBySheet(int sceneId, bool climbingTower);
  // Server-period mode; the three are time stamps in decimal.
  void ShowCountdownTimeBySrv(const std::string& utcnow, const std::string& utcstarttime, const std::string& utcendtime);
  void ActivityOpen();
  void ActivityClose();
  void ActivityOpenNet();
  void ActivityCloseNet();
  void RefreshLock(bool isLock);

 private:
  void ShowPhase(int textId, bool open);
  static std::int64_t ServerTime();

  std::int64_t mUtcNow = 0;
  std::int64_t mUtcStart = 0;
  std::int64_t mUtcEnd = 0;
};

}  // namespace vh
