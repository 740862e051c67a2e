/*
 * Checks how table rows become SceneInfo objects and how SceneManager answers questions about
 * them. StartCatalogue takes scene rows, then relation rows, player-maker rows and master levels,
 * and fills the catalogue that the tests query. Some answers come from the row alone, such as
 * names and colours; others also need a SceneData with the player's progress, such as the template
 * or the total of stars. Log lines are part of the expected results, so several tests clear the
 * log before the calls they count.
 */
#include <gtest/gtest.h>

#include "core/startup/GlobalObjects.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "tests/scene/catalogue/fixture/SceneFixture.h"

namespace vhtest {
namespace {

using PT = vh::SceneInfo::ProtoType;
using MST = vh::MoonSceneType;

class SceneCatalogueTest : public SceneFixture {};

TEST_F(SceneCatalogueTest, EveryTypeHasItsFamilyAndMoonColour) {
  StartCatalogue({});
  struct Case {
    int type;
    PT family;
    MST colour;
  };
  // The list runs past both ends of the known types, and the gaps at 2 and 3 are covered too.
  // Family and colour are separate answers: types 0, 11, 13 and 23 are all PT_Normal but yellow,
  // red, blue and purple. Families without coloured versions, such as PT_Activity, give
  // MST_Illegal as their colour.
  const Case cases[] = {
      {-3, PT::PT_Illegal, MST::MST_Illegal},        {-2, PT::PT_Illegal, MST::MST_Illegal},
      {-1, PT::PT_Illegal, MST::MST_Illegal},        {0, PT::PT_Normal, MST::MST_Yellow},
      {1, PT::PT_Speaial, MST::MST_Yellow},          {2, PT::PT_Illegal, MST::MST_Illegal},
      {3, PT::PT_Illegal, MST::MST_Illegal},         {4, PT::PT_Activity, MST::MST_Illegal},
      {5, PT::PT_Activity, MST::MST_Illegal},        {6, PT::PT_Activity, MST::MST_Illegal},
      {7, PT::PT_Activity, MST::MST_Illegal},        {8, PT::PT_Activity, MST::MST_Illegal},
      {9, PT::PT_MonthSupply, MST::MST_Illegal},     {10, PT::PT_Activity, MST::MST_Illegal},
      {11, PT::PT_Normal, MST::MST_Red},             {12, PT::PT_Speaial, MST::MST_Red},
      {13, PT::PT_Normal, MST::MST_Blue},            {14, PT::PT_Speaial, MST::MST_Blue},
      {15, PT::PT_NoData, MST::MST_Illegal},         {16, PT::PT_SpecialEndless, MST::MST_Yellow},
      {17, PT::PT_SpecialEndless, MST::MST_Red},     {18, PT::PT_SpecialEndless, MST::MST_Blue},
      {19, PT::PT_Text, MST::MST_Yellow},            {20, PT::PT_Text, MST::MST_Red},
      {21, PT::PT_Text, MST::MST_Blue},              {22, PT::PT_ClampingTower, MST::MST_Illegal},
      {23, PT::PT_Normal, MST::MST_Purple},          {24, PT::PT_Speaial, MST::MST_Purple},
      {25, PT::PT_SpecialEndless, MST::MST_Purple},  {26, PT::PT_Text, MST::MST_Purple},
      {27, PT::PT_PlayerMaker, MST::MST_Illegal},    {28, PT::PT_Cooperation, MST::MST_Illegal},
      {29, PT::PT_Spring2021, MST::MST_Illegal},     {30, PT::PT_Illegal, MST::MST_Illegal},
  };
  for (const Case& c : cases) {
    vh::SceneInfo info;
    info.Type = static_cast<vh::SceneInfo::SceneType>(c.type);
    EXPECT_EQ(vh::SceneManager::GetSceneType(&info), c.family) << "type " << c.type;
    EXPECT_EQ(vh::SceneManager::GetMoonType(&info), c.colour) << "type " << c.type;
  }
  // Both functions accept null and answer with their illegal value, so callers can pass on a
  // failed lookup.
  EXPECT_EQ(vh::SceneManager::GetSceneType(nullptr), PT::PT_Illegal);
  EXPECT_EQ(vh::SceneManager::GetMoonType(nullptr), MST::MST_Illegal);
}

TEST_F(SceneCatalogueTest, RowsKeepSheetOrderAndTheOrderListHoldsSceneRowsStablySorted) {
  // Ids, sheet positions and Order values all disagree on purpose, so each possible ordering gives
  // a different list. The player-maker row has the lowest Order, -5, and would come first if it
  // were wrongly included in the sorted list.
  StartCatalogue({SceneRow(5, "e", {{"Order", 2}}), SceneRow(3, "c", {{"Order", 1}}), SceneRow(4, "d", {{"Order", 2}}),
                  SceneRow(1, "a", {{"Order", 0}})},
                 {}, {SceneRow(90, "maker", {{"Order", -5}, {"AuthorName", 77}, {"Type", 27}})});
  std::vector<int> ids;
  for (const auto& info : scenes->SceneInfos()) ids.push_back(info->SceneId);
  // Player-maker rows are appended after the scene rows, which stay in the order they were given.
  EXPECT_EQ(ids, (std::vector<int>{5, 3, 4, 1, 90}));
  ids.clear();
  for (const auto& info : scenes->SceneInfoOrder()) ids.push_back(info->SceneId);
  // Scenes 5 and 4 share Order 2 and keep their sheet order, 5 before 4. An unstable sort could
  // swap them.
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 5, 4}));
  ASSERT_EQ(scenes->ScenePlayerMakerInfo().size(), 1u);
  EXPECT_EQ(scenes->ScenePlayerMakerInfo()[0]->AuthorName, 77);
  // Player-maker rows are left out of the order list but can still be found by id.
  EXPECT_EQ(scenes->GetSceneInfo(90)->ResName, "maker");
  EXPECT_EQ(scenes->GetSceneType(90), PT::PT_PlayerMaker);
}

