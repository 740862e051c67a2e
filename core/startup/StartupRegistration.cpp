/*
 * Describes the global start-up object and its password key record to the registry, pairing each
 * field's text name with the member that holds it. The names are spelled apart from the members,
 * so renaming a member leaves the registered name as it was.
 */
#include "core/startup/StartupRegistration.h"

#include "core/startup/GlobalObjects.h"
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterStartupComponents(engine::Registry& registry) {
  using engine::Field;
  // The registered names begin with a capital although the members do not. A key that gets no
  // Table or no Multiplier keeps the default, and IsValid then returns false.
  registry.RegisterRecord<PasswordKey>("PasswordKey", {Field("Table", &PasswordKey::table),
                                                       Field("Multiplier", &PasswordKey::multiplier),
                                                       Field("Offset", &PasswordKey::offset)});
  // Only the public scene values are listed. The private state, such as the manager list, the
  // settings store and the receiver list, is not registered and has to be filled at run time.
  registry.Register<GlobalObjects>("GlobalObjects", {
                                                        Field("GameVersion", &GlobalObjects::GameVersion),
                                                        Field("GlobalWebConfigPath", &GlobalObjects::GlobalWebConfigPath),
                                                        Field("EventySystem", &GlobalObjects::EventySystem),
                                                        Field("UIRoot", &GlobalObjects::UIRoot),
                                                        Field("SceneRoot", &GlobalObjects::SceneRoot),
                                                        Field("MainCamera", &GlobalObjects::MainCamera),
                                                        Field("PersistName", &GlobalObjects::PersistName),
                                                        Field("StartupProcedure", &GlobalObjects::StartupProcedure),
                                                        Field("GameProcedure", &GlobalObjects::GameProcedure),
                                                        Field("StorePasswordKey", &GlobalObjects::StorePasswordKey),
                                                        Field("PlayerPasswordKey", &GlobalObjects::PlayerPasswordKey),
                                                    });
}

}  // namespace vh
