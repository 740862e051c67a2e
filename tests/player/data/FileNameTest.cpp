// The save file's name from an account id: plain ids keep their name, nothing names a file
// outside the data folder or another id's file.
#include <gtest/gtest.h>

#include <set>

#include "player/data/PlayerFileName.h"

namespace {

TEST(FileNameTest, PlainIdsKeepTheirNameAndOthersAreEscapedByteByByte) {
  const struct {
    const char* id;
    const char* stem;
  } cases[] = {
      {"u42", "u42"},
      {"Guest_7-a.b", "Guest_7-a.b"},
      {"..", "%2E%2E"},
      {".", "%2E"},
      {"../u42", "..%2Fu42"},
      {"a/b", "a%2Fb"},
      {"a\\b", "a%5Cb"},
      {"50%", "50%25"},
      {"x y", "x%20y"},
      {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},
  };
  for (const auto& c : cases) EXPECT_EQ(vh::PlayerFileStem(c.id), c.stem) << c.id;
  EXPECT_EQ(vh::PlayerFileStem(""), std::nullopt);
  EXPECT_EQ(vh::PlayerFileStem(std::string("a\0b", 3)), "a%00b");
}

TEST(FileNameTest, DifferentIdsNeverShareAFile) {
  std::set<std::string> stems;
  for (const char* id : {"a%2Fb", "a/b", "%2E", ".", "..", "%2E%2E", "A", "a"}) stems.insert(*vh::PlayerFileStem(id));
  EXPECT_EQ(stems.size(), 8u);
}

}  // namespace
