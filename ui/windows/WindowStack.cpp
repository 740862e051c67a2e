/*
 * Keeps one ordered list of windows, the last entry being on top, and carries each window from
 * opening to closing. A window made from a template takes a bundle reference first, joins the
 * list, is asked to accept its parameters, and is either shown or taken back. Its closing runs
 * through the DestroyWindow event into OnDestroyWindow, which returns the references. An adopted
 * object takes no reference and is hidden rather than destroyed. Window hooks can open or close
 * other windows, so entries are looked up again after hooks instead of keeping iterators.
 */
#include "ui/windows/WindowStack.h"

#include "platform/object/GameObject.h"
#include <algorithm>
#include <exception>

#include "core/resources/ResourceManager.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/log/Debug.h"
#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "platform/text/AsciiText.h"
#include "ui/screen/IWindowRoot.h"
#include "ui/screen/UIUtility.h"

namespace vh {

namespace {

AssetBundleLoadHelper* Bundles() {
  ResourceManager* resources = ResourceManager::GetSingleton();
  return resources ? &resources->AssetBundleLoadHelper() : nullptr;
}

// False when there is no resource manager or the load fails; then no reference is held and none
// may be given back.
bool TakeReference(const std::string& bundleGroup) {
  AssetBundleLoadHelper* bundles = Bundles();
  return bundles && bundles->LoadAssetBundle(bundleGroup);
}

void GiveBackReference(const std::string& bundleGroup) {
  if (AssetBundleLoadHelper* bundles = Bundles()) bundles->ReleaseAssetBundle(bundleGroup);
}

// False also for a window whose destruction is queued: it can still be in the list but must no
// longer be shown or cover others.
bool Usable(const WindowStack::WindowInfo& info) {
  WindowBase* window = info.mWindowInstantiate.get();
  return window && !window->gameObject()->isDestroyQueued();
}

}  // namespace

std::string UIGroupBundleName(const std::string& uiGroup) {
  return kUiGroupPrefix + engine::text::AsciiLower(uiGroup);
}

void WindowStack::Initial(int id) {
  mId = id;
  mDestroyWindowHandler = WindowBase::OnDestroyWindowHandler::Bind(this, &WindowStack::OnDestroyWindow);
}

// Entries whose window is gone are skipped, so a match always has a live window behind it.
std::vector<WindowStack::WindowInfo>::iterator WindowStack::Find(const engine::GameObject* window) {
  return std::find_if(mStack.begin(), mStack.end(), [window](const WindowInfo& info) {
    WindowBase* base = info.mWindowInstantiate.get();
    return base && base->gameObject() == window;
  });
}

engine::GameObject* WindowStack::CreateWindow(const std::string& windowName, const std::string& groupName,
                                              const WindowParams& paramsList) {
  // Group "AwardPopup" becomes "ui_awardpopup", so callers may write group names in any letter
  // case.
  const std::string bundleGroup = UIGroupBundleName(groupName);
  if (!TakeReference(bundleGroup)) {
    engine::Debug::LogError(kWindowNotExistLog + windowName);
    return nullptr;
  }
  engine::GameObject* window = Open(windowName, bundleGroup, paramsList);
  // After a success the reference stays with the window until OnDestroyWindow gives it back.
  if (!window) GiveBackReference(bundleGroup);
  return window;
}

engine::GameObject* WindowStack::CreateWindow(const std::string& windowName, const std::string& groupName,
                                              const std::vector<std::string>& subGroupName,
                                              const WindowParams& paramsList) {
  // Remembers the groups that really loaded, so a failed opening returns exactly those and no
  // others.
  std::vector<std::string> taken;
  for (const std::string& sub : subGroupName) {
    const std::string bundleGroup = UIGroupBundleName(sub);
    if (TakeReference(bundleGroup)) taken.push_back(bundleGroup);
  }
  engine::GameObject* window = CreateWindow(windowName, groupName, paramsList);
  if (window) {
    // The plain group names are stored, not the bundle names; OnDestroyWindow converts them again.
    if (auto* base = window->GetComponent<WindowBase>()) base->SubGroupName = subGroupName;
  } else {
    for (const std::string& bundleGroup : taken) GiveBackReference(bundleGroup);
  }
  return window;
}

engine::GameObject* WindowStack::Open(const std::string& windowName, const std::string& bundleGroup,
                                      const WindowParams& paramsList) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  auto asset = resources ? resources->CreateResource<engine::TemplateAsset>(windowName, bundleGroup) : nullptr;
  if (!asset) {
    engine::Debug::LogError(kWindowNotExistLog + windowName);
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(asset->get(), gameObject());
  if (!copy) {
    engine::Debug::LogError("WindowStack: window " + windowName + " was not made from its template");
    return nullptr;
  }
  UIUtility::SetZero(copy);
  UIUtility::SetFullRectTransform(dynamic_cast<engine::RectTransform*>(copy->transform()));
  copy->SendMessage(kInitialByWindow);
  // Raised before the WindowBase check and before OnCreated, so listeners can prepare the object
  // but cannot count on it staying open.
  CreateWindowEvent.Invoke(copy, this);

  WindowBase* window = copy->GetComponent<WindowBase>();
  if (!window) {
    engine::Debug::LogError(kNoWindowBaseLog);
    copy->SetActive(false);
    engine::Destroy(copy);
    return nullptr;
  }
  // Listed before OnCreated runs, so that a window opened from there is placed above this one. The
  // name is filled in once the window is accepted.
  mStack.push_back({window, {}, false});
  window->DestroyWindow.Add(mDestroyWindowHandler);
  // Stores the full bundle name, which OnDestroyWindow passes on unchanged to return the
  // reference.
  window->SetGroupName(bundleGroup);

  bool accepted = false;
  // An exception from OnCreated counts as a refusal: accepted stays false and the window is taken
  // back below.
  try {
    accepted = window->OnCreated(paramsList);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e.what());
  }
  if (!accepted) {
    engine::Debug::LogError(kWindowParamsRefusedLog + windowName);
    TakeBack(window);
    return nullptr;
  }

