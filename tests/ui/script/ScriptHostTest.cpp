// Script objects by class name: constructors, lookups through base classes, the fixed errors,
// failure reports, the run-time budget and the module's load conditions.
#include <gtest/gtest.h>

#include "core/script/ScriptClass.h"
#include "core/script/ScriptLogText.h"
#include "platform/object/GameObject.h"
#include "platform/script/LuaDomain.h"
#include "tests/ui/script/ScriptFixture.h"

namespace vhtest {

namespace {

namespace text = vh::script_text;

// Starts the default module for each test, so a test can make script objects at once. Make adds
// the "ClientScript." prefix, under which the module's classes are found.
class ScriptHostTest : public ScriptFixture {
 protected:
  ScriptHostTest() { StartScripts(); }
  std::shared_ptr<vh::IScriptClassInterface> Make(const std::string& name, const vh::ScriptArgs& args = {}) {
    return scripts().CreateScriptClass("ClientScript." + name, args);
  }
};

TEST_F(ScriptHostTest, ConstructorGetsTheArgumentsInOrder) {
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  // Three arguments of different kinds: an engine object, a string and a number. Recorder's
  // constructor counts them and keeps them in first, second and third.
  auto recorder = Make("Recorder", {owner, std::string("two"), 3});
  ASSERT_TRUE(recorder);
  EXPECT_EQ(AsInt(recorder->GetMemberValue("count")), 3);
  const auto first = recorder->GetMemberValue("first");
  // Checks the type through the pointer form first; the value cast on the next line would throw if
  // the script had returned something else.
  ASSERT_NE(std::any_cast<engine::Ref<engine::Object>>(&first), nullptr);
  EXPECT_EQ(std::any_cast<engine::Ref<engine::Object>>(first).get(), owner);
  EXPECT_EQ(AsText(recorder->GetMemberValue("second")), "two");
  // The argument went in as an int, but script integers come back as std::int64_t, which is what
  // AsInt looks for.
  EXPECT_EQ(AsInt(recorder->GetMemberValue("third")), 3);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
}

TEST_F(ScriptHostTest, MethodsAreFoundThroughTheBaseClass) {
  auto child = Make("Shop.Child", {std::string("owner")});
  // get_Count is defined only on Recorder, while the 1 it returns was set by Child's own
  // constructor. So the base method runs on the derived object's fields.
  EXPECT_EQ(AsInt(child->CallInstanceFunction("get_Count", {})), 1);
  EXPECT_EQ(AsText(child->CallInstanceFunction("Own", {})), "child");
  EXPECT_EQ(AsInt(child->CallInstanceFunction("Echo", {1, 2})), 2);
  // label is declared in Recorder's field list, not in Child's, so both the write and the read
  // have to look through the base class.
  child->SetMemberValue("label", std::string("inherited field"));
  EXPECT_EQ(AsText(child->GetMemberValue("label")), "inherited field");
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
}

TEST_F(ScriptHostTest, PropertiesAndEventsGoThroughTheirMethods) {
  auto recorder = Make("Recorder");
  EXPECT_EQ(AsInt(recorder->GetPropertyValue("Count")), 0);
  // A property name is turned into a method name: "Label" calls set_Label and "Count" calls
  // get_Count. The "set:" prefix proves that the setter ran, as a plain write to the field would
  // have left "x".
  recorder->SetPropertyValue("Label", {std::string("x")});
  EXPECT_EQ(AsText(recorder->GetMemberValue("label")), "set:x");
  recorder->RegisterEvent("Changed", {std::string("handler")});
  EXPECT_EQ(AsText(Global("Subscribed")), "handler");
  // remove_Changed reports "removed" only if the handler equals the stored one. Lua compares
  // strings by value, so a second, equal string is enough.
  recorder->UnregisterEvent("Changed", {std::string("handler")});
  EXPECT_EQ(AsText(Global("Subscribed")), "removed");
}

// One failing access: field chooses between reading a member and calling it without arguments, and
// expected is the whole text of the one error that must be logged.
struct MemberErrorCase {
  const char* className;
  const char* member;
  bool field;
  std::string expected;
};

TEST_F(ScriptHostTest, MissingAndPrivateMembersLogTheirErrorAndGiveNothing) {
  // Three rules show in the rows. A method counts as missing when the number of arguments does not
  // fit, so Echo(a, b) called with none is not found. A leading underscore makes a function
  // private. A method is not a field, so reading Update fails. The error names the object's own
  // class, Shop.Child, not the base that was searched as well.
  const MemberErrorCase cases[] = {
      {"Recorder", "Nope", false, "The function don't exist: Nope class:ClientScript.Recorder"},
      {"Shop.Child", "Nope", false, "The function don't exist: Nope class:ClientScript.Shop.Child"},
      {"Recorder", "Echo", false, "The function don't exist: Echo class:ClientScript.Recorder"},  // wrong count
      {"Recorder", "_Hidden", false, "can't call private function: _Hidden class:ClientScript.Recorder"},
      {"Recorder", "nofield", true, "The field don't exist: nofield class:ClientScript.Recorder"},
      {"Recorder", "Update", true, "The field don't exist: Update class:ClientScript.Recorder"},
  };
  for (const MemberErrorCase& c : cases) {
    SCOPED_TRACE(c.expected);
    auto object = Make(c.className, {std::string("owner")});
    // Cleared after construction, so that the count of one below covers only the access itself.
    log.Clear();
    const std::any result = c.field ? object->GetMemberValue(c.member) : object->CallInstanceFunction(c.member, {});
    EXPECT_FALSE(result.has_value());
    ASSERT_EQ(log.CountOfType(engine::LogType::Error), 1);
    EXPECT_EQ(log.lines().back().message, c.expected);
  }
  log.Clear();
  // Static functions follow the same underscore rule, and the Sum call afterwards shows that the
  // refusal leaves the class usable.
  EXPECT_FALSE(scripts().CallStaticFunction("ClientScript.Globals", "_Private", {}).has_value());
  EXPECT_TRUE(log.Contains("can't call private function: _Private class:ClientScript.Globals"));
  EXPECT_EQ(AsInt(scripts().CallStaticFunction("ClientScript.Globals", "Sum", {2, 5})), 7);
}

TEST_F(ScriptHostTest, MissingClassIsReportedAndItsObjectStaysInert) {
  auto missing = Make("Nowhere");
  // The result is an object, not null, so callers may go on using it. Its class was reported once,
  // when it was made; later calls give nothing and add no lines to the log.
  ASSERT_TRUE(missing);
  EXPECT_TRUE(log.Contains("The ClassType don't exist: ClientScript.Nowhere"));
  log.Clear();
  EXPECT_FALSE(missing->CallInstanceFunction("Update", {}).has_value());
  EXPECT_FALSE(missing->GetMemberValue("count").has_value());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ScriptHostTest, ClassWhoseConstructorCannotRunIsReportedNotCreated) {
  struct Case {
    const char* className;
    vh::ScriptArgs args;
    bool made;
  };
  // Constructor arguments are matched by number: Pair takes exactly two, so {1} fails and {1, 2}
  // works. NoCtor can be made only without arguments. Broken accepts its one argument and then
  // raises an error while running.
  const Case cases[] = {
      {"Broken", {std::string("owner")}, false},  // its constructor fails
      {"Pair", {1}, false},                       // no constructor for one argument
      {"NoCtor", {std::string("owner")}, false},  // arguments and nothing to take them
      {"NoCtor", {}, true},
      {"Pair", {1, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " with " + std::to_string(c.args.size()));
    log.Clear();
    auto object = Make(c.className, c.args);
    // The wrapper comes back even when construction fails, so success has to be read from
    // ClassInstance().alive() and not from the pointer.
    auto* script = dynamic_cast<vh::ScriptClass*>(object.get());
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->ClassInstance().alive(), c.made);
    EXPECT_EQ(log.Contains(std::string("Error in Instance Class: ClientScript.") + c.className), !c.made);
  }
  log.Clear();
  // Broken joins its message from a literal and the local variable why. The failure must be
  // reported once, and that report must list the local with its value.
  Make("Broken", {std::string("owner")});
  EXPECT_EQ(log.Count("cannot build on purpose"), 1);
  EXPECT_EQ(log.Count("Local Variables:\n"), 1);
  EXPECT_TRUE(log.Contains("why = \"on purpose\""));
}

TEST_F(ScriptHostTest, ScriptErrorGivesOneReportAndNothing) {
  auto recorder = Make("Recorder");
  log.Clear();
  EXPECT_FALSE(recorder->CallInstanceFunction("Fail", {3}).has_value());
  ASSERT_EQ(log.CountOfType(engine::LogType::Error), 1);
  const std::string report = log.lines().back().message;
  // rfind with position 0 matches only at the very start, so this checks that the report opens
  // with the class name.
  EXPECT_EQ(report.rfind("ClientScript.Recorder\n", 0), 0u) << report;
  EXPECT_NE(report.find("failed on purpose"), std::string::npos);
  EXPECT_NE(report.find("\nthis:\nobject of ClientScript.Recorder\n"), std::string::npos);
  EXPECT_NE(report.find("\nLocal Variables:\n"), std::string::npos);
  EXPECT_NE(report.find("a = 3\n"), std::string::npos);
  // Fail computes b = a * 2 before it raises the error, so with a = 3 the report has to show b =
  // 6: locals are captured as they were at the failure.
  EXPECT_NE(report.find("b = 6\n"), std::string::npos);
  EXPECT_NE(report.find("stack traceback:"), std::string::npos);
  // The domain goes on working.
  EXPECT_EQ(AsInt(recorder->GetPropertyValue("Count")), 0);
}

TEST_F(ScriptHostTest, RunawayMethodIsAbortedAndTheGameGoesOn) {
  // Spin loops without end, so only the budget gets the call to return.
  scripts().Environment()->SetInstructionBudget(100'000);
  auto recorder = Make("Recorder");
  log.Clear();
  EXPECT_FALSE(recorder->CallInstanceFunction("Spin", {}).has_value());
  EXPECT_EQ(log.Count("script aborted: it ran past its instruction budget"), 1);
  // The same object answers again after the abort, so neither the domain nor the object was lost
  // with the call.
  EXPECT_EQ(AsInt(recorder->GetPropertyValue("Count")), 0);
}

TEST_F(ScriptHostTest, ScriptsReadNamedParameterSetsOfTheirObject) {
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  // The set with the wrong name is added first, so a lookup that took the first ParamsBind on the
  // object would return "wrong".
  auto* other = owner->AddComponent<vh::ParamsBind>();
  other->ParamsName = "other";
  other->StringParams = {"wrong"};
  auto* params = owner->AddComponent<vh::ParamsBind>();
  params->ParamsName = "door";
  params->StringParams = {"locked"};
  params->GameObjectParams = {engine::GameObject::Create("Key")};
  auto call = [&](const char* function, const std::string& set, int index) {
    return scripts().CallStaticFunction("ClientScript.Globals", function, {owner, set, index});
  };
  EXPECT_EQ(AsText(call("ParamText", "door", 0)), "locked");
  EXPECT_EQ(AsText(call("ParamObject", "door", 0)), "Key");
  // GetParams finds no set of this name, and the script's "pb and ..." passes the nil on as an
  // empty result instead of raising an error.
  EXPECT_FALSE(call("ParamText", "missing", 0).has_value());
  log.Clear();
  EXPECT_FALSE(call("ParamObject", "door", 1).has_value());  // outside the list: logged, nothing
  EXPECT_TRUE(log.Contains(vh::script_text::kNoParamsEntry));
}

}  // namespace

// Scripts off, the code resource missing, or a module that cannot be loaded: no domain, no
// script objects, no "Update".
TEST_F(ScriptFixture, WithoutAUsableModuleNothingLoadsAndNothingIsCalled) {
  struct Case {
    const char* label;
    std::vector<ModuleFile> files;
    bool useHot;
    std::vector<std::string> logs;
  };
  const std::string code = std::string(kModule) + "_dll";
  // The binary case gives the length 6 explicitly because its last byte is zero, where a string
  // built from a plain literal would end. "no code" stores a valid module under a name the manager
  // does not ask for.
  const Case cases[] = {
      {"scripts off", {{code, engine::AssetType::Text, ModuleSource()}}, false, {}},
      {"no code", {{"Other_dll", engine::AssetType::Text, ModuleSource()}}, true,
       {"dll does not exist. use native code.", std::string("dll does not exist:") + kModule}},
      {"binary code", {{code, engine::AssetType::Text, std::string("\x1bLua\x54\x00", 6) + "junk"}}, true,
       {"binary chunk"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    log.Clear();
    StartScripts(c.files, c.useHot);
    EXPECT_EQ(manager->DefaultScriptInstance()->Environment(), nullptr);
    // Without a domain the result is null, unlike a class missing from a loaded module, which
    // gives an inert object.
    EXPECT_EQ(manager->DefaultScriptInstance()->CreateScriptClass("ClientScript.Recorder", {}), nullptr);
    // The manager still returns a record, but with no instance in it. As it asks for updates, the
    // frames stepped below check that the manager copes with such a record.
    auto record = manager->CreateManagedScriptClass(manager->DefaultScriptInstance(), "ClientScript.Recorder", true, {});
    EXPECT_EQ(record->classInstance, nullptr);
    EXPECT_FALSE(manager->DefaultScriptInstance()->CallStaticFunction("ClientScript.Globals", "Sum", {1, 2}).has_value());
    game.StepFrames(2);
    for (const std::string& line : c.logs) EXPECT_TRUE(log.Contains(line)) << line;
    if (c.logs.empty()) {
      EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
    }
    EXPECT_FALSE(resources->AsssetBundleLoaded(vh::ScriptInstance::GroupName));
    // Removes this case's manager before the next StartScripts makes another one.
    engine::DestroyImmediate(manager->gameObject());
  }
}

TEST_F(ScriptFixture, SymbolsNameTheSourceInReports) {
  // The module resource is still named after kModule, so the file name in the report can only come
  // from the symbols text.
  StartScripts({{std::string(kModule) + "_dll", engine::AssetType::Text, ModuleSource()},
                {std::string(kModule) + "_pdb", engine::AssetType::Text, "ClientScriptModule.lua\n"}});
  auto recorder = scripts().CreateScriptClass("ClientScript.Recorder", {});
  recorder->CallInstanceFunction("Fail", {1});
  EXPECT_TRUE(log.Contains("ClientScriptModule.lua:"));
  EXPECT_FALSE(resources->AsssetBundleLoaded(vh::ScriptInstance::GroupName));  // held only while read
}

}  // namespace vhtest
