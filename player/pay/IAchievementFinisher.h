#pragma once
// Marks an achievement template as finished: the achievement counters of the mode selection
// install it with ServiceProvider. With none installed the request is logged and dropped.
namespace vh {

class IAchievementFinisher {
 public:
  virtual ~IAchievementFinisher() = default;
  virtual void Finish(int templateId) = 0;

  static void FinishAchievement(int templateId);
};

}  // namespace vh
