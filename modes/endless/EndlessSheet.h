#pragma once
// The tag model of the endless plays: which actors the scene's endless set offers and their tags,
// which actor names fit a slot's tag rules (cached per rule), which filled slots show each tag,
// the tags' display texts, and the drawing of new tag targets.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modes/endless/TagTargetMap.h"
#include "scene/root/IEndlessSheet.h"

namespace vh {

class ActorTag;

class EndlessSheet : public IEndlessSheet {
 public:
  static constexpr const char* kEndlessModeTable = "Scene";
  static constexpr const char* kEndlessModeSheet = "EndlessMode";
  static constexpr const char* kActorTagTable = "Table";
  static constexpr const char* kActorTagSheet = "ActorTag";
  static constexpr const char* kActorExistsLog = "actorName has exist:";
  static constexpr const char* kNotFoundActorLog = "NotFoundActor";
  static constexpr const char* kRequireTagLog = "requireTag:";
  static constexpr const char* kTagLog = "Tag:";
  static constexpr const char* kActorNotFoundLog = "ActorNotFound:";
  // A target's wanted count is drawn from at most this many slots showing its tag, plus one.
  static constexpr int kMaxWantedBound = 4;

  // Reads the endless set of the scene row of that id and the tags' text ids.
  void Initial(int sceneId);
  // The same for an endless set id.
  void InitialByEndlessId(int endlessId);

  std::string GetRandomActorByTag(const std::vector<std::string>& requireTag, const std::vector<std::string>& tag) override;
  // The actor's tags; empty for a name outside the set (IsInSet tells them apart).
  std::vector<std::string> GetTagByActorName(const std::string& name) override;
  bool IsInSet(const std::string& name) const { return mTagListByActor.contains(name); }
  int GetTextIdByTag(const std::string& tag) const;
  bool CheckActorTag(const std::string& actorName, const std::string& tag) const;
  void AddActor(ActorTag* slot) override;
  void RemoveActor(ActorTag* slot) override;
  // The filled slots showing the tag, in the order they were filled; null when none.
  const std::vector<ActorTag*>* GetActorTagListByTag(const std::string& tag) const;
  int GetActorCountByTag(const std::string& tag) const;
  // The tags some filled slot shows now whose text id is above 1.
  std::vector<std::string> GetTagList() const;
  // Tops the targets up to count and answers the newly drawn ones; stops short when the drawable
  // tags run out.
  TagTargetMap GetRandomTag(TagTargetMap& targets, int count) const;

  // The candidate names for the rules; cached when not empty.
  const std::vector<std::string>& GetActorListByTag(const std::vector<std::string>& requireTag,
                                                    const std::vector<std::string>& tag);
  static std::string BuildTagKey(const std::vector<std::string>& requireTag, const std::vector<std::string>& tag);
  int EndlessId() const { return mEndlessId; }

 private:
  // The key into the key scratch, kept between calls so a cached lookup allocates nothing.
  const std::string& TagKey(const std::vector<std::string>& requireTag, const std::vector<std::string>& tag);

  std::map<std::string, std::vector<ActorTag*>, std::less<>> mActorTagListMap;
  std::map<std::string, std::set<std::string>, std::less<>> mActorListByTag;
  std::map<std::string, std::vector<std::string>, std::less<>> mTagListByActor;
  std::map<std::string, std::vector<std::string>, std::less<>> mCacheActorListByTags;
  std::map<std::string, int, std::less<>> mTagTextIdMap;
  int mEndlessId = 0;

  std::vector<std::string> mKeyItems;
  std::size_t mKeyItemCount = 0;
  std::string mKey;
  std::vector<std::string> mUncached;
};

}  // namespace vh
