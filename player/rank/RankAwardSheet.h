#pragma once
// The weekly awards of sheet Table/RankAward: per award id a list of rows {"Ranking",
// "PackageId"}, "Ranking" one place ("3") or an inclusive range ("4-10").
#include <optional>
#include <string>

namespace vh {

class RankAwardSheet {
 public:
  static constexpr const char* kInvalidFormatLog = "Invalid format of RankAward.";
  static constexpr int kRankMsgTextId = 1221;
  static constexpr const char* kMalformedCellArg = "201";

  // The package of the first row that holds ranking, none when no row does. A malformed
  // "Ranking" cell shows message 1221 with "201", is logged and skipped.
  static std::optional<std::string> PackageFor(int awardId, int ranking);
  // Books that package through the award pipeline, place RankAward, once.
  static void RankAward(int awardId, int ranking);
};

}  // namespace vh