  window->SetWindowStack(this);
  // A window opened from OnCreated sits above this one, so the entry is looked up again.
  auto entry = Find(copy);
  if (entry != mStack.end()) entry->mWindowName = windowName;
  window->OnAppearance();
  AdjustWindowAppearance();
  TellCoveredWindow();
  return copy;
}

void WindowStack::TakeBack(WindowBase* window) {
  engine::GameObject* object = window->gameObject();
  // The handler goes first, or the destruction would run OnDestroyWindow and return the bundle
  // reference that CreateWindow also returns on failure.
  window->DestroyWindow.Remove(mDestroyWindowHandler);
  auto entry = Find(object);
  if (entry != mStack.end()) mStack.erase(entry);
  object->SetActive(false);
  engine::Destroy(object);
}

void WindowStack::TellCoveredWindow() {
  if (mStack.size() < 2) return;
  // The covered window is the second from the top: with three entries it is index 1.
  if (WindowBase* covered = mStack[mStack.size() - 2].mWindowInstantiate.get()) covered->OnDisappearance();
}

// Unlike Open, this lists the window only after it accepts its parameters, so a refusal has no
// entry to remove. The last field, true, marks it as adopted, which makes DestroyWindow and
// Release hide it.
engine::GameObject* WindowStack::CreateWindow(engine::GameObject* window, const WindowParams& paramsList) {
  if (!window) return nullptr;
  window->SetActive(true);
  CreateWindowEvent.Invoke(window, this);
  WindowBase* base = window->GetComponent<WindowBase>();
  if (!base) {
    engine::Debug::LogError(kNoWindowBaseLog);
    return nullptr;
  }
  base->DestroyWindow.Add(mDestroyWindowHandler);
  bool accepted = false;
  try {
    accepted = base->OnCreated(paramsList);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e.what());
  }
  if (!accepted) {
    // The object was there before; it is hidden again rather than destroyed.
    engine::Debug::LogError(kWindowParamsRefusedLog + window->name());
    base->DestroyWindow.Remove(mDestroyWindowHandler);
    window->SetActive(false);
    return nullptr;
  }
  base->SetWindowStack(this);
  mStack.push_back({base, window->name(), true});
  base->OnAppearance();
  AdjustWindowAppearance();
  TellCoveredWindow();
  return window;
}

