#pragma once
// The asset-name pattern of one picture prefix: the prefix as written (no character of it is
// special), one or more digits (the set number), any underscores, then at most one lower-case
// body-part name. Matches anywhere in a name (bigcat2 is set 2 of cat); a name is a picture of
// the prefix only when it holds exactly one match.
#include <optional>
#include <string>
#include <string_view>

namespace vh {

class PicturePattern {
 public:
  struct Match {
    std::string_view number;
    std::string_view part;  // empty when the name names no part
  };

  explicit PicturePattern(std::string prefix) : mPrefix(std::move(prefix)) {}

  // The single match in name (without its extension); none for no match or several.
  std::optional<Match> Single(std::string_view name) const;

 private:
  // The match starting at or after from; none when there is none.
  std::optional<Match> Find(std::string_view name, std::size_t& from) const;

  std::string mPrefix;
};

}  // namespace vh
