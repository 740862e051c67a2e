#pragma once
// A registered record (a plain struct used as a nested field value or as a data asset).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/reflect/FieldInfo.h"

namespace engine {

struct RecordType {
  std::string name;
  std::type_index type;
  std::vector<FieldInfo> fields;
  std::function<std::shared_ptr<void>()> create;  // a default-made record

  const FieldInfo* FindField(std::string_view fieldName) const;
};

}  // namespace engine
