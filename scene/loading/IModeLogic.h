#pragma once
// The mode logic of a run, on the loaded sub-scene's object; told the run's data before the
// scene starts.
#include <memory>

namespace vh {

class IModeData;

class IModeLogic {
 public:
  virtual ~IModeLogic() = default;
  virtual void ModeSceneInitial(std::shared_ptr<IModeData> data) = 0;
};

}  // namespace vh
