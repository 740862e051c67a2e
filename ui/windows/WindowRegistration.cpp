/*
 * Tells the component registry about the window stack, the managers and the window classes, each
 * under a string name and, where needed, with a list of fields. A field pairs a string with a
 * pointer to a public member. Window classes go through the RegisterWindow helper, the other
 * components straight to the registry. The function keeps no state of its own and works only on
 * the registry it is given.
 */
#include "ui/windows/WindowRegistration.h"

#include "ui/windows/ClickToShowWindow.h"
#include "ui/windows/EmptyWindow.h"
#include "ui/windows/FrequentlyClickWindow.h"
#include "ui/windows/ItemGetWindow.h"
#include "ui/windows/LanguageSelectWindow.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/MsgTextBox.h"
#include "ui/windows/RegisterWindow.h"
#include "ui/windows/TipTextWindow.h"
#include "ui/windows/WaitingBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowPopupManager.h"
#include "ui/windows/WumiMsgBox.h"
#include "ui/windows/YesNoMsgBox.h"

namespace vh {

namespace {
using engine::Field;
}  // namespace

void RegisterUiWindowComponents(engine::Registry& registry) {
  // Has no fields: a stack is added in code by WindowManager::NewWindowStack and gets its id and
  // handler from Initial.
  registry.Register<WindowStack>("WindowStack");
  // WindowManager::Initial parents the top and bottom stacks to two of these roots, so they need
  // their values before it runs.
  registry.Register<WindowManager>("WindowManager", {Field("WindowRoot", &WindowManager::WindowRoot),
                                                     Field("TopWindowRoot", &WindowManager::TopWindowRoot),
                                                     Field("BottomWindowRoot", &WindowManager::BottomWindowRoot)});
  // This id becomes the first parameter of the gold popup and goes to no other award window.
  registry.Register<WindowPopupManager>("WindowPopupManager",
                                        {Field("GoldTitleTextId", &WindowPopupManager::GoldTitleTextId)});
  // The compiler checks the member pointers but not the strings, so renaming a member leaves its
  // string as it was and the two must be kept in step by hand.
  registry.Register<ClickToShowWindow>("ClickToShowWindow", {Field("WindowName", &ClickToShowWindow::WindowName),
                                                             Field("GroupName", &ClickToShowWindow::GroupName)});
  registry.Register<WaitingBox>("WaitingBox");
  RegisterWindow<WindowBase>(registry, "WindowBase");
  RegisterWindow<EmptyWindow>(registry, "EmptyWindow");
  RegisterWindow<MsgBox>(registry, "MsgBox", {Field("DelayDestroyTime", &MsgBox::DelayDestroyTime),
                                              Field("TweenAlpha", &MsgBox::TweenAlpha), Field("MsgText", &MsgBox::MsgText)});
  RegisterWindow<MsgTextBox>(registry, "MsgTextBox",
                             {Field("DelayDestroyTime", &MsgTextBox::DelayDestroyTime), Field("TweenAlpha", &MsgTextBox::TweenAlpha),
                              Field("Background", &MsgTextBox::Background), Field("MsgText", &MsgTextBox::MsgText)});
  // WumiMsgBox tests both references before use: without Text it shows no message, and without
  // Background it closes by the back key but not by a tap.
  RegisterWindow<WumiMsgBox>(registry, "WumiMsgBox",
                             {Field("Text", &WumiMsgBox::Text), Field("Background", &WumiMsgBox::Background)});
  RegisterWindow<YesNoMsgBox>(
      registry, "YesNoMsgBox",
      {Field("TweenAlpha", &YesNoMsgBox::TweenAlpha), Field("YesButton", &YesNoMsgBox::YesButton),
       Field("NoButton", &YesNoMsgBox::NoButton), Field("YesText", &YesNoMsgBox::YesText),
       Field("NoText", &YesNoMsgBox::NoText), Field("ContentText", &YesNoMsgBox::ContentText)});
  RegisterWindow<TipTextWindow>(registry, "TipTextWindow",
                                {Field("TipText", &TipTextWindow::TipText), Field("TweenAlpha", &TipTextWindow::TweenAlpha)});
  RegisterWindow<FrequentlyClickWindow>(registry, "FrequentlyClickWindow",
                                        {Field("DisplayText", &FrequentlyClickWindow::DisplayText)});
  // The string "mShowDuation" repeats the member's spelling exactly; changing one does not change
  // the other.
  RegisterWindow<ItemGetWindow>(registry, "ItemGetWindow",
                                {Field("TextTitle", &ItemGetWindow::TextTitle), Field("TextCount", &ItemGetWindow::TextCount),
                                 Field("Icon", &ItemGetWindow::Icon), Field("mShowDuation", &ItemGetWindow::mShowDuation)});
  RegisterWindow<LanguageSelectWindow>(registry, "LanguageSelectWindow",
                                       {Field("LangButtons", &LanguageSelectWindow::LangButtons)});
}

}  // namespace vh
