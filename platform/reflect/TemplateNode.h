#pragma once
// One object of a loaded template: checked values, ready to be built into a live object.
#include <span>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

struct ComponentType;
struct FieldInfo;

using TemplateField = std::pair<const FieldInfo*, const nlohmann::ordered_json*>;

// The lists below are views into the template's own arrays, one of each kind per template, so
// a loaded template is a few blocks rather than a few allocations per object.
struct TemplateComponent {
  const ComponentType* type = nullptr;
  bool enabled = true;
  // Fields that passed the load checks, with their values in the template's document.
  std::span<const TemplateField> fields;
};

struct TemplateNode {
  std::string name;
  std::string path;  // from the template root, for error lines
  bool active = true;
  bool rect = false;  // a UI object with a rect transform
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::one();
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};
  std::span<const TemplateComponent> components;
  std::span<const TemplateNode> children;
};

}  // namespace engine
