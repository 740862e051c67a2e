#pragma once
// The tag model of an endless run as its actor slots use it; the endless mode implements it.
#include <string>
#include <vector>

namespace vh {

class ActorTag;

class IEndlessSheet {
 public:
  virtual ~IEndlessSheet() = default;
  // An actor carrying every required tag and one of the tags; "" when none fits.
  virtual std::string GetRandomActorByTag(const std::vector<std::string>& requireTag,
                                          const std::vector<std::string>& tag) = 0;
  virtual std::vector<std::string> GetTagByActorName(const std::string& name) = 0;
  virtual void AddActor(ActorTag* slot) = 0;
  virtual void RemoveActor(ActorTag* slot) = 0;
};

}  // namespace vh
