#pragma once
// The endless run's logic as the combo window sees it; the endless mode's logic component
// implements it (the window holds it by a weak handle, so the implementer is a component).

namespace vh {

class ISceneEndlessTimeLogic {
 public:
  virtual ~ISceneEndlessTimeLogic() = default;
  // The seconds the run's next finds add.
  virtual int AddTimeSeconds() const = 0;
  virtual void AddTimeSeconds(int seconds) = 0;
};

}  // namespace vh
