/*
 * Plays a find-by-word scene: words in a fixed number of slots name the pictures to find. When the
 * scene is initialised, one picture per kind is chosen from the asset names and placed on a mark
 * that accepts the kind, which fills the queue of available kinds. After the interlude each slot
 * takes a word from that queue. CheckMission handles a found actor, frees its slot and has
 * RefreshKeyActor refill it while the mission still needs words.
 */
#include "modes/text/SceneTextLogic.h"

#include <algorithm>

#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "core/resources/ResourceManager.h"
#include "core/util/MathUtility.h"
#include "modes/text/SceneTextWindow.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/object/World.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"
#include "ui/effects/TweenReplay.h"

namespace vh {
namespace {

using Handler = EventCallback::OnEventResponseHandler;

// The name without its extension, split at "_".
std::vector<std::string> NameParts(const std::string& asset) {
  // Without a dot, find gives npos and substr keeps the whole name.
  const std::string base = asset.substr(0, asset.find('.'));
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = base.find('_', start);
    // For the last part end is npos, and substr cuts the oversized length down to what is left.
    parts.push_back(base.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

void SceneTextLogic::OnInitial() {
  UntimedPuzzleLogic::OnInitial();
  if (Scene* scene = SceneRoot())
    scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_SceneInitial,
                                            Handler::Bind(this, &SceneTextLogic::OnSceneInitial));
}

void SceneTextLogic::OnSceneInitial(const std::any&) {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  if (!data) return;
  // Every play starts with nothing found.
  data->ClearKeyData();
  mNameTextIdMap.clear();
  // emplace keeps the first entry, so a name listed twice retains its first text id.
  if (const auto* words = NameTextIdTemplate ? NameTextIdTemplate->Get<vh::NameTextIdTemplate>() : nullptr)
    for (const vh::NameTextIdTemplate::NameTextId& word : words->NameTextIds) mNameTextIdMap.emplace(word.Name, word.TextId);
  mSceneTextMarks.clear();
  mClassSceneTextMarkMap.clear();
  // Inactive marks are collected too. A mark is entered under each kind in its list, so one mark
  // can be a candidate for several kinds until AddActor gives it to one.
  for (SceneTextMark* mark : gameObject()->GetComponentsInChildren<SceneTextMark>(true)) {
    mSceneTextMarks.emplace_back(mark);
    for (const std::string& kind : mark->ImageNameList) mClassSceneTextMarkMap[kind].emplace_back(mark);
  }
  ChoosePictures();
  for (const auto& [kind, picture] : mImageNameMap) AddActor(kind, picture);
  // Has to follow the loop above, because AddActor fills this list; the position then starts at
  // its head.
  MathUtility::GetRand(mAvailableMarkSort);
  mAvailableMarkSortPosition = 0;
}

std::vector<std::pair<std::string, std::string>> ChooseTextPictures(const std::vector<std::string>& assets,
                                                                    const std::string& prefix) {
  std::vector<std::pair<std::string, std::string>> chosen;
  for (const std::string& asset : assets) {
    const std::vector<std::string> parts = NameParts(asset);
    // With prefix "pic", "pic_cat_1.png" splits into pic, cat and 1 and is taken as picture
    // "pic_cat_1" of kind "cat". "pic_cat.png" has only two parts and is skipped.
    if (parts.size() != 3 || parts[0] != prefix) continue;
    const std::string picture = asset.substr(0, asset.find('.'));
    auto kind = std::ranges::find(chosen, parts[1], &std::pair<std::string, std::string>::first);
    // The first picture of a kind is always stored, so no kind is lost. Each later one replaces
    // the current choice on a random yes.
    if (kind == chosen.end()) chosen.emplace_back(parts[1], picture);
    else if (MathUtility::RandBool()) kind->second = picture;
  }
  return chosen;
}

void SceneTextLogic::ChoosePictures() {
  mImageNameMap.clear();
  Scene* scene = SceneRoot();
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (!scene || !scene->SceneInfo() || !resources) return;
  mImageNameMap = ChooseTextPictures(resources->GetAllAssetNames(scene->SceneInfo()->GroupFileName()), SpritePreName);
}

void SceneTextLogic::AddActor(const std::string& kind, const std::string& picture) {
  auto marks = mClassSceneTextMarkMap.find(kind);
  // A kind with no entry is accepted by no mark in the scene; an empty entry, tested next, means
  // that other kinds have already taken its marks.
  if (marks == mClassSceneTextMarkMap.end()) {
    engine::Debug::LogError(kNoClassLog + kind);
    return;
  }
  if (marks->second.empty()) {
    engine::Debug::LogError(kNoMarkLog + kind);
    return;
  }
  // The index is used unchecked, so this relies on Range leaving out its upper bound and on the
  // list not being empty.
  const int index = engine::Random::Range(0, static_cast<int>(marks->second.size()));
  SceneTextMark* mark = marks->second[static_cast<std::size_t>(index)].get();
  auto textId = mNameTextIdMap.find(kind);
  // A kind missing from the word list gets text id 0. If the mark can't be set up, the kind isn't
  // queued and the mark stays free for others.
  if (!mark || !mark->Initial(SceneRoot(), picture, textId == mNameTextIdMap.end() ? 0 : textId->second, kind)) return;
  mAvailableMarkMap[kind] = mark;
  mAvailableMarkSort.push_back(kind);
  // A mark holds one picture, so it leaves the lists of all kinds. A kind handled later then has
  // fewer marks to choose from.
  RemoveTextMark(mark);
}

void SceneTextLogic::RemoveTextMark(SceneTextMark* mark) {
  for (auto& [kind, marks] : mClassSceneTextMarkMap)
    std::erase_if(marks, [mark](const engine::Ref<SceneTextMark>& item) { return item.get() == mark; });
}

SceneTextMark* SceneTextLogic::MarkOf(const std::string& kind) const {
  auto found = mAvailableMarkMap.find(kind);
  return found == mAvailableMarkMap.end() ? nullptr : found->second.get();
}

SceneTextWindow* SceneTextLogic::Window() const {
  Scene* scene = SceneRoot();
  return scene ? dynamic_cast<SceneTextWindow*>(scene->SceneUI()) : nullptr;
}

void SceneTextLogic::OnPostBeginInterlude(const std::any& data) {
  // The slots are filled before the base class continues, so the first words are in place by then.
  for (int slot = 0; slot < kWordSlots; ++slot) GiveWord(slot);
  UntimedPuzzleLogic::OnPostBeginInterlude(data);
}

void SceneTextLogic::GiveWord(int slot) {
  Scene* scene = SceneRoot();
  if (!scene) return;
  SceneTextWindow* window = Window();
  const std::size_t index = static_cast<std::size_t>(slot);
  Scene::ActorRefs& keys = scene->KeyActorList();
  // A scene with fewer kinds than slots shows the words it has and leaves the rest empty.
  SceneTextMark* mark = mAvailableMarkSortPosition < static_cast<int>(mAvailableMarkSort.size())
                            ? MarkOf(mAvailableMarkSort[static_cast<std::size_t>(mAvailableMarkSortPosition)])
                            : nullptr;
  Actor* actor = mark ? mark->Actor.get() : nullptr;
  if (!actor) {
    if (window) window->SetText(slot, 0);
    return;
  }
  // Moves on only when a word is really given, so the position equals the number of words handed
  // out in this play.
  ++mAvailableMarkSortPosition;
  // IsKey marks the actor as wanted. RefreshKeyActor takes a slot whose actor has lost it as free.
  actor->IsKey = true;
  // The key list is indexed by slot, so it has to reach this slot before the actor is stored.
  if (keys.size() <= index) keys.resize(index + 1);
  keys[index] = actor;
  if (window) window->SetText(slot, mark->TextId);
}

void SceneTextLogic::RefreshKeyActor() {
  Scene* scene = SceneRoot();
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!info) return;
  const int mission = info->GetMission(scene->SceneData());
  for (int slot = 0; slot < kWordSlots; ++slot) {
    const std::size_t index = static_cast<std::size_t>(slot);
    Scene::ActorRefs& keys = scene->KeyActorList();
    const Actor* shown = index < keys.size() ? keys[index].get() : nullptr;
    // This slot's word is still being looked for, so it stays as it is.
    if (shown && shown->IsKey) continue;
    // The position counts words already given, so the mission caps them: with a mission of 10 and
    // 14 kinds queued, the slot freed after the tenth word is cleared instead of refilled.
    if (mAvailableMarkSortPosition < static_cast<int>(mAvailableMarkSort.size()) && mAvailableMarkSortPosition < mission) {
      GiveWord(slot);
    } else if (SceneTextWindow* window = Window()) {
      window->SetText(slot, 0);
    }
  }
}

void SceneTextLogic::CheckMission(Actor* actor) {
  Scene* scene = SceneRoot();
  vh::SceneData* data = scene ? scene->SceneData() : nullptr;
  const vh::SceneInfo* info = scene ? scene->SceneInfo() : nullptr;
  if (!actor || !data || !info) return;
  // The actor's name serves as its kind: it selects the hint marker, the saved key and, further
  // down, the mark.
  const std::string kind = actor->Name;
  mHint.RemoveMarker(kind);
  KeyData& key = data->GetKey(kind);
  // A second click on an actor already found ends here, so it isn't counted or reported again.
  if (key.beFound) return;
  key.SetBeFound(true);
  // Must come before RefreshKeyActor, which would otherwise take the slot as still in use and give
  // no new word.
  actor->IsKey = false;
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnActorFindout(info, kind);
  ++mFoundLast;
  if (engine::Image* image = actor->BodyPart[0].get()) {
    if (auto* scale = image->GetComponent<engine::TweenScale>()) ReplayTween(*scale, true);
    if (auto* alpha = image->GetComponent<engine::TweenAlpha>()) {
      // The fade's ends are set here, so it runs from opaque to clear whatever the tween was
      // configured with.
      alpha->from = 1.0f;
      alpha->to = 0.0f;
      ReplayTween(*alpha, true);
    }
  }
  RefreshKeyActor();
  const int count = data->GetFoundKeyCount();
  const int mission = info->GetMission(data);
  // The casts keep the fraction: 3 found of 12 gives 0.25, where integer division would give 0. A
  // mission of 0 shows no progress.
  if (SceneTextWindow* window = Window()) window->SetProgress(mission > 0 ? static_cast<float>(count) / static_cast<float>(mission) : 0.0f);
  const ActorClickType type = CompleteByCount(count, actor);
  // The effect's callback can run after the mark has gone, so it holds a Ref and tests it before
  // removing the actor.
  engine::Ref<SceneTextMark> mark(MarkOf(kind));
  ShowFoundKeyEffect(actor, type, [mark] {
    if (mark) mark->RemoveActor();
  });
}

// Checks the scene's marks and only logs; it changes no play state. A kind passes when at least
// one mark lists it alone, since no other kind can take that mark in AddActor.
void SceneTextLogic::CheckMark() {
  std::map<std::string, engine::Ref<SceneTextMark>> lastMark;
  std::vector<SceneTextMark*> marks = gameObject()->GetComponentsInChildren<SceneTextMark>(true);
  // Only the keys are used later, as the set of distinct kinds.
  for (SceneTextMark* mark : marks)
    for (const std::string& kind : mark->ImageNameList) lastMark[kind] = mark;
  for (const auto& [kind, unused] : lastMark) {
    bool alone = false;
    for (SceneTextMark* mark : marks) {
      if (mark->ImageNameList.empty()) engine::Debug::LogError(kEmptyListLog + mark->gameObject()->name());
      // With marks listing {cat} and {cat, dog}, cat has a mark of its own and dog is logged.
      if (mark->ImageNameList.size() == 1 && mark->ImageNameList[0] == kind) alone = true;
    }
    if (!alone) engine::Debug::LogError(kAloneMarkLog + kind);
  }
  engine::Debug::Log(kCheckFinishedLog);
}

}  // namespace vh
