/*
 * Checks the key-value store of UserDataManager: text and JSON values read back as text, a missing
 * key gives an empty string or null, and Clear removes all entries.
 */
#include "player/show/UserDataManager.h"

#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "tests/support/TestGame.h"

namespace {

TEST(UserDataManagerTest, ValuesByKeyAndTheirTextForms) {
  vhtest::TestGame game;
  auto* manager = engine::GameObject::Create("Managers")->AddComponent<vh::UserDataManager>();
  EXPECT_EQ(manager->GetValue("missing"), "");
  EXPECT_EQ(manager->GetJsonValue("missing"), nullptr);
  manager->SetValue("name", std::string("Ada"));
  manager->SetValue("count", engine::JsonData(3));
  // The second value replaces the first but keeps its place before count in the JSON.
  manager->SetValue("name", std::string("Bea"));
  EXPECT_EQ(manager->GetValue("name"), "Bea");
  EXPECT_EQ(manager->GetValue("count"), "3");
  EXPECT_TRUE(manager->HasKey("count"));
  EXPECT_EQ(manager->UserData().ToJson(), R"({"name":"Bea","count":3})");
  manager->Clear();
  EXPECT_FALSE(manager->HasKey("name"));
  EXPECT_EQ(manager->UserData().ToJson(), "{}");
}

}  // namespace
