#pragma once
// The numbered stops of the road's input script: beside its "steps", the script lists
// "stops", each a frame, its number and what the player sees there.
#include <string>
#include <utility>
#include <vector>

namespace vhtest {

struct RoadStop {
  int frame = 0;
  int stop = 0;
  std::string name;
};

class RoadScript {
 public:
  [[nodiscard]] bool Load(const std::string& path);
  const std::vector<RoadStop>& Stops() const { return mStops; }
  // The frame of a numbered stop; 0 when the script has none.
  int FrameOf(int stop) const;
  // The steps that begin before a frame, as an input script of their own.
  std::string StepsBefore(int frame) const;

 private:
  std::vector<RoadStop> mStops;
  // Each step's frame and its text.
  std::vector<std::pair<int, std::string>> mSteps;
};

}  // namespace vhtest
