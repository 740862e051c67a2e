#pragma once
// The social window opens the game's pages on the social, photo and video networks; the event
// window opens its one configured page. The addresses are settings of the window resources.
#include <string>

#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class FacebookShareWindow : public WindowBase {
 public:
  engine::Ref<DynamicEventGameObject> FacebookButton, InstagramButton, YoutubeButton, CloseButton;
  std::string FacebookUrl, InstagramUrl, YoutubeUrl;

  bool OnCreated(const WindowParams& param) override;
  void OnFacebookClick();
  void OnInstagramClick();
  void OnYoutubeClick();
  void OnClose();
};

class YoutubeEventWindow : public WindowBase {
 public:
  engine::Ref<DynamicEventGameObject> GoButton, CloseButton;
  std::string Url;

  bool OnCreated(const WindowParams& param) override;
  void OnGoYoutubeEvent();
};

}  // namespace vh
