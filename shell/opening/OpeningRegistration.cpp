/*
 * Registers the opening, update, tip and no-network windows with the registry, each under its
 * class name and with the fields a template may set. The two edition windows share one field list,
 * built by OpeningFields, and add their own login buttons to it.
 */
#include "shell/opening/OpeningRegistration.h"

#include "platform/reflect/Registry.h"
#include "shell/opening/GlobalOpeningWindow.h"
#include "shell/opening/NewVersionTipsWindow.h"
#include "shell/opening/NoNetWindow.h"
#include "shell/opening/OpeningWindow.h"
#include "shell/opening/UpdateWindow.h"

namespace vh {
namespace {

// The list is built once for each concrete window because its element type depends on W, though
// the members belong to the base classes. A new base field added here reaches both editions; one
// left out keeps its default from the class.
template <class W>
std::vector<engine::FieldOf<W>> OpeningFields() {
  using engine::Field;
  return {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
          Field("OpeningRes", &OpeningWindowBase::OpeningRes),
          Field("NetErrorRetryTime", &OpeningWindowBase::NetErrorRetryTime),
          Field("OpeningBackground", &OpeningWindowBase::OpeningBackground),
          Field("Background", &OpeningWindowBase::Background),
          Field("BGM", &OpeningWindowBase::BGM),
          Field("GuestButton", &OpeningWindowBase::GuestButton),
          Field("AppleButton", &OpeningWindowBase::AppleButton),
          Field("ClickToStart", &OpeningWindowBase::ClickToStart)};
}

}  // namespace

void RegisterOpeningComponents(engine::Registry& registry) {
  using engine::Field;
  auto global = OpeningFields<GlobalOpeningWindow>();
  global.push_back(Field("FackbookButton", &GlobalOpeningWindow::FackbookButton));
  global.push_back(Field("GoogleButton", &GlobalOpeningWindow::GoogleButton));
  // The list is moved into the registry, so further fields must be pushed before this call.
  registry.Register<GlobalOpeningWindow>("GlobalOpeningWindow", std::move(global));
  auto mainland = OpeningFields<OpeningWindow>();
  mainland.push_back(Field("WeiXinButton", &OpeningWindow::WeiXinButton));
  registry.Register<OpeningWindow>("OpeningWindow", std::move(mainland));
  registry.Register<UpdateWindow>("UpdateWindow", {Field("Content", &UpdateWindow::Content),
                                                   Field("Button", &UpdateWindow::Button),
                                                   Field("Background", &UpdateWindow::Background),
                                                   Field("CloseButton", &UpdateWindow::CloseButton),
                                                   Field("AndroidUrl", &UpdateWindow::AndroidUrl),
                                                   Field("IosUrl", &UpdateWindow::IosUrl)});
  // The field names here are strings beside the member pointers, so renaming a member does not
  // rename the field.
  registry.Register<NewVersionTipsWindow>("NewVersionTipsWindow", {Field("CloseButton", &NewVersionTipsWindow::CloseButton)});
  // An empty list, as this window adds no members of its own.
  registry.Register<NoNetWindow>("NoNetWindow", {});
}

}  // namespace vh
