#pragma once
// The endless run's logic as the combo window sees it; the endless mode implements it.

namespace vh {

class ISceneEndlessTimeLogic {
 public:
  virtual ~ISceneEndlessTimeLogic() = default;
  // The seconds the run's next finds add.
  virtual int AddTimeSeconds() const = 0;
  virtual void AddTimeSeconds(int seconds) = 0;
};

}  // namespace vh
