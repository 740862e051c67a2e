#pragma once
// A row of sheet "Relation": a main scene and its sub-scenes. For moons, entries 0, 1 and 2 are
// the red, blue and purple sub-scenes. The list is read-only: runs shuffle copies of it.
#include <string>
#include <vector>

namespace engine {
class JsonData;
}

namespace vh {

class RelationInfo {
 public:
  explicit RelationInfo(const engine::JsonData& row);
  RelationInfo(int mainSceneId, std::vector<int> subSceneIds)
      : MainSceneId(mainSceneId), mSubSceneId(std::move(subSceneIds)) {}

  int MainSceneId = 0;
  const std::vector<int>& SubSceneId() const { return mSubSceneId; }
  bool FindSubSceneId(int id) const;

 private:
  std::vector<int> mSubSceneId;
};

}  // namespace vh
