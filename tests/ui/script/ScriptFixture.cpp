/*
 * Builds the world the script tests run in and holds the Lua module they call. The constructor
 * prepares a private folder, registers the components and starts the resource and window managers,
 * but no scripts. A test then calls StartScripts, which writes the script bundle into that folder
 * and starts a script manager reading it. After that, values come back through Global and the
 * std::any helpers. The manager pointer stays null until StartScripts has run.
 */
#include "tests/ui/script/ScriptFixture.h"

#include <unistd.h>

#include <atomic>

#include "core/script/ScriptRegistration.h"
#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ui/WindowLayer.h"
#include "ui/script/UiScriptRegistration.h"

namespace vhtest {

namespace fs = std::filesystem;

// Returns the Lua source as one string. Class takes a name, a base and the fields: plain entries
// declare a field without a value, keyed ones such as updates = 0 give its start value. The
// objects leave traces in Lua globals (Destroyed, Subscribed, WindowLog, Frames, Closed), which
// Globals.Get reads back by name. Several tests compare these strings, counts and error texts
// exactly, so changing a method here can break tests in other files.
const char* ScriptFixture::ModuleSource() {
  return R"lua(
local Recorder = Class("Recorder", nil, {"count", "first", "second", "third", updates = 0, label = "none"})
function Recorder:ctor(...)
  local args = table.pack(...)
  self.count = args.n
  self.first, self.second, self.third = args[1], args[2], args[3]
end
function Recorder:Update() self.updates = self.updates + 1 end
function Recorder:OnDestroy()
  Destroyed = (Destroyed or "") .. self.label .. ";"
  print("OnDestroy " .. self.label)
end
function Recorder:SetLabel(label) self.label = label end
function Recorder:get_Count() return self.count end
function Recorder:set_Label(label) self.label = "set:" .. label end
function Recorder:add_Changed(handler) self.handler = handler; Subscribed = handler end
function Recorder:remove_Changed(handler) if self.handler == handler then Subscribed = "removed" end end
function Recorder:_Hidden() return 1 end
function Recorder:Fail(a) local b = a * 2; error("failed on purpose") end
function Recorder:Spin() while true do end end
function Recorder:Echo(a, b) return b end

local Child = Class("Shop.Child", ClientScript.Recorder, {"extra"})
function Child:ctor(owner) self.count = 1; self.first = owner end
function Child:Own() return "child" end

Class("NoCtor")
local Broken = Class("Broken")
function Broken:ctor(owner) local why = "on purpose"; error("cannot build " .. why) end
local Pair = Class("Pair")
function Pair:ctor(a, b) self.sum = a + b end

local Window = Class("TestWindow", nil, {"count", "owner", "title", "calls"})
function Window:ctor(owner, ...)
  self.owner = owner
  self.count = select("#", ...) + 1
  self.title = ...
  self.calls = ""
  WindowLog = ""
end
function Window:OnAppearance() WindowLog = WindowLog .. "appear;" end
function Window:OnDisappearance() WindowLog = WindowLog .. "disappear;" end
function Window:OnClosed() WindowLog = WindowLog .. "closed;" end
function Window:Update() Frames = (Frames or 0) + 1 end
function Window:Watch(stack)
  stack:AddWindowCloseEvent(function(window, fromStack)
    Closed = window:name() .. "@" .. fromStack:Id()
  end)
end

local Globals = Class("Globals")
function Globals.Get(name) return _ENV[name] end
function Globals.Sum(a, b) return a + b end
function Globals._Private() return 0 end
function Globals.ParamText(owner, set, i)
  local pb = ScriptManager.GetParams(owner, set)
  return pb and pb:StringParam(i)
end
function Globals.ParamObject(owner, set, i)
  local pb = ScriptManager.GetParams(owner, set)
  local go = pb and ScriptManager.GetGameObject(pb, i)
  return go and go:name()
end
)lua";
}

ScriptFixture::ScriptFixture() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at the same time, and the counter separates
  // fixtures within one process.
  mRoot = fs::temp_directory_path() / ("vh_script_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::create_directories(mRoot / "streaming");
  engine::Application::SetStreamingAssetsPath((mRoot / "streaming").string());
  engine::Application::SetPersistentDataPath((mRoot / "persistent").string());
  engine::Registry& registry = engine::Registry::Default();
  // Registered before any bundle is used, because templates name their components by type, such as
  // "ScriptBind".
  vhtest::RegisterWindowLayer(registry);
  vh::RegisterScriptComponents(registry);
  vh::RegisterUiScriptComponents(registry);

  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  vhtest::WindowLayer layer = vhtest::StartWindowLayer(engine::GameObject::Create("Global"), canvas);
  resources = layer.resources;
  windows = layer.windows;
  active = windows->CreateWindowStack(true);
}

ScriptFixture::~ScriptFixture() {
  std::error_code error;
  // With the error_code argument a file-system failure is stored, not thrown; an exception leaving
  // a destructor would end the test program. A folder that cannot be removed is left behind.
  fs::remove_all(mRoot, error);
}

void ScriptFixture::WriteBundle(const std::string& group, const std::vector<ModuleFile>& files) {
  engine::BundleWriter writer;
  // A failing ASSERT leaves only this function, after marking the test as failed; the caller
  // carries on.
  for (const ModuleFile& file : files) ASSERT_TRUE(writer.Add(file.name, file.type, file.data));
  ASSERT_TRUE(writer.Write((mRoot / "streaming" / group).string()));
}

void ScriptFixture::StartScripts(const std::vector<ModuleFile>& files, bool useHot, const std::string& module) {
  // The bundle must be on disk before Initial below, which loads the module from it.
  WriteBundle(vh::ScriptInstance::GroupName, files);
  engine::GameObject* object = engine::GameObject::Create("Scripts");
  object->SetActive(false);  // the start scene's values are in place before Awake
  // Each call makes a new manager and overwrites this pointer. A test that starts scripts more
  // than once has to destroy the previous manager itself.
  manager = object->AddComponent<vh::ScriptManager>();
  manager->LogicScriptFilename = module;
  manager->UseHot = useHot;
  manager->ScriptMemoryLimitMB = scriptMemoryLimitMB;
  object->SetActive(true);
  manager->Initial();
}

// Needs a loaded module that defines ClientScript.Globals, since the read is itself a script call.
std::any ScriptFixture::Global(const std::string& name) {
  return scripts().CallStaticFunction("ClientScript.Globals", "Get", {name});
}

// The pointer form of any_cast gives null instead of throwing when the type differs. An empty
// value, a string, or even a double therefore becomes -1, which looks the same as a real -1.
std::int64_t AsInt(const std::any& value) {
  const auto* number = std::any_cast<std::int64_t>(&value);
  return number ? *number : -1;
}

std::string AsText(const std::any& value) {
  const auto* text = std::any_cast<std::string>(&value);
  return text ? *text : "<none>";
}

}  // namespace vhtest
