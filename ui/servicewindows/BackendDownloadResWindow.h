#pragma once
// Before a scene is entered: checks that its packages (and those of its sub-scenes) are
// present, and otherwise shows their download progress and lets the scene start once they are.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/BackendDownloadFollow.h"
#include "core/resources/BackendDownloadManager.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/ui/Slider.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class BackendDownloadResWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "BackendDownloadResWindow";
  static constexpr const char* kUIGroup = "backenddownload";
  using ResourceInfo = BackendDownloadManager::ResourceInfo;

  struct SceneRow {
    int Id = 0;
    std::string ResourceName;
  };

  // What the scene check needs of the scene catalogue besides the follow's services; the
  // scene subsystem implements it and start-up hands it over with SetServices.
  class IServices : public BackendDownloadFollow::IServices {
   public:
    // SceneManager's row of a scene id; none when there is no row.
    virtual std::optional<SceneRow> GetSceneRow(int sceneId) = 0;
    // The sub-scene ids of the scene's relation row; none without one.
    virtual std::vector<int> GetRelationSubScenes(int sceneId) = 0;
  };

  // Set on the template.
  engine::Ref<engine::Slider> DownloadProgress;
  engine::Ref<LanguageTextBox> DownloadProgressText;
  engine::Ref<DynamicEventGameObject> Background;
  engine::Ref<DynamicEventGameObject> CloseButton;

  static void SetServices(std::shared_ptr<IServices> services) { Services() = std::move(services); }

  // Runs callback at once when every package of the scene is present (or none is known);
  // otherwise opens the window on the active stack.
  static void CheckScene(int sceneId, Action callback);
  static void CheckScene(const SceneRow& scene, Action callback);

  // Positions: 0 the entries (std::vector<ResourceInfo*>), 1 the action run when all are present.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Close(); }

  // The percentage text of a progress between 0 and 1: whole percent and "%".
  static std::string PercentText(float progress);

 private:
  static std::shared_ptr<IServices>& Services();
  // Entries are looked up by name every time: the manager owns them.
  std::vector<ResourceInfo*> Entries() const;
  void AskAndQueue();
  void QueueAfterYes();
  // The first entry moves to the queue's front; the others are queued behind.
  void QueueEntries();
  void ShowProgress(float progress);
  void Close();
  void OnCloseClick(engine::PointerEventData&) { Close(); }
  engine::Task Follow();

  std::vector<std::string> mResourceInfo;
  Action mCallback;
  std::vector<std::string> mProgressArray = std::vector<std::string>(1);
};

}  // namespace vh
