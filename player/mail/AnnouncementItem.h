#pragma once
// The makers' announcement at the top of the mailbox: an XML document with one section per
// language, fetched once per process (the fetch outlives the item), its overview shown here.
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowParams.h"

namespace vh {

class AnnouncementItem : public engine::Component {
 public:
  static constexpr const char* kDefaultAddress = "/announcement/";
  static constexpr const char* kLoadFailedLog = "Failed to announcement load: ";

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> ContentText;
  engine::Ref<engine::GameObject> WaitIcon;

  void Initial(Action finished);
  // The parsed document; null until fetched.
  const pugi::xml_document* AnnouncementXmlDoc() const { return Document().get(); }
  // The element at "<language>/<path>" under the root; empty when missing.
  static pugi::xml_node Section(const std::string& path);
  static std::string Address();
  // Takes the fetched document for the process.
  static void Adopt(std::shared_ptr<pugi::xml_document> document);
  // Forgets the fetched document, as a new process would.
  static void Reset();

 private:
  void Build();
  static std::shared_ptr<pugi::xml_document>& Document();

  Action mFinishedFunc;
};

class AnnouncementItemDetail : public engine::Component {
 public:
  engine::Ref<engine::Text> ContentText;
  // A missing element shows an empty text (logged).
  void Initial(const pugi::xml_node& element);
};

}  // namespace vh
