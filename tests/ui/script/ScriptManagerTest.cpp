// The manager's records and the binding components: "Update" only where asked, releases by
// identity, the object and window parameters as constructor arguments, and the window's life.
#include <gtest/gtest.h>

#include "ui/script/ScriptBind.h"
#include "ui/script/ScriptBindWindow.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "tests/ui/script/ScriptFixture.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

namespace {

// Starts the default module, then offers helpers that make labelled Recorder records and read how
// often each was updated.
class ScriptManagerTest : public ScriptFixture {
 protected:
  ScriptManagerTest() { StartScripts(); }

  // The label is what OnDestroy writes to the log and to the Destroyed global, so a test can tell
  // which record ended and in what order.
  vh::ScriptManager::ManagedScriptInfoPtr Managed(const std::string& label, bool needUpdate) {
    auto record = manager->CreateManagedScriptClass(manager->DefaultScriptInstance(), "ClientScript.Recorder",
                                                    needUpdate, {});
    record->classInstance->CallInstanceFunction("SetLabel", {label});
    return record;
  }
  static std::int64_t Updates(const vh::ScriptManager::ManagedScriptInfoPtr& record) {
    return AsInt(record->classInstance->GetMemberValue("updates"));
  }

  // A UI bundle with a script window and a script piece for CreateScriptUI.
  void WriteWindowBundle() {
    WriteBundle("ui_scripttest",
                {{"ScriptWindow", engine::AssetType::Template,
                  R"({"name": "ScriptWindow", "rect": {}, "components": [{"type": "ScriptBindWindow", "fields": {"ClassName": "TestWindow", "NeedUpdate": true}}]})"},
                 {"ScriptPiece", engine::AssetType::Template,
                  R"({"name": "ScriptPiece", "rect": {}, "components": [{"type": "ScriptBind", "fields": {"ClassName": "Recorder"}}]})"}});
  }
};

TEST_F(ScriptManagerTest, UpdateReachesOnlyTheRecordsThatAskForIt) {
  // The two records differ only in needUpdate, so after three frames the counts 3 and 0 come from
  // that flag alone.
  auto updating = Managed("updating", true);
  auto quiet = Managed("quiet", false);
  game.StepFrames(3);
  EXPECT_EQ(Updates(updating), 3);
  EXPECT_EQ(Updates(quiet), 0);
}

TEST_F(ScriptManagerTest, ReleasingRemovesExactlyThatRecordThoughIdsRepeat) {
  auto a = Managed("a", true);
  auto b = Managed("b", true);
  // Releasing a frees its place in the numbering: b already has id 2, and c now gets 2 as well. A
  // release that searched by id could remove b in place of c.
  manager->ReleaseManagedScriptClass(a);
  auto c = Managed("c", true);
  ASSERT_EQ(b->Id(), 2);
  ASSERT_EQ(c->Id(), 2);  // the same id as b

  manager->ReleaseManagedScriptClass(c);
  EXPECT_EQ(AsText(Global("Destroyed")), "a;c;");
  ASSERT_EQ(manager->ManagedScriptList().size(), 1u);
  EXPECT_EQ(manager->ManagedScriptList().front(), b);
  game.Step();
  EXPECT_EQ(Updates(b), 1);
  // c is out of the manager's list but still held here, so its field can be read. 0 means that it
  // was never updated; a failed read would give -1.
  EXPECT_EQ(Updates(c), 0);
}

TEST_F(ScriptManagerTest, ShutDownTellsEveryRecordOnDestroyInOrder) {
  Managed("first", false);
  Managed("second", true);
  log.Clear();
  // Destroy takes effect during the following step, and only then do the records hear OnDestroy.
  engine::Destroy(manager->gameObject());
  game.Step();
  // The comparison covers the whole log since Clear, so each record is told once, in order of
  // creation, whether or not it asked for updates.
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"OnDestroy first", "OnDestroy second"}));
}

