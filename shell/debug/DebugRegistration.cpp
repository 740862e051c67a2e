/*
 * Enters the debug window and the test components in the registry, each under a string name and,
 * where it has any listed, with its fields. A field entry pairs a string with a member pointer.
 * The compiler checks the pointer but not the string, so a misspelt string still builds.
 */
#include "shell/debug/DebugRegistration.h"

#include "platform/reflect/Registry.h"
#include "shell/debug/DebugExpWindow.h"
#include "shell/debug/Test1.h"
#include "shell/debug/Test2.h"
#include "shell/debug/TestComponents.h"

namespace vh {

void RegisterDebugComponents(engine::Registry& registry) {
  using engine::Field;
  using D = DebugExpWindow;
  // All five button fields matter to OnCreated: it skips a null control without logging, so that
  // button would simply do nothing.
  registry.Register<DebugExpWindow>("DebugExpWindow",
                                    {Field("ExpText", &D::ExpText), Field("LevelText", &D::LevelText),
                                     Field("ExpSlider", &D::ExpSlider), Field("Add10", &D::Add10),
                                     Field("Add100", &D::Add100), Field("Add500", &D::Add500),
                                     Field("Add1000", &D::Add1000), Field("UnlockAll", &D::UnlockAll)});
  registry.Register<Test1>("Test1", {Field("Login", &Test1::Login), Field("LoadVer", &Test1::LoadVer),
                                     Field("text", &Test1::text), Field("TestKey", &Test1::TestKey),
                                     Field("TestPassword", &Test1::TestPassword),
                                     Field("ServerAddress", &Test1::ServerAddress),
                                     Field("DownloadLink", &Test1::DownloadLink)});
  registry.Register<Test2>("Test2", {Field("button", &Test2::button), Field("count", &Test2::count)});
  registry.Register<TestEvent>("TestEvent", {Field("timeText", &TestEvent::timeText), Field("testb", &TestEvent::testb),
                                             Field("testf", &TestEvent::testf)});
  // These last three types are registered by name alone, with no fields listed. The string repeats
  // the class's own spelling, so keep the two alike when renaming.
  registry.Register<TestTranfromChange>("TestTranfromChange");
  registry.Register<test3>("test3");
  registry.Register<test4>("test4");
}

}  // namespace vh