// Runs when a window's object is destroyed and does all the closing work for windows made from
// templates. OnClosed comes before the references are returned, so the hook still runs with the
// bundles held.
void WindowStack::OnDestroyWindow(engine::GameObject* window) {
  if (!window) {
    engine::Debug::LogError(kWindowObjectNullLog);
    return;
  }
  auto entry = Find(window);
  if (entry == mStack.end()) {
    engine::Debug::LogError("Window: " + window->name() + "is not exist.");
    return;
  }
  WindowBase* base = entry->mWindowInstantiate.get();
  base->OnClosed();
  base->DestroyWindow.Remove(mDestroyWindowHandler);
  if (auto again = Find(window); again != mStack.end()) mStack.erase(again);  // OnClosed may change the list
  // Adopted windows are given no group name by this stack, so an empty name means there is no
  // reference to return.
  if (!base->GroupName().empty()) GiveBackReference(base->GroupName());
  if (base->SubGroupName)
    for (const std::string& sub : *base->SubGroupName) GiveBackReference(UIGroupBundleName(sub));
  WindowCloseEvent.Invoke(window, this);
  // While the whole stack is being released, the windows below are about to go too, so they are
  // not shown again.
  if (!mDestroyStack) {
    AdjustWindowAppearance();
    if (!mStack.empty() && mShow && Usable(mStack.back())) mStack.back().mWindowInstantiate->OnAppearance();
  }
  if (mStack.empty()) PrimitiveWindowCloseEvent.Invoke(this);
}

// A window made from a template is only marked for destruction here; OnDestroyWindow finishes the
// job. An adopted one is closed on the spot and its object survives, so it can be adopted again.
void WindowStack::DestroyWindow(engine::GameObject* window) {
  if (!window) return;
  WindowBase* base = window->GetComponent<WindowBase>();
  auto entry = std::find_if(mStack.begin(), mStack.end(),
                            [base](const WindowInfo& info) { return base && info.mWindowInstantiate.get() == base; });
  if (entry == mStack.end()) return;
  if (!entry->mIsOutBuild) {
    engine::Destroy(window);
    return;
  }
  base->OnDisappearance();
  base->OnClosed();
  window->SetActive(false);
  base->DestroyWindow.Remove(mDestroyWindowHandler);
  // The hooks may have closed the window already.
  auto again = std::find_if(mStack.begin(), mStack.end(),
                            [base](const WindowInfo& info) { return info.mWindowInstantiate.get() == base; });
  if (again != mStack.end()) mStack.erase(again);
  AdjustWindowAppearance();
  WindowCloseEvent.Invoke(window, this);
}

// Walks from the top down and hides whatever lies under the first full-screen window. With A at
// the bottom, full-screen F, then C on top: C and F stay on, A goes off. Windows queued for
// destruction are skipped, so a closing full-screen window uncovers those below at once. A hidden
// stack is left alone.
void WindowStack::AdjustWindowAppearance() {
  if (!mShow) return;
  bool visible = true;
  for (auto it = mStack.rbegin(); it != mStack.rend(); ++it) {
    if (!Usable(*it)) continue;
    WindowBase* window = it->mWindowInstantiate.get();
    window->gameObject()->SetActive(visible);
    if (window->IsFullScreenWindow) visible = false;
  }
  for (auto it = mStack.rbegin(); it != mStack.rend(); ++it) {
    if (!Usable(*it)) continue;
    it->mWindowInstantiate->gameObject()->SetActive(true);
    break;
  }
}

void WindowStack::Show(bool show) {
  mShow = show;
  for (const WindowInfo& info : mStack)
    if (Usable(info)) info.mWindowInstantiate->gameObject()->SetActive(show);
  if (!mStack.empty() && Usable(mStack.back())) {
    if (show) mStack.back().mWindowInstantiate->OnAppearance();
    else mStack.back().mWindowInstantiate->OnDisappearance();
  }
  // When showing, the loop above has switched on covered windows too, and this hides them again;
  // when hiding, it returns at once.
  AdjustWindowAppearance();
}

void WindowStack::Release() {
  // Set before any window is destroyed, so that OnDestroyWindow does not bring up the next window
  // between closings.
  mDestroyStack = true;
  // Works on a copy because the hooks called below may change mStack during the loop.
  const std::vector<WindowInfo> entries = mStack;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    WindowBase* window = it->mWindowInstantiate.get();
    if (!window) continue;
    if (it->mIsOutBuild) {
      window->OnDisappearance();
      window->gameObject()->SetActive(false);
    } else {
      engine::Destroy(window->gameObject());
    }
  }
  // With an empty list no window destruction follows that could report the last closing, so the
  // event is raised here.
  if (mStack.empty()) PrimitiveWindowCloseEvent.Invoke(this);
  ReleaseWindowStackEvent.Invoke(this);
}

}  // namespace vh
