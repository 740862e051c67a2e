#pragma once
// Finds the graphics under a screen point on the root canvas of its object, topmost first,
// from the canvas's draw list: raycast targets only, inside every clip region above them,
// and not under a canvas group that lets taps through.
#include <vector>

#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Canvas;
class PointerEventData;

class GraphicRaycaster : public UIBehaviour {
 public:
  // Graphics seen from behind are not hit.
  bool ignoreReversedGraphics() const { return mIgnoreReversed; }
  void SetIgnoreReversedGraphics(bool value) { mIgnoreReversed = value; }

  Canvas* canvas() const;
  Camera* eventCamera() const;
  // Appends the hits at the event's position, topmost first.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<GraphicRaycaster*>& all();

 private:
  bool mIgnoreReversed = true;
};

}  // namespace engine
