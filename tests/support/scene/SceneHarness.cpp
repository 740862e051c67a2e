/*
 * The constructor builds a small game around a temporary folder: paths and component types first,
 * then canvas, managers and fake services, and last the global bundle. A test then writes and
 * loads its own bundles, makes a scene with Build and runs it with Start, which ties a row to the
 * player's record. The fakes and managers are members, so the test can read afterwards what the
 * scene did to them. The destructor takes the services out again and deletes the folder.
 */
#include "tests/support/scene/SceneHarness.h"

#include <unistd.h>

#include <atomic>
#include <cstring>

#include "core/config/TableManager.h"
#include "core/events/GameFollow.h"
#include "core/resources/ResourceManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "scene/actor/ActorRegistration.h"
#include "scene/root/RootRegistration.h"
#include "tests/support/MemoryTableSource.h"
#include "tests/support/scene/ScriptedInterlude.h"
#include "tests/support/ui/WindowLayer.h"
#include "ui/input/DragThreshold.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowManager.h"

namespace vhtest {
namespace fs = std::filesystem;

namespace {

// Both helpers copy the bytes in the machine's own order, which matches the little-endian WAV
// format on a little-endian machine.
void Append16(std::string& out, std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); }
void Append32(std::string& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

}  // namespace

SceneHarness::SceneHarness() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test runs apart and the counter keeps harnesses within one
  // process apart: process 70 gets "vh_scene_70_0", then "vh_scene_70_1".
  mRoot = fs::temp_directory_path() / ("vh_scene_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::create_directories(mRoot / "streaming");
  // Both paths are set before the managers below are created, so their files are looked up in this
  // harness's folder.
  engine::Application::SetStreamingAssetsPath((mRoot / "streaming").string());
  engine::Application::SetPersistentDataPath((mRoot / "persistent").string());
  vh::DragThreshold::ResetCache();

  engine::Registry& registry = engine::Registry::Default();
  RegisterWindowLayer(registry);
  vh::RegisterSceneActorComponents(registry);
  vh::RegisterSceneRootComponents(registry);
  // These field names must stay equal to the keys that InterludeJson writes.
  registry.Register<ScriptedInterlude>(
      ScriptedInterlude::kTypeName,
      {engine::Field("EnableBeginFade", &ScriptedInterlude::EnableBeginFade), engine::Field("BeginFade", &ScriptedInterlude::BeginFade),
       engine::Field("EnableEndFade", &ScriptedInterlude::EnableEndFade), engine::Field("EndFade", &ScriptedInterlude::EndFade)});

  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  sceneRoot = engine::GameObject::CreateUI("SceneRoot", canvas);

  engine::GameObject* global = engine::GameObject::Create("Global");
  WindowLayer layer = StartWindowLayer(global, canvas);
  resources = layer.resources;
  windows = layer.windows;
  windows->CreateWindowStack(true);
  global->AddComponent<vh::GameFollow>()->RegisterFollow(follow);
  sound = global->AddComponent<vh::SoundManager>();
  sound->Initial();

  // The installed functions keep `this`, which is why the destructor has to uninstall them.
  vh::ServiceProvider<vh::IScenePlayer>::Install([this] { return &player; });
  vh::ServiceProvider<vh::AdvertisementManager::IAdvertiser>::Install([this] { return &advertiser; });

  // The bundle has to be on disk before LoadBundle asks for it, and `resources` must already be
  // set from the window layer.
  WriteBundle(vh::Scene::kGlobalSceneGroup, {{vh::Scene::kFoundKeyEffect, kFoundKeyEffectJson}});
  LoadBundle(vh::Scene::kGlobalSceneGroup);
  game.Step();
}

SceneHarness::~SceneHarness() {
  vh::ServiceProvider<vh::IScenePlayer>::Uninstall();
  vh::ServiceProvider<vh::AdvertisementManager::IAdvertiser>::Uninstall();
  std::error_code error;
  // The error_code form reports a failed removal without throwing, which matters in a destructor.
  fs::remove_all(mRoot, error);
}

void SceneHarness::WriteBundle(const std::string& group, const std::vector<std::pair<std::string, std::string>>& templates) {
  engine::BundleWriter writer;
  for (const auto& [name, json] : templates) writer.Add(name, engine::AssetType::Template, json);
  writer.Write((mRoot / "streaming" / group).string());
}

bool SceneHarness::LoadBundle(const std::string& group) { return resources->LoadAssetBundle(group); }

std::string SceneHarness::InterludeJson(const std::string& name, bool beginFade, float fadeIn, bool endFade, float fadeOut) {
  // The name goes in unescaped, so it must hold no quotes or backslashes. Fades are written with
  // six decimals: 0.5f becomes 0.500000.
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "ScriptedInterlude", "fields": {"EnableBeginFade": )" +
         (beginFade ? "true" : "false") + R"(, "BeginFade": {"FadeIn": )" + std::to_string(fadeIn) +
         R"(}, "EnableEndFade": )" + (endFade ? "true" : "false") + R"(, "EndFade": {"FadeOut": )" + std::to_string(fadeOut) +
         "}}}]}";
}

void SceneHarness::InstallTable(const std::string& tableJson) {
  engine::GameObject* host = engine::GameObject::Create("Tables");
  // The whole JSON text is served from memory as the single table "Table", with the sheets inside
  // it.
  mTables = host->AddComponent<vh::TableManager>(
      std::make_unique<MemoryTableSource>(std::map<std::string, std::string>{{"Table", tableJson}}));
  mTables->Initial();
}

std::shared_ptr<vh::SceneInfo> SceneHarness::Row(const RowSpec& spec) const {
  auto row = std::make_shared<vh::SceneInfo>();
  row->SceneId = spec.id;
  row->ResName = spec.res;
  row->Mission = spec.mission;
  row->TotalStar = spec.totalStar;
  row->MoonLevel = spec.moonLevel;
  row->Hint = spec.hint;
  row->BaseAward = spec.baseAward;
  row->ExpAward = spec.expAward;
  row->AutoShowUnlockScene = spec.autoShowUnlockScene;
  row->Type = spec.type;
  return row;
}

vh::SceneData* SceneHarness::Record(const vh::SceneInfo& row) {
  // The record is found by the row's SceneName(), not by its id, so rows with the same scene name
  // ask for the same record.
  vh::SceneData* data = player.GetOrNewScene(row.SceneName());
  return data;
}

void SceneHarness::Start(vh::Scene* scene, const std::shared_ptr<vh::SceneInfo>& row) {
  vh::SceneData* data = Record(*row);
  // The record gets the row before the scene sees either, so SceneInitial receives a record that
  // already knows its scene.
  data->SetSceneInfo(row);
  scene->SceneInitial(row, data);
  scene->Do();
}

engine::GameObject* SceneHarness::BuildInactive(const SceneSpec& spec) {
  engine::GameObject* root = engine::GameObject::CreateUI("TestScene", sceneRoot);
  // The root is switched off first, and Build switches it on last, so the scene becomes active
  // only with its nodes, sounds, actors and logic in place.
  root->SetActive(false);
  auto* scene = root->AddComponent<vh::Scene>();
  // Added after the Scene, because the manager's Awake looks for one on the same object. Without
  // the manager, this harness puts nothing on the root to answer the HUD request.
  if (spec.hudManager) root->AddComponent<FakeSceneUIManager>();
  scene->Background = engine::GameObject::CreateUI("Background", root);
  scene->FarNode = engine::GameObject::CreateUI("Far", root);
  scene->ActorsNode = engine::GameObject::CreateUI("Actors", root);
  scene->SelectedActorsNode = engine::GameObject::CreateUI("SelectedActors", root);
  scene->KeyEffectCacheNode = engine::GameObject::CreateUI("KeyEffectCache", root);
  scene->SceneInterlude = {spec.beginInterlude, spec.endInterlude};
  scene->PlayOnce = spec.playOnce;
  scene->DisableInputTimeOnStart = spec.disableInputTimeOnStart;
  if (spec.music) {
    scene->SceneSound.BGM.asset = SilentClip("bgm", 2.0f);
    scene->SceneSound.BGM2.asset = SilentClip("bgm2", 2.0f);
  }
  for (const std::string& name : spec.keyActors) ActorBuilder({.name = name}).Build(scene->ActorsNode.get());
  for (const std::string& name : spec.otherActors) ActorBuilder({.name = name, .isKey = false}).Build(scene->ActorsNode.get());
  return root;
}

// Null when the scene has no HUD or one of another type.
FakeSceneUI* SceneHarness::Hud(vh::Scene* scene) const { return dynamic_cast<FakeSceneUI*>(scene->SceneUI()); }

vh::Actor* SceneHarness::ActorNamed(vh::Scene* scene, const std::string& name) const {
  for (const engine::Ref<vh::Actor>& actor : scene->ActorList())
    if (actor && actor->gameObject()->name() == name) return actor.get();
  // Reached when no live actor's object has that name; the comparison uses the object name, not
  // ActorName(), and the first match wins.
  return nullptr;
}

std::shared_ptr<engine::AudioClipAsset> SceneHarness::SilentClip(const std::string& name, float seconds) {
  const std::uint32_t rate = 1000;
  // A clip of 2 seconds has 2000 samples, and at 2 bytes each its data takes 4000 bytes. Fractions
  // of a sample are cut off.
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::string wav = "RIFF";
  // The RIFF size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
  // the data header make 36, plus the samples. Two seconds give 4036.
  Append32(wav, 36 + samples * 2);
  wav += "WAVEfmt ";
  // The format chunk is 16 bytes long: PCM, one channel, the sample rate, bytes per second, bytes
  // per sample frame and bits per sample. The order and widths are fixed by the format.
  Append32(wav, 16);
  Append16(wav, 1);
  Append16(wav, 1);
  Append32(wav, rate);
  Append32(wav, rate * 2);
  Append16(wav, 2);
  Append16(wav, 16);
  wav += "data";
  Append32(wav, samples * 2);
  wav.append(samples * 2, '\0');
  // These values repeat the WAV header and must agree with it if the rate or channel count
  // changes.
  engine::AudioInfo info;
  info.channels = 1;
  info.frequency = static_cast<int>(rate);
  info.samples = samples;
  info.length = seconds;
  return std::make_shared<engine::AudioClipAsset>(name, info, std::move(wav));
}

}  // namespace vhtest
