#pragma once
// The player header of the selector windows: level and experience, stamina with the time to the
// next point, gold, diamonds, ad tickets, moons, found ghosts and home furniture, refreshed every
// 0.1 s of real time.
#include <cstdint>
#include <string>

#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

inline constexpr const char* kAdTicketDotKey = "__SceneSelectorPlayerInfo_AdTicket_Dot__";

// The home's furniture counts; the home installs it with ServiceProvider<IHomeFurnitureCount>.
class IHomeFurnitureCount {
 public:
  virtual ~IHomeFurnitureCount() = default;
  virtual int CurrCount() const = 0;
  virtual int CurrMaxCount() const = 0;
};

class SceneSelectorPlayerInfo : public engine::Component {
 public:
  static constexpr const char* SceneSelectorPlayerInfo_AdTicket_Dot = kAdTicketDotKey;
  static constexpr float kRefreshSeconds = 0.1f;
  static constexpr int kMoonTipsTextId = 1198;

  engine::Ref<engine::Text> MoonText, StaminaText, GoldText, StaminaTimeText, DiamondText, AdTicketText, ExpText,
      GhostText, HomeFurnitureText, LevelText;
  engine::Ref<engine::Slider> ExpSlider, GhostSlider, HomeFurnitureSlider, MoonSlider, SteaminaSlider;
  engine::Ref<engine::GameObject> AdTicketDot;
  // Input bindings; the ad-ticket, gold and moon-tip buttons are optional.
  engine::Ref<engine::GameObject> PlayerProfileIconButton, GhostIconButton, HomeFurnitureButton, AddADTicketButton,
      AddStaminaGoldButton, AddGoldButton, MoonTipsButton;

  void Start() override;
  void RefreshUI();

  void PlayerIconButton_Click(engine::PointerEventData&);
  void GhostIconButton_Click(engine::PointerEventData&);
  void HomeFurnitureButton_Click(engine::PointerEventData&);
  void AddADTicketButton_Click(engine::PointerEventData&);
  void AddGoldButton_Click(engine::PointerEventData&);
  void AddStaminaGoldButton_Click(engine::PointerEventData&);
  void OnGetMoonTips(engine::PointerEventData&);

  // "mm:ss" to the next stamina point: "00:00" at or above the cap; a left of exactly 60 shows 59.
  static std::string StaminaTimerText(float stamina, int staminaMax, std::int64_t lastAutoStaminaUpdate, std::int64_t now,
                                      float staminaRecover);

 private:
  engine::Task RefreshLoop();
  void Bind(const engine::Ref<engine::GameObject>& button, void (SceneSelectorPlayerInfo::*operation)(engine::PointerEventData&));
};

}  // namespace vh
