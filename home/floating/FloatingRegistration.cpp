/*
 * Registers the three floating home windows with the fields their code reads. Each goes in under
 * its own kWindowName, the constant its Show also passes when opening it, so both sides use one
 * name.
 */
#include "home/floating/FloatingRegistration.h"

#include "home/floating/HomeBlockWaitForUnlockWindow.h"
#include "home/floating/HomePressTipsWindow.h"
#include "home/floating/HomeRepairCompleteWindow.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

void RegisterHomeFloatingComponents(engine::Registry& registry) {
  using engine::Field;
  RegisterWindow<HomeBlockWaitForUnlockWindow>(registry, HomeBlockWaitForUnlockWindow::kWindowName,
                                               {Field("UnlockButton", &HomeBlockWaitForUnlockWindow::UnlockButton)});
  RegisterWindow<HomeRepairCompleteWindow>(registry, HomeRepairCompleteWindow::kWindowName,
                                           {Field("CompleteButton", &HomeRepairCompleteWindow::CompleteButton)});
  // The two times have defaults in the class, but Images starts empty; with no images the window
  // waits only LastWaitSecond before finishing.
  RegisterWindow<HomePressTipsWindow>(registry, HomePressTipsWindow::kWindowName,
                                      {Field("PressTime", &HomePressTipsWindow::PressTime),
                                       Field("LastWaitSecond", &HomePressTipsWindow::LastWaitSecond),
                                       Field("Images", &HomePressTipsWindow::Images)});
}

}  // namespace vh
