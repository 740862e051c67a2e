#pragma once
// What the mainland shop asks of the play-time limits: whether they are switched off and
// whether the player's age limits play. The shell's play-time helper installs it with
// ServiceProvider; with none installed the limits count as switched off.
namespace vh {

class IPlayTimeLimits {
 public:
  virtual ~IPlayTimeLimits() = default;
  virtual bool Close() = 0;
  virtual bool IsAgeLimit() = 0;
};

}  // namespace vh
