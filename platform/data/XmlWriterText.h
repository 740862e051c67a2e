#pragma once
// Collects pugixml's output into a text.
#include <pugixml.hpp>
#include <string>

namespace engine {

class XmlWriterText final : public pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override { mText.append(static_cast<const char*>(data), size); }
  const std::string& Text() const { return mText; }

 private:
  std::string mText;
};

}  // namespace engine
