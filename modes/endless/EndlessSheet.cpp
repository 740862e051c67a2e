/*
 * Loads an endless set into two opposite maps, actor to tags and tag to actors, and answers tag
 * rules from them with a cache of earlier answers. A separate map follows the filled slots as they
 * are added and removed. New targets are drawn from that map, so they ask for tags the scene shows
 * at that moment. Loading has to come first: the rule answers need the set, and drawable tags need
 * their text ids.
 */
#include "modes/endless/EndlessSheet.h"

#include <algorithm>

#include "core/config/SettingText.h"
#include "core/config/TableManager.h"
#include "core/util/MathUtility.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/ActorTag.h"

namespace vh {
namespace {

// Split at every comma, each piece as written; an empty column gives no tags.
std::vector<std::string> SplitTags(const std::string& column) {
  return column.empty() ? std::vector<std::string>{} : settingtext::SplitList(column);
}

std::string StringColumn(const engine::JsonData& row, const char* name) {
  const engine::JsonData* value = row.Find(name);
  return value && value->IsString() ? value->GetString() : std::string();
}

}  // namespace

// Looks up which endless set the scene uses. Without a scene row it logs and leaves the sheet as
// it was.
void EndlessSheet::Initial(int sceneId) {
  SceneManager* scenes = SceneManager::GetSingleton();
  const auto row = scenes ? scenes->GetSceneInfo(sceneId) : nullptr;
  if (!row) {
    engine::Debug::LogError("Endless sheet: no scene row " + std::to_string(sceneId));
    return;
  }
  InitialByEndlessId(row->EndlessId);
}

void EndlessSheet::InitialByEndlessId(int endlessId) {
  mEndlessId = endlessId;
  TableManager* tables = TableManager::GetSingleton();
  engine::JsonData* modes = tables ? tables->GetSheet(kEndlessModeTable, kEndlessModeSheet) : nullptr;
  // Sets are keyed by the id written as text. A missing set gives no actors, but the tags' text
  // ids are still read below.
  const engine::JsonData* set = modes ? modes->Find(std::to_string(endlessId)) : nullptr;
  if (set && set->IsArray()) {
    for (std::size_t i = 0; i < set->Count(); ++i) {
      const engine::JsonData& row = set->At(i);
      const std::string name = StringColumn(row, "ActorName");
      // The first row of a name wins. A repeat is skipped before its tags are indexed, so both
      // maps describe the same actors.
      if (mTagListByActor.contains(name)) {
        engine::Debug::LogError(kActorExistsLog + name);
        continue;
      }
      std::vector<std::string> tags = SplitTags(StringColumn(row, "Tag"));
      // Must run before the next line, which moves the tags away.
      for (const std::string& tag : tags) mActorListByTag[tag].insert(name);
      mTagListByActor.emplace(name, std::move(tags));
    }
  }
  engine::JsonData* texts = tables ? tables->GetSheet(kActorTagTable, kActorTagSheet) : nullptr;
  if (texts && texts->IsArray()) {
    for (std::size_t i = 0; i < texts->Count(); ++i) {
      const engine::JsonData& row = texts->At(i);
      const engine::JsonData* id = row.Find("TextId");
      // A text id that is missing or not an integer is stored as 0, which keeps the tag out of
      // GetTagList.
      mTagTextIdMap[StringColumn(row, "TagName")] = id && id->IsInteger() ? id->GetInt() : 0;
    }
  }
}

// Gives the same key as TagKey without touching the scratch. Sorting makes the order of the tags
// irrelevant, and the suffix keeps required tags apart from optional ones: required {b} with
// optional {a, c} sorts to a, b_r, c and gives "_a_b_r_c".
std::string EndlessSheet::BuildTagKey(const std::vector<std::string>& requireTag, const std::vector<std::string>& tag) {
  std::vector<std::string> items;
  for (const std::string& required : requireTag) items.push_back(required + "_r");
  items.insert(items.end(), tag.begin(), tag.end());
  std::sort(items.begin(), items.end());
  std::string key;
  for (const std::string& item : items) key += "_" + item;
  return key;
}

const std::string& EndlessSheet::TagKey(const std::vector<std::string>& requireTag, const std::vector<std::string>& tag) {
  mKeyItemCount = requireTag.size() + tag.size();
  // The scratch grows but never shrinks, so strings of a longer earlier key may remain at its end.
  // The count marks the part in use, and the sort and the join stop there.
  if (mKeyItems.size() < mKeyItemCount) mKeyItems.resize(mKeyItemCount);
  std::size_t next = 0;
  for (const std::string& required : requireTag) {
    mKeyItems[next].assign(required);
    mKeyItems[next++].append("_r");
  }
  for (const std::string& optional : tag) mKeyItems[next++].assign(optional);
  const auto end = mKeyItems.begin() + static_cast<std::ptrdiff_t>(mKeyItemCount);
  std::sort(mKeyItems.begin(), end);
  mKey.clear();
  for (auto item = mKeyItems.begin(); item != end; ++item) {
    mKey += '_';
    mKey += *item;
  }
  return mKey;
}

// An actor fits when it carries each required tag that the set knows and at least one optional
// tag. If required r is on A and B, and optional x is on B and C, the answer is B. When no
// required tag is known, the optional tags alone decide.
const std::vector<std::string>& EndlessSheet::GetActorListByTag(const std::vector<std::string>& requireTag,
                                                                const std::vector<std::string>& tag) {
  const std::string& key = TagKey(requireTag, tag);
  if (auto cached = mCacheActorListByTags.find(key); cached != mCacheActorListByTags.end()) return cached->second;
  // Tells "no known required tag" apart from "no actor has them all". Both leave the set empty,
  // but the second must give an empty answer, not the optional actors.
  bool haveRequired = false;
  std::set<std::string> required;
  for (const std::string& name : requireTag) {
    auto known = mActorListByTag.find(name);
    if (known == mActorListByTag.end()) continue;  // nobody carries it: passed over
    if (!haveRequired) {
      required = known->second;
      haveRequired = true;
      continue;
    }
    std::set<std::string> both;
    // Needs both inputs sorted, which std::set ensures.
    std::ranges::set_intersection(required, known->second, std::inserter(both, both.end()));
    required = std::move(both);
  }
  std::set<std::string> optional;
  for (const std::string& name : tag)
    if (auto known = mActorListByTag.find(name); known != mActorListByTag.end()) optional.insert(known->second.begin(), known->second.end());
  std::vector<std::string> answer;
  if (haveRequired) std::ranges::set_intersection(required, optional, std::back_inserter(answer));
  else answer.assign(optional.begin(), optional.end());
  // An empty answer isn't cached. A member is returned because the result is a reference and must
  // outlive this call.
  if (answer.empty()) {
    mUncached.clear();
    return mUncached;
  }
  // Stores a copy of the key, since the scratch is rewritten by the next lookup. Map entries don't
  // move, so earlier returned references stay valid as others are added.
  return mCacheActorListByTags.emplace(key, std::move(answer)).first->second;
}

std::string EndlessSheet::GetRandomActorByTag(const std::vector<std::string>& requireTag, const std::vector<std::string>& tag) {
  const std::vector<std::string>& candidates = GetActorListByTag(requireTag, tag);
  // Relies on Range leaving out its upper bound; an index equal to the size would read past the
  // end.
  if (!candidates.empty()) return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  std::string required = kRequireTagLog;
  for (const std::string& name : requireTag) required += name + " ";
  std::string optional = kTagLog;
  for (const std::string& name : tag) optional += name + " ";
  engine::Debug::LogError(kNotFoundActorLog);
  engine::Debug::LogError(required);
  engine::Debug::LogError(optional);
  return std::string();
}

std::vector<std::string> EndlessSheet::GetTagByActorName(const std::string& name) {
  auto found = mTagListByActor.find(name);
  return found == mTagListByActor.end() ? std::vector<std::string>{} : found->second;
}

int EndlessSheet::GetTextIdByTag(const std::string& tag) const {
  auto found = mTagTextIdMap.find(tag);
  return found == mTagTextIdMap.end() ? 0 : found->second;
}

// False has two causes: an actor outside the set, which is logged, and a known actor without the
// tag, which is not.
bool EndlessSheet::CheckActorTag(const std::string& actorName, const std::string& tag) const {
  auto found = mTagListByActor.find(actorName);
  if (found == mTagListByActor.end()) {
    engine::Debug::LogError(kActorNotFoundLog + actorName + " tag:" + tag);
    return false;
  }
  return std::ranges::find(found->second, tag) != found->second.end();
}

// Lists the slot under each of its tags, so its actor must be set first. Nothing checks for
// repeats: adding a slot twice counts it twice.
void EndlessSheet::AddActor(ActorTag* slot) {
  if (!slot || !slot->Actor()) return;
  for (const std::string& tag : slot->ActorTags()) mActorTagListMap[tag].push_back(slot);
}

void EndlessSheet::RemoveActor(ActorTag* slot) {
  if (!slot) return;
  // Uses the tags the slot has now, so call this before they change, or the slot stays listed
  // under its old ones.
  for (const std::string& tag : slot->ActorTags()) {
    auto listed = mActorTagListMap.find(tag);
    if (listed == mActorTagListMap.end()) continue;
    std::erase(listed->second, slot);
    // Empty lists are dropped so that GetTagList, which walks the map's keys, doesn't offer a tag
    // no slot shows.
    if (listed->second.empty()) mActorTagListMap.erase(listed);
  }
}

const std::vector<ActorTag*>* EndlessSheet::GetActorTagListByTag(const std::string& tag) const {
  auto listed = mActorTagListMap.find(tag);
  return listed == mActorTagListMap.end() ? nullptr : &listed->second;
}

int EndlessSheet::GetActorCountByTag(const std::string& tag) const {
  const std::vector<ActorTag*>* listed = GetActorTagListByTag(tag);
  return listed ? static_cast<int>(listed->size()) : 0;
}

std::vector<std::string> EndlessSheet::GetTagList() const {
  std::vector<std::string> tags;
  for (const auto& [tag, slots] : mActorTagListMap)
    if (GetTextIdByTag(tag) > 1) tags.push_back(tag);
  return tags;
}

TagTargetMap EndlessSheet::GetRandomTag(TagTargetMap& targets, int count) const {
  TagTargetMap drawn;
  if (static_cast<int>(targets.size()) >= count) return drawn;
  std::vector<std::string> candidates = GetTagList();
  // Tags that are already targets are left out, so a draw can't pick one twice.
  std::erase_if(candidates, [&targets](const std::string& tag) { return targets.Contains(tag); });
  // With too few drawable tags the draw ends with fewer targets.
  while (static_cast<int>(targets.size()) < count && !candidates.empty()) {
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
    const std::string tag = candidates[index];
    // Keeps the wanted count within what the scene shows. One slot gives a bound of 2, so 1 is
    // wanted; five slots give 6, clamped to 4, so at most 3 are wanted.
    const int bound = MathUtility::Clamp(GetActorCountByTag(tag) + 1, 1, kMaxWantedBound);
    // The larger of two draws favours higher counts. With bound 4 and even draws, five of the nine
    // pairs give 3, three give 2 and one gives 1.
    const int wanted = std::max(engine::Random::Range(1, bound), engine::Random::Range(1, bound));
    targets.Add(tag, wanted);
    drawn.Add(tag, wanted);
    // Removing the drawn tag prevents a repeat and lets the loop end when the tags run out.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return drawn;
}

}  // namespace vh
