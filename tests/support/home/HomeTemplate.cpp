/*
 * Builds the JSON of small home scenes from nested calls: Place, Picture, HomePicture and Node
 * make objects, Block takes them as children, and Scene puts the blocks under a root with a
 * HomeScene component. The functions keep no state and check nothing, so names and component types
 * must fit together by the caller's care. Positions and sizes are fixed apart from a place's x.
 */
#include "tests/support/home/HomeTemplate.h"

namespace vhtest::home {
namespace {

Json Rect(float x, float y, float w, float h) { return {{"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}}; }

}  // namespace

Json Scene(std::vector<Json> blocks) {
  Json full = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
  Json background = {{"name", "Background"}, {"rect", full},
                     {"components", {{{"type", "Image"}, {"fields", {{"Color", {0.2, 0.2, 0.2, 1}}, {"RaycastTarget", true}}}},
                                     {{"type", "DynamicEventGameObject"}}}}};
  Json bubbles = {{"name", "Bubbles"}, {"rect", full}};
  Json blockNode = {{"name", "Blocks"}, {"rect", full}, {"children", blocks}};
  return {{"name", "Home"},
          {"rect", full},
          {"components",
           {{{"type", "HomeScene"},
             {"fields", {{"BlockNode", "Blocks"}, {"BubbleNode", "Bubbles"}, {"BackgroundClickArea", "Background"}}}}}},
          {"children", {background, bubbles, blockNode}}};
}

Json Block(const std::string& name, Json fields, std::vector<Json> children, const std::string& type) {
  Json block = {{"name", name}, {"rect", Rect(0, 0, 1000, 600)}, {"components", {{{"type", type}, {"fields", fields}}}}};
  // Written even when there are no children, as an empty array; Node leaves the key out instead.
  block["children"] = children;
  return block;
}

Json Place(const std::string& name, std::vector<std::uint32_t> items, int gold, float x, const std::string& type) {
  Json components = {{{"type", "Image"}, {"fields", {{"Color", {1, 1, 1, 1}}, {"RaycastTarget", true}}}}};
  // The component type is a parameter so that a test can put another one in place of HomeMark with
  // the same fields.
  components.push_back({{"type", type}, {"fields", {{"TemplateItems", items}, {"UnlockGold", gold}, {"DamageImage", "Broken"}}}});
  // Places are 120 wide and share one height, so neighbours in a block need x values at least 120
  // apart, such as 0 and 120, to stay clear of each other.
  return {{"name", name}, {"rect", Rect(x, 0, 120, 120)}, {"components", components}};
}

Json Picture(const std::string& name, std::vector<float> color) {
  // Sits 50 below the spot HomePicture uses and is 50 high, so one of each fits in a block without
  // overlap. Both turn RaycastTarget off, unlike a place.
  return {{"name", name}, {"rect", Rect(0, 200, 50, 50)},
          {"components", {{{"type", "Image"}, {"fields", {{"Color", color}, {"RaycastTarget", false}}}}}}};
}

Json HomePicture(const std::string& name, std::vector<float> color, std::vector<float> deactive) {
  return {{"name", name}, {"rect", Rect(0, 250, 50, 50)},
          {"components",
           {{{"type", "HomeImage"}, {"fields", {{"Color", color}, {"RaycastTarget", false}, {"DeactiveColor", deactive}}}}}}};
}

Json Node(const std::string& name, Json components, std::vector<Json> children) {
  Json node = {{"name", name}, {"rect", Rect(0, 0, 100, 100)}, {"components", components}};
  if (!children.empty()) node["children"] = children;
  return node;
}

}  // namespace vhtest::home
