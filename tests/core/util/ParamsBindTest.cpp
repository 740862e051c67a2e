/*
 * Follows ParamsBind data from JSON text to live components: the type is registered, the template
 * parsed against that registry, and the object instantiated from it. Two sets sit on the same
 * object, so the test also shows that they stay separate, keep their order and are told apart by
 * ParamsName.
 */
#include "core/util/ParamsBind.h"

#include <gtest/gtest.h>

#include "core/util/UtilRegistration.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

TEST(ParamsBindTest, SetsAreReadFromTemplatesAndFoundByName) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  engine::Registry registry;
  // Registration has to come before the parse, which is given this registry to look up the
  // component type named in the JSON.
  vh::RegisterUtilComponents(registry);
  auto source = engine::Template::Parse("Lamp", R"({"name": "Lamp", "components": [
      {"type": "ParamsBind", "fields": {"ParamsName": "glow", "GameObjectParams": ["Bulb"],
        "StringParams": ["on", ""], "IntParams": [3, -1], "FloatParams": [0.5], "ColorParams": [[1, 0.5, 0, 1]]}},
      {"type": "ParamsBind", "fields": {"ParamsName": "sound", "StringParams": ["click"]}}],
    "children": [{"name": "Bulb"}]})",
                                        registry);
  ASSERT_NE(source, nullptr);
  engine::GameObject* lamp = engine::Instantiate(*source);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);

  std::vector<vh::ParamsBind*> sets = lamp->GetComponents<vh::ParamsBind>();
  ASSERT_EQ(sets.size(), 2u);
  const vh::ParamsBind& glow = *sets[0];
  EXPECT_EQ(glow.ParamsName, "glow");
  ASSERT_EQ(glow.GameObjectParams.size(), 1u);
  // The template gives only the name "Bulb". After instantiation the entry must point to the child
  // of this very lamp.
  EXPECT_EQ(glow.GameObjectParams[0].get(), lamp->FindChild("Bulb"));
  // The empty string is kept as an entry of its own, so positions in the list match those in the
  // template.
  EXPECT_EQ(glow.StringParams, (std::vector<std::string>{"on", ""}));
  EXPECT_EQ(glow.IntParams, (std::vector<int>{3, -1}));
  EXPECT_EQ(glow.FloatParams, (std::vector<float>{0.5f}));
  EXPECT_EQ(glow.ColorParams, (std::vector<engine::Color>{{1, 0.5f, 0, 1}}));
  EXPECT_EQ(sets[1]->ParamsName, "sound");
}

}  // namespace
