#pragma once
// The texts that replay tests read through two readers and compare: every fuzz corpus file, as
// it is and without its first byte (several targets take a leading control byte), and every JSON
// file below the content, app and test data folders. Empty when VH_TEST_DATA is not set.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vhtest {

struct ReplayInput {
  std::string name;
  std::string text;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<ReplayInput> ReplayInputs() {
  namespace fs = std::filesystem;
  const char* data = std::getenv("VH_TEST_DATA");
  if (!data) return {};
  const fs::path tests = fs::path(data).parent_path();
  const fs::path root = tests.parent_path();
  std::vector<ReplayInput> inputs;
  for (const auto& entry : fs::recursive_directory_iterator(tests / "fuzz" / "corpus")) {
    if (!entry.is_regular_file()) continue;
    std::string text = ReadWholeFile(entry.path());
    if (!text.empty()) inputs.push_back({entry.path().string() + " (after its first byte)", text.substr(1)});
    inputs.push_back({entry.path().string(), std::move(text)});
  }
  for (const fs::path& folder : {root / "content", root / "app", tests / "data"}) {
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().extension() == ".json")
        inputs.push_back({entry.path().string(), ReadWholeFile(entry.path())});
  }
  return inputs;
}

}  // namespace vhtest
