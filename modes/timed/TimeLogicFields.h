#pragma once
// The template fields every logic on a countdown with an urgent advert reads, then its own.
#include <vector>

#include "platform/reflect/Field.h"

namespace vh {

template <class L>
std::vector<engine::FieldOf<L>> TimeLogicFields(std::vector<engine::FieldOf<L>> own = {}) {
  using engine::Field;
  std::vector<engine::FieldOf<L>> fields{Field("isConsiderOrder", &L::isConsiderOrder), Field("ShowTime", &L::ShowTime),
                                         Field("StartTime", &L::StartTime), Field("UrgentTime", &L::UrgentTime),
                                         Field("MissionCompleteDelayTime", &L::MissionCompleteDelayTime)};
  fields.insert(fields.end(), own.begin(), own.end());
  return fields;
}

}  // namespace vh
