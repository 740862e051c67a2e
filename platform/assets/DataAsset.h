#pragma once
// A record of a registered record type, read from {"type": "<record type>", "fields": {...}}.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/assets/Asset.h"

namespace engine {

class DataAsset final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Data;

  DataAsset(std::string name, std::string recordType, std::type_index type, std::shared_ptr<void> record)
      : Asset(std::move(name), kType), mRecordType(std::move(recordType)), mType(type), mRecord(std::move(record)) {}

  const std::string& recordType() const { return mRecordType; }
  // The record, or null when it is of another type.
  template <class R>
  const R* Get() const {
    return mType == std::type_index(typeid(R)) ? static_cast<const R*>(mRecord.get()) : nullptr;
  }

 private:
  std::string mRecordType;
  std::type_index mType;
  std::shared_ptr<void> mRecord;
};

}  // namespace engine
