#include "tests/core/resources/ResourceFixture.h"

#include <unistd.h>

#include <atomic>

#include "core/storage/MD5Utility.h"
#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/object/GameObject.h"

namespace vhtest {

namespace fs = std::filesystem;

ResourceFixture::ResourceFixture() {
  static std::atomic<int> counter{0};
  mRoot = fs::temp_directory_path() /
          ("vh_resources_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::create_directories(streaming());
  fs::create_directories(packages());
  engine::Application::SetStreamingAssetsPath(streaming().string());
  engine::Application::SetPersistentDataPath((mRoot / "persistent").string());
  manager = engine::GameObject::Create("Global")->AddComponent<vh::ResourceManager>();
  manager->Initial();
}

ResourceFixture::~ResourceFixture() {
  std::error_code error;
  fs::remove_all(mRoot, error);
}

void ResourceFixture::WriteBundle(const fs::path& path, const std::vector<BundleItem>& items) {
  engine::BundleWriter writer;
  for (const BundleItem& item : items) ASSERT_TRUE(writer.Add(item.name, item.type, item.data));
  ASSERT_TRUE(writer.Write(path.string()));
}

void ResourceFixture::WriteDownloaded(const std::string& group, const std::vector<BundleItem>& items,
                                      bool validMarker) {
  const fs::path path = packages() / group;
  WriteBundle(path, items);
  const std::string digest = validMarker ? vh::MD5Utility::GetFastMD5HashFromFile(path, 200).value() : "0123";
  ASSERT_TRUE(engine::files::WriteAtomic(path.string() + ".info", "{\"md5\": \"" + digest + "\"}"));
}

}  // namespace vhtest