TEST_F(ScriptManagerTest, ScriptBindMakesItsClassWithItsObjectFirst) {
  engine::GameObject* piece = engine::GameObject::Create("Piece");
  auto* bind = piece->AddComponent<vh::ScriptBind>();
  // The fields are filled in after the component is added but before the first step, when
  // CreateOnStart makes the instance.
  bind->ClassName = "Recorder";
  bind->CreateOnStart = true;
  bind->NeedUpdate = true;
  auto* quiet = engine::GameObject::Create("Quiet")->AddComponent<vh::ScriptBind>();
  quiet->ClassName = "Recorder";
  quiet->CreateOnStart = true;
  game.StepFrames(2);
  ASSERT_TRUE(bind->Instance());
  // The binding passes only its own game object here, so the constructor counts one argument and
  // keeps it as first.
  EXPECT_EQ(AsInt(bind->Instance()->GetMemberValue("count")), 1);
  const auto first = bind->Instance()->GetMemberValue("first");
  EXPECT_EQ(std::any_cast<engine::Ref<engine::Object>>(first).get(), piece);
  EXPECT_EQ(AsInt(bind->Instance()->GetMemberValue("updates")), 2);
  EXPECT_EQ(AsInt(quiet->Instance()->GetMemberValue("updates")), 0);

  // Names the script object before its game object is destroyed, so that Destroyed shows that the
  // binding released this one.
  bind->Instance()->CallInstanceFunction("SetLabel", {std::string("piece")});
  engine::Destroy(piece);
  game.Step();
  EXPECT_EQ(AsText(Global("Destroyed")), "piece;");
}

TEST_F(ScriptManagerTest, WindowParametersFollowTheObjectInTheConstructor) {
  WriteWindowBundle();
  struct Case {
    vh::WindowParams params;
    std::int64_t count;
    std::string title;
  };
  const Case cases[] = {{{}, 1, "<none>"}, {{std::string("Shop"), 5}, 3, "Shop"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    engine::GameObject* object = active->CreateWindow("ScriptWindow", "scripttest", c.params);
    ASSERT_NE(object, nullptr);
    auto* window = object->GetComponent<vh::ScriptBindWindow>();
    ASSERT_TRUE(window->Instance());
    EXPECT_EQ(AsInt(window->Instance()->GetMemberValue("count")), c.count);
    EXPECT_EQ(AsText(window->Instance()->GetMemberValue("title")), c.title);
    const auto owner = window->Instance()->GetMemberValue("owner");
    EXPECT_EQ(std::any_cast<engine::Ref<engine::Object>>(owner).get(), object);
    // The window goes before the next case, so each one starts without the previous window.
    engine::Destroy(object);
    game.Step();
  }
}

TEST_F(ScriptManagerTest, ScriptWindowHearsItsLifeAndItsStacksCloseEvent) {
  WriteWindowBundle();
  engine::GameObject* object = active->CreateWindow("ScriptWindow", "scripttest", {});
  auto* window = object->GetComponent<vh::ScriptBindWindow>();
  // Watch subscribes a Lua function to the stack's close event. It stores the closed window's name
  // and the stack's id in the global Closed.
  window->Instance()->CallInstanceFunction("Watch", {active});
  engine::GameObject* cover = active->CreateWindow("ScriptWindow", "scripttest", {});
  game.StepFrames(2);
  // Both windows add to the same Frames counter, so the check asks for at least the two frames
  // stepped, not an exact number.
  EXPECT_GE(AsInt(Global("Frames")), 2);

  // The script piece a window makes receives the window's parameters after its own object.
  engine::GameObject* piece = window->CreateScriptUI("ScriptPiece", object, {std::string("p1"), 2});
  ASSERT_NE(piece, nullptr);
  auto* bind = piece->GetComponent<vh::ScriptBind>();
  ASSERT_TRUE(bind->Instance());
  // The piece's own object, "p1" and 2 make three arguments, which puts the first window parameter
  // in second.
  EXPECT_EQ(AsInt(bind->Instance()->GetMemberValue("count")), 3);
  EXPECT_EQ(AsText(bind->Instance()->GetMemberValue("second")), "p1");

  // Closing the cover, not the watched window itself, shows that the event belongs to the stack
  // and reports another window's end.
  engine::Destroy(cover);
  game.Step();
  EXPECT_EQ(AsText(Global("Closed")), "ScriptWindow(Clone)@" + std::to_string(active->Id()));
  // From the cover's constructor on (it resets the shared log): the cover appears, the first
  // window is covered, the cover closes, the first window is the top again.
  EXPECT_EQ(AsText(Global("WindowLog")), "appear;disappear;closed;appear;");
}

}  // namespace

}  // namespace vhtest
