#pragma once
// Joins the toolkit to the frame loop of the current runtime: the input phase samples input and
// runs the current event system, the layout phase runs the canvas pass. Canvases and event
// systems hold the hooks while enabled; a headless run may hold them too.
namespace engine {

class UiFrameHooks {
 public:
  static void Acquire();
  static void Release();
  // The two phases, also callable directly.
  static void RunInputPhase();
  static void RunLayoutPhase();
};

}  // namespace engine
