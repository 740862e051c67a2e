#pragma once
// The timed day-and-night logic as the HUD's day-and-night counter sees it; the play modes'
// logic implements it on the scene object.
namespace vh {

class IDayNightLogic {
 public:
  virtual ~IDayNightLogic() = default;
  // True while the scene shows day.
  virtual bool Day() const = 0;
};

}  // namespace vh
