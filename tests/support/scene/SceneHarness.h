#pragma once
// A play scene on the test loop: the managers a scene talks to (resources, windows, sound,
// the game event hub), a recording follower, the fake player seam and advertiser installed,
// the global scene bundle with its found effect, rows and scene objects built in code.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AudioClipAsset.h"
#include "platform/object/GameObject.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"
#include "tests/support/TestGame.h"
#include "tests/support/scene/ActorBuilder.h"
#include "tests/support/scene/FakeAdvertiser.h"
#include "tests/support/scene/FakeSceneUI.h"
#include "tests/support/scene/FakeScenePlayer.h"
#include "tests/support/scene/RecordingFollow.h"

namespace vh {
class ResourceManager;
class SoundManager;
class TableManager;
class WindowManager;
}  // namespace vh

namespace vhtest {

struct RowSpec {
  int id = 1;
  std::string res = "test1";
  std::string mission = "2";
  std::string totalStar = "3";
  std::string moonLevel;
  int hint = 1;
  int baseAward = 100;
  int expAward = 0;
  int autoShowUnlockScene = 0;
  vh::SceneInfo::SceneType type = vh::SceneInfo::SceneType::Normal;
};

struct SceneSpec {
  std::vector<std::string> keyActors{"key_a", "key_b", "key_c"};
  std::vector<std::string> otherActors;
  std::string beginInterlude;
  std::string endInterlude;
  bool playOnce = false;
  float disableInputTimeOnStart = 0.0f;
  bool hudManager = true;
  bool music = false;
};

class SceneHarness {
 public:
  // The found effect's template in "scenes_global".
  static constexpr const char* kFoundKeyEffectJson =
      R"({"name": "FoundKeyEffect", "rect": {}, "components": [{"type": "FoundKeyEffect", "fields": {"AniName": "Found"}}]})";

  SceneHarness();
  ~SceneHarness();
  SceneHarness(const SceneHarness&) = delete;
  SceneHarness& operator=(const SceneHarness&) = delete;

  TestGame game;
  std::shared_ptr<RecordingFollow> follow = std::make_shared<RecordingFollow>();
  FakeScenePlayer player;
  FakeAdvertiser advertiser;
  vh::ResourceManager* resources = nullptr;
  vh::WindowManager* windows = nullptr;
  vh::SoundManager* sound = nullptr;
  // The canvas node scenes are made under.
  engine::GameObject* sceneRoot = nullptr;

  // Writes a bundle of templates (name, JSON text) into the streaming folder.
  void WriteBundle(const std::string& group, const std::vector<std::pair<std::string, std::string>>& templates);
  bool LoadBundle(const std::string& group);
  // An interlude template of ScriptedInterlude, with its fades.
  static std::string InterludeJson(const std::string& name, bool beginFade = false, float fadeIn = 0, bool endFade = false,
                                   float fadeOut = 0);
  // Installs a "Table" table holding the sheets given as JSON text ({"Circle2Award": {...}}).
  void InstallTable(const std::string& tableJson);

  std::shared_ptr<vh::SceneInfo> Row(const RowSpec& spec) const;
  vh::SceneData* Record(const vh::SceneInfo& row);
  // The scene object with its nodes and actors, the logic added after the scene; made active.
  template <class Logic>
  vh::Scene* Build(const SceneSpec& spec) {
    engine::GameObject* root = BuildInactive(spec);
    root->AddComponent<Logic>();
    root->SetActive(true);
    return root->GetComponent<vh::Scene>();
  }
  // SceneInitial with the row and its record, then Do.
  void Start(vh::Scene* scene, const std::shared_ptr<vh::SceneInfo>& row);
  FakeSceneUI* Hud(vh::Scene* scene) const;
  vh::Actor* ActorNamed(vh::Scene* scene, const std::string& name) const;
  static std::shared_ptr<engine::AudioClipAsset> SilentClip(const std::string& name, float seconds);

 private:
  engine::GameObject* BuildInactive(const SceneSpec& spec);

  std::filesystem::path mRoot;
  vh::TableManager* mTables = nullptr;
};

}  // namespace vhtest
