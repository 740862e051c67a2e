#pragma once
// An object template kept in a bundle; instantiate it with engine::Instantiate(asset->get()).
#include <memory>

#include "platform/assets/Asset.h"
#include "platform/reflect/Template.h"

namespace engine {

class TemplateAsset final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Template;

  TemplateAsset(std::string name, std::shared_ptr<const Template> value)
      : Asset(std::move(name), kType), mTemplate(std::move(value)) {}

  const Template& get() const { return *mTemplate; }
  const std::shared_ptr<const Template>& shared() const { return mTemplate; }

 private:
  std::shared_ptr<const Template> mTemplate;
};

}  // namespace engine
