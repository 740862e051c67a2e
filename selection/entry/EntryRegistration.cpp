/*
 * Tells the registry which classes of this folder exist, under which names, and which of their
 * members can be filled in by name. Windows built on the entry frame go through EntryFields, which
 * adds the frame's own members; other windows go through WindowFields alone, and panels and rows
 * pass a plain list.
 */
#include "selection/entry/EntryRegistration.h"

#include "platform/reflect/Registry.h"
#include "selection/widgets/WindowFields.h"
#include "selection/entry/LevelSelectItem.h"
#include "selection/entry/MasterTipWindow.h"
#include "selection/entry/QingMSceneWindow.h"
#include "selection/entry/SceneWindow.h"
#include "selection/entry/SpringWindows.h"

namespace vh {
namespace {

using engine::Field;

// Entry windows list the frame's fields after the base's template flags.
template <class W>
std::vector<engine::FieldOf<W>> EntryFields(std::vector<engine::FieldOf<W>> fields) {
  // The three frame members go in front of the window's own, in this order. MasterTipWindow, for
  // example, passes five fields and hands eight to WindowFields, starting with BackgroundTA. The
  // members belong to EntryWindow, so W has to be a class derived from it.
  fields.insert(fields.begin(), {Field("BackgroundTA", &EntryWindow::BackgroundTA), Field("Background", &EntryWindow::Background),
                                 Field("DisableInputTime", &EntryWindow::DisableInputTime)});
  return WindowFields<W>(std::move(fields));
}

}  // namespace

// Each Field pairs a text with a member pointer. The compiler checks the pointer but not the text,
// so a misspelt name still builds; keep the two in step when a member is renamed.
void RegisterEntryComponents(engine::Registry& registry) {
  registry.Register<SceneWindow>(
      SceneWindow::kWindowName,
      EntryFields<SceneWindow>({Field("TitleText", &SceneWindow::TitleText), Field("TypeText", &SceneWindow::TypeText),
                                Field("LevelText", &SceneWindow::LevelText), Field("StartButton", &SceneWindow::StartButton),
                                Field("ExpertButton", &SceneWindow::ExpertButton), Field("Moonlist", &SceneWindow::Moonlist),
                                Field("NormalNode", &SceneWindow::NormalNode), Field("SpecialNode", &SceneWindow::SpecialNode),
                                Field("MasterNode", &SceneWindow::MasterNode),
                                Field("LockWumiImages", &SceneWindow::LockWumiImages),
                                Field("Btn_Arrow", &SceneWindow::Btn_Arrow),
                                Field("GridChildCenter", &SceneWindow::GridChildCenter)}));
  // The three panels are parts inside SceneWindow and not windows, so they take neither the
  // frame's fields nor the window base's. SceneWindow::SwitchNode picks the panel to show, and
  // SceneWindow::OnArmed binds the StartButton each of them lists.
  registry.Register<SceneWindowNormalNode>(
      "SceneWindowNormalNode",
      {Field("StaminaNode", &SceneWindowNormalNode::StaminaNode), Field("BgProgress", &SceneWindowNormalNode::BgProgress),
       Field("StarText", &SceneWindowNormalNode::StarText), Field("StaminaText", &SceneWindowNormalNode::StaminaText),
       Field("NeedScenePassText", &SceneWindowNormalNode::NeedScenePassText),
       Field("StartButton", &SceneWindowNormalNode::StartButton), Field("AdButton", &SceneWindowNormalNode::AdButton)});
  registry.Register<SceneWindowSpecialNode>(
      "SceneWindowSpecialNode",
      {Field("StaminaCountText", &SceneWindowSpecialNode::StaminaCountText),
       Field("NeedScenePassText", &SceneWindowSpecialNode::NeedScenePassText),
       Field("StartButton", &SceneWindowSpecialNode::StartButton)});
  registry.Register<SceneWindowMasterNode>(
      "SceneWindowMasterNode",
      {Field("MasterIcons", &SceneWindowMasterNode::MasterIcons), Field("StaminaNode", &SceneWindowMasterNode::StaminaNode),
       Field("StaminaCountText", &SceneWindowMasterNode::StaminaCountText),
       Field("NeedSceneText", &SceneWindowMasterNode::NeedSceneText),
       Field("StartButtonText", &SceneWindowMasterNode::StartButtonText),
       Field("NeedScenePassText", &SceneWindowMasterNode::NeedScenePassText),
       Field("StartButton", &SceneWindowMasterNode::StartButton)});
  // A row without its SceneWindow reference never gets a level, as Refresh returns early.
  // SelectLevelType starts as yellow, so the red, blue and purple rows each need their value set.
  registry.Register<LevelSelectItem>("LevelSelectItem", {Field("SelectLevelType", &LevelSelectItem::SelectLevelType),
                                                         Field("SceneWindow", &LevelSelectItem::SceneWindow),
                                                         Field("LevelNameTextId", &LevelSelectItem::LevelNameTextId)});
  // Each of these references may stay unset: MasterTipWindow tests them one by one before use and
  // leaves out what is missing.
  registry.Register<MasterTipWindow>(
      MasterTipWindow::kWindowName,
      EntryFields<MasterTipWindow>({Field("TitleTextTP", &MasterTipWindow::TitleTextTP),
                                    Field("TitleText", &MasterTipWindow::TitleText),
                                    Field("AchievementText", &MasterTipWindow::AchievementText),
                                    Field("StarText", &MasterTipWindow::StarText), Field("LockImage", &MasterTipWindow::LockImage)}));
  // Derives from WindowBase directly and has no members to fill, hence WindowFields with an empty
  // list.
  registry.Register<UnLockNextLevelWindow>(UnLockNextLevelWindow::kWindowName, WindowFields<UnLockNextLevelWindow>({}));
  // RequireLevel is the one plain number here; left at its default of -1 the window asks for no
  // player level.
  registry.Register<QingMSceneWindow>(
      QingMSceneWindow::kWindowName,
      EntryFields<QingMSceneWindow>({Field("OpenButton", &QingMSceneWindow::OpenButton),
                                     Field("DescriptionText", &QingMSceneWindow::DescriptionText),
                                     Field("ProgressText", &QingMSceneWindow::ProgressText),
                                     Field("ButtonStartText", &QingMSceneWindow::ButtonStartText),
                                     Field("ButtonRequireText", &QingMSceneWindow::ButtonRequireText),
                                     Field("StaminaText", &QingMSceneWindow::StaminaText),
                                     Field("RequireLevel", &QingMSceneWindow::RequireLevel)}));
  // Goes through WindowFields directly, so the backdrop and input delay that EntryFields adds are
  // not in its list.
  registry.Register<Spring2021SceneWindow>(
      Spring2021SceneWindow::kWindowName,
      WindowFields<Spring2021SceneWindow>({Field("ItemRoot", &Spring2021SceneWindow::ItemRoot),
                                           Field("SceneIDs", &Spring2021SceneWindow::SceneIDs),
                                           Field("Icons", &Spring2021SceneWindow::Icons),
                                           Field("Titles", &Spring2021SceneWindow::Titles),
                                           Field("TotalCount", &Spring2021SceneWindow::TotalCount)}));
  registry.Register<Spring2021Item>("Spring2021Item", {Field("Icon", &Spring2021Item::Icon), Field("Title", &Spring2021Item::Title),
                                                       Field("Count", &Spring2021Item::Count)});
  // The empty list still matters: it makes the class known under its name although it has nothing
  // to fill.
  registry.Register<SpringTipsButton>("SpringTipsButton", {});
  // The name is written out here, not taken from a constant as for the windows around it, so a
  // rename has to change this text too.
  registry.Register<SpringTipsWindow>("SpringTipsWindow",
                                      WindowFields<SpringTipsWindow>({Field("UpdateButton", &SpringTipsWindow::UpdateButton)}));
  registry.Register<SubmitTipsWindow>(SubmitTipsWindow::kWindowName, WindowFields<SubmitTipsWindow>({}));
}

}  // namespace vh