TEST_F(SceneCatalogueTest, AllThirtyColumnsAreRead) {
  // The 28 columns named here, with the id and the resource name passed to SceneRow, make up the
  // thirty.
  StartCatalogue({SceneRow(7, "park",
                           {{"PrefabName", "p"},       {"PrefabNameType", 0},   {"Rand", 3},
                            {"AutoShowUnlockScene", -1}, {"UnlockMoon", 4},    {"TotalStar", "8"},
                            {"Stamina", 5},            {"Level", 2},            {"Icon", "icon"},
                            {"Background", "bg"},      {"BackgroundColor", "FF000080"}, {"Mission", "6"},
                            {"MoonLevel", "3,6,9"},    {"StaminaAward", "1,2"}, {"Hint", 2},
                            {"Name", 1201},            {"Type", 11},            {"EndlessId", 9},
                            {"UnlockScene", -1},       {"BaseAward", 250},      {"ExpAward", 12},
                            {"LimitedTime", 300},      {"NeedDownLoad", 1},     {"Enable", 1},
                            {"UIShowType", 2},         {"Order", 8},            {"Permission", "mic"},
                            {"ExtraCondition", 1}})});
  const auto info = scenes->GetSceneInfo(7);
  ASSERT_TRUE(info);
  // The level is appended to the scene name but not to the group name, so the levels of one
  // resource share a bundle.
  EXPECT_EQ(info->SceneName(), "park2");
  EXPECT_EQ(info->GroupName(), "park");
  EXPECT_EQ(info->GroupFileName(), "scenes_park");
  EXPECT_EQ(info->Rand, 3);
  EXPECT_EQ(info->AutoShowUnlockScene, -1);
  EXPECT_EQ(info->UnlockMoon, 4);
  EXPECT_EQ(info->Stamina, 5);
  EXPECT_EQ(info->Icon, "icon");
  EXPECT_EQ(info->Background, "bg");
  // Eight hex digits are read as red, green, blue and alpha: FF, 00, 00 and 80, the last being 128
  // of 255.
  EXPECT_EQ(info->BackgroundColour(), (engine::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  // A mission column with a single number is answered without any scene data.
  EXPECT_EQ(info->GetMission(nullptr), 6);
  EXPECT_EQ(info->MoonLevels(), (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(info->GetMoonMaxLevel(), 3);
  // The index counts from 0, so 1 picks the second entry of "1,2". An index past the end gives 0
  // instead of failing.
  EXPECT_EQ(info->GetStaminaAwards(1), 2);
  EXPECT_EQ(info->GetStaminaAwards(2), 0);
  EXPECT_EQ(info->Hint, 2);
  EXPECT_EQ(info->Name, 1201);
  EXPECT_EQ(info->Type, vh::SceneInfo::SceneType::NormalSecond);
  EXPECT_EQ(info->EndlessId, 9);
  EXPECT_EQ(info->UnlockScene, -1);
  EXPECT_EQ(info->BaseAward, 250);
  EXPECT_EQ(info->ExpAward, 12);
  EXPECT_EQ(info->LimitedTime, 300);
  EXPECT_EQ(info->NeedDownLoad, 1);
  EXPECT_EQ(info->Enable, 1);
  EXPECT_EQ(info->ShowType, vh::SceneInfo::SceneShowType::SST_SHOWINSECOND);
  EXPECT_EQ(info->Order, 8);
  EXPECT_EQ(info->Permission, "mic");
  EXPECT_EQ(info->ExtraCondition, vh::SceneInfo::SceneExtraCondition::SEC_ADLOCK);
  // Type 11 has no master levels, so an empty SceneData is enough and the single number 8 is the
  // total.
  vh::SceneData data;
  EXPECT_EQ(info->GetTotalStar(data), 8);
}

TEST_F(SceneCatalogueTest, SceneNamesAndLookups) {
  // Two rows share id 2. The lookup by id returns the earlier one, so the row named "again" does
  // not replace "park2".
  StartCatalogue({SceneRow(1, "park"), SceneRow(2, "park", {{"Level", 2}}), SceneRow(2, "again")});
  EXPECT_EQ(scenes->GetSceneInfo(1)->SceneName(), "park");
  EXPECT_EQ(scenes->GetSceneInfo(2)->SceneName(), "park2");
  EXPECT_EQ(scenes->GetSceneInfo("park2")->SceneId, 2);
  EXPECT_EQ(scenes->GetSceneInfo("park")->SceneId, 1);
  // Cleared so that the checks below see just the messages of these lookups: a miss by name is
  // silent, a miss by id is logged.
  log.Clear();
  EXPECT_EQ(scenes->GetSceneInfo("nowhere"), nullptr);
  EXPECT_FALSE(log.Contains("Not found sceneId"));
  EXPECT_EQ(scenes->GetSceneInfo(44), nullptr);
  EXPECT_EQ(log.Count("Not found sceneId: 44"), 1);
  // An unknown id ends up at the same illegal family as a null SceneInfo.
  EXPECT_EQ(scenes->GetSceneType(44), PT::PT_Illegal);
}

TEST_F(SceneCatalogueTest, AnEmptyMoonListHasThreeMoonsAndABadColourStaysWhite) {
  // "zz" is not a colour, so the scene keeps white and the value is logged. "0f0" is the short
  // form with three digits and gives opaque green.
  StartCatalogue({SceneRow(1, "a", {{"BackgroundColor", "zz"}}), SceneRow(2, "b", {{"BackgroundColor", "0f0"}})});
  EXPECT_TRUE(scenes->GetSceneInfo(1)->MoonLevels().empty());
  // The 3 is a fallback for an empty list; a filled list counts its own entries, so "1,2" would
  // give 2.
  EXPECT_EQ(scenes->GetSceneInfo(1)->GetMoonMaxLevel(), 3);
  EXPECT_EQ(scenes->GetSceneInfo(1)->BackgroundColour(), engine::Color::white());
  EXPECT_TRUE(log.Contains("BackgroundColor: zz"));
  EXPECT_EQ(scenes->GetSceneInfo(2)->BackgroundColour(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(SceneCatalogueTest, TemplateChoice) {
  // One row of the table plus the state of the player. The name type decides which of the two
  // state values counts: enter for type 1, masterPoint for type 2, neither for type 0.
  struct Case {
    const char* prefabName;
    int prefabNameType;
    int type;
    std::uint32_t enter;
    int masterPoint;
    const char* expected;
  };
  // An empty name gives "MainScene" whatever the type. Type 1 picks by enter, so 1 gives "b". Type
  // 2 picks by master level: 100 points reach "b", and 99999 stay at the last entry, "e". In
  // "a,,c,," a blank takes the entry before it, so the fifth level gives "c". A list of four
  // entries or an unknown type gives an empty name.
  const Case cases[] = {
      {"", 0, 0, 0, 0, "MainScene"},
      {"", 1, 0, 3, 0, "MainScene"},
      {"Room", 0, 0, 0, 0, "Room"},
      {"a,b,c,d,e", 1, 0, 0, 0, "a"},
      {"a,b,c,d,e", 1, 0, 1, 0, "b"},
      {"a,b,c,d,e", 2, 2, 0, 0, "a"},
      {"a,b,c,d,e", 2, 2, 0, 100, "b"},
      {"a,b,c,d,e", 2, 2, 0, 1499, "e"},
      {"a,b,c,d,e", 2, 2, 0, 99999, "e"},
      {"a,,c,,", 2, 2, 0, 300, "c"},
      {"a,,c,,", 2, 2, 0, 1500, "c"},
      {"a,b,c,d", 1, 0, 1, 0, ""},
      {"a,b,c,d,e", 3, 0, 0, 0, ""},
  };
  std::vector<nlohmann::ordered_json> rows;
  // Ids count from 1 and names from 0, so case 11 is scene "s11" with id 12, as the log check at
  // the end expects.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    rows.push_back(SceneRow(static_cast<int>(i + 1), "s" + std::to_string(i),
                            {{"PrefabName", cases[i].prefabName},
                             {"PrefabNameType", cases[i].prefabNameType},
                             {"Type", cases[i].type}}));
  // One catalogue serves all cases; the second loop just varies the player's data.
  StartCatalogue(rows);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    vh::SceneData data("s" + std::to_string(i));
    data.enter = cases[i].enter;
    data.masterPoint = cases[i].masterPoint;
    EXPECT_EQ(scenes->GetSceneInfo(static_cast<int>(i + 1))->GetScenePrefabName(data), cases[i].expected) << "case " << i;
  }
  EXPECT_TRUE(log.Contains("invalid scene prefab:s11,  id:12"));
}

TEST_F(SceneCatalogueTest, PrefabNamesFillForwardAndNeedFiveEntries) {
  StartCatalogue({SceneRow(1, "a", {{"PrefabName", "a,,c,,"}, {"PrefabNameType", 2}}),
                  SceneRow(2, "park", {{"PrefabName", "a,b,c,d"}, {"PrefabNameType", 1}, {"Level", 3}})});
  // Blanks repeat the last filled entry: a, then a again, then c three times.
  EXPECT_EQ(scenes->GetSceneInfo(1)->PrefabNames(), (std::vector<std::string>{"a", "a", "c", "c", "c"}));
  // Four entries are refused as a whole; the list is not padded to five. The second call shows
  // that the failure is reported again, not remembered.
  EXPECT_EQ(scenes->GetSceneInfo(2)->PrefabNames(), std::nullopt);
  EXPECT_EQ(scenes->GetSceneInfo(2)->PrefabNames(), std::nullopt);
  // Logged whenever the list is asked for.
  EXPECT_EQ(log.Count("invalid scene prefab:park3,  id:2"), 2);
}

TEST_F(SceneCatalogueTest, MasterTotalsFollowTheMasterLevel) {
  StartCatalogue({SceneRow(1, "m", {{"Type", 2}, {"TotalStar", "5,6,7,8,9"}}),
                  SceneRow(2, "bad", {{"Type", 3}, {"TotalStar", "5,6"}}),
                  SceneRow(3, "plain", {{"Type", 0}, {"TotalStar", "12,13"}})});
  // The same record is used for all three scenes, since the lookup takes just the points from it.
  vh::SceneData data("m");
  EXPECT_EQ(scenes->GetSceneInfo(1)->GetTotalStar(data), 5);
  // 600 points reach the fourth level, which picks the fourth total, 8.
  data.masterPoint = 600;
  EXPECT_EQ(scenes->GetSceneInfo(1)->GetTotalStar(data), 8);
  EXPECT_EQ(scenes->GetSceneInfo(2)->GetTotalStar(data), 0);
  EXPECT_TRUE(log.Contains("invalid to TotalStar in SceneTable."));
  // Type 0 is not a master type, so the points are ignored and the first number counts.
  EXPECT_EQ(scenes->GetSceneInfo(3)->GetTotalStar(data), 12);
  // Types 2 and 3 both carry the master tag, while type 0 does not.
  EXPECT_TRUE(scenes->GetSceneInfo(1)->IsMaster());
  EXPECT_TRUE(scenes->GetSceneInfo(2)->HasMasterTag());
  EXPECT_FALSE(scenes->GetSceneInfo(3)->HasMasterTag());
}

TEST_F(SceneCatalogueTest, AMasterLevelPastTheFiveEntriesGivesNoTotalAndNoTemplate) {
  nlohmann::ordered_json sixLevels = FiveMasterLevels();
  // With a sixth level in the table, 1500 points count as level 6. With the usual five they stay
  // at level 5, as the template test shows.
  sixLevels["6"] = {{"Point", 2000}};
  StartCatalogue({SceneRow(1, "m", {{"Type", 2}, {"TotalStar", "5,6,7,8,9"}, {"PrefabName", "a,b,c,d,e"}, {"PrefabNameType", 2}})},
                 {}, {}, sixLevels);
  vh::SceneData data("m");
  data.masterPoint = 1500;
  EXPECT_EQ(data.GetMasterLevel(), 6);
  // Level 6 would be index 5 in lists that end at index 4, so both lookups must stop short of
  // reading it and return 0 and an empty name.
  EXPECT_EQ(scenes->GetSceneInfo(1)->GetTotalStar(data), 0);
  EXPECT_EQ(scenes->GetSceneInfo(1)->GetScenePrefabName(data), "");
}

TEST_F(SceneCatalogueTest, RelationLookups) {
  // Scenes 11 and 12 belong to two main scenes, in opposite orders, so the tests can see which
  // relation wins.
  StartCatalogue({SceneRow(10, "main"), SceneRow(11, "red"), SceneRow(12, "blue"), SceneRow(20, "other")},
                 {{{"MainSceneId", 10}, {"SubSceneId", "11,12"}}, {{"MainSceneId", 20}, {"SubSceneId", "12,11"}}});
  // The first matching relation decides, so 10 is returned although 20 lists the scene too. An id
  // found in no relation, such as 99, comes back unchanged.
  EXPECT_EQ(scenes->GetMainIdByRelationId(11), 10);
  EXPECT_EQ(scenes->GetMainIdByRelationId(12), 10);
  EXPECT_EQ(scenes->GetMainIdByRelationId(10), 10);
  EXPECT_EQ(scenes->GetMainIdByRelationId(99), 99);
  ASSERT_NE(scenes->GetRelationInfo(20), nullptr);
  EXPECT_EQ(scenes->GetRelationInfo(20)->SubSceneId(), (std::vector<int>{12, 11}));
  // Relations are found by main id, so a sub-scene's id finds none.
  EXPECT_EQ(scenes->GetRelationInfo(11), nullptr);
  // The colour picks a position in the sub-scene list: red is the first entry, blue the second.
  EXPECT_EQ(scenes->GetMoonSceneInfo(10, MST::MST_Red)->SceneId, 11);
  EXPECT_EQ(scenes->GetMoonSceneInfo(10, MST::MST_Blue)->SceneId, 12);
  log.Clear();
  // The list is too short for purple.
  EXPECT_EQ(scenes->GetMoonSceneInfo(10, MST::MST_Purple), nullptr);
  // Yellow is the main scene's own colour and has no place in the sub-scene list, so asking for it
  // is a miss.
  EXPECT_EQ(scenes->GetMoonSceneInfo(10, MST::MST_Yellow), nullptr);
  EXPECT_EQ(scenes->GetMoonSceneInfo(11, MST::MST_Red), nullptr);
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Error No SceneInfo id = 10 type = MST_Purple",
                                                      "Error No SceneInfo id = 10 type = MST_Yellow",
                                                      "Error No SceneInfo id = 11 type = MST_Red"}));
  // The messages begin with "Error" but are not logged with the Error type.
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
}

TEST_F(SceneCatalogueTest, MoonProgressOverTheMainSceneAndItsColours) {
  StartCatalogue({SceneRow(10, "main", {{"Type", 0}, {"MoonLevel", "1,2,3"}}),
                  SceneRow(11, "red", {{"Type", 11}, {"MoonLevel", "1,2,3"}}), SceneRow(12, "blue", {{"Type", 13}}),
                  SceneRow(13, "purple", {{"Type", 23}}), SceneRow(30, "alone", {{"Type", 0}, {"MoonLevel", "1,2"}})},
                 {{{"MainSceneId", 10}, {"SubSceneId", "11,12,13"}}});
  // The main scene exists in the table, but the player has no record of it, which counts as no
  // progress.
  EXPECT_EQ(scenes->GetTotalSceneMoonProgress(*scenes->GetSceneInfo(10)), 0);  // no record yet
  vh::SceneData& main = player.Add("main");
  main.GetKey("k1").beFound = true;
  main.GetKey("k2").beFound = true;
  player.Add("red").GetKey("k1").beFound = true;
  // 2 of 3 and 1 of 3; blue and purple have no records: floor(3 / 12 * 100).
  EXPECT_EQ(scenes->GetTotalSceneMoonProgress(*scenes->GetSceneInfo(10)), 25);
  player.Add("alone").GetKey("k1").beFound = true;
  log.Clear();
  // Without a relation just the scene itself counts: 1 of its 2 moons is 50. The three colour
  // lookups each fail and log a line, but add nothing to the total.
  EXPECT_EQ(scenes->GetTotalSceneMoonProgress(*scenes->GetSceneInfo(30)), 50);
  EXPECT_EQ(log.Count("Error No SceneInfo id = 30"), 3);
}

TEST_F(SceneCatalogueTest, TheSceneRootFallsBackToTheGlobalOneAndAnswersItsSizeAndCamera) {
  StartCatalogue({});
  // With neither an own nor a global root, the object and camera are null and the size is 0.
  EXPECT_EQ(scenes->SceneRootObject(), nullptr);
  EXPECT_EQ(scenes->SceneRootCamera(), nullptr);
  EXPECT_EQ(vh::SceneManager::GetSceneRootWidth(), 0.0f);
  engine::GameObject* canvasObject = engine::GameObject::CreateUI("Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  // The camera is set on the canvas, not on the root, so the answer has to come from the canvas
  // above the root.
  canvas->SetWorldCamera(camera);
  engine::GameObject* globalRoot = engine::GameObject::CreateUI("SceneCanvas", canvasObject);
  static_cast<engine::RectTransform*>(globalRoot->transform())->SetSizeDelta({1080, 1920});
  engine::GameObject::Create("GlobalObjects")->AddComponent<vh::GlobalObjects>()->SceneRoot = globalRoot;
  EXPECT_EQ(scenes->SceneRootObject(), globalRoot);
  EXPECT_EQ(scenes->SceneRootCamera(), camera);
  EXPECT_EQ(vh::SceneManager::GetSceneRootWidth(), 1080.0f);
  EXPECT_EQ(vh::SceneManager::GetSceneRootHeight(), 1920.0f);
  engine::GameObject* own = engine::GameObject::CreateUI("Own");
  // A root of its own takes the place of the global one completely. It stands under no canvas, so
  // the camera becomes null and does not fall back to the global root's camera.
  scenes->SceneRoot = own;
  EXPECT_EQ(scenes->SceneRootObject(), own);
  EXPECT_EQ(scenes->SceneRootCamera(), nullptr);
}

}  // namespace
}  // namespace vhtest
