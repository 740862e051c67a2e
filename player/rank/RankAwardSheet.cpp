/*
 * Turns an award id and a place into a package and books it. RankAward asks PackageFor, which
 * walks the rows of the sheet and reads each place cell through Range and Number; the package
 * found goes to the award pipeline. Nothing is cached, so each call reads the sheet afresh.
 */
#include "player/rank/RankAwardSheet.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "core/config/TableManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "player/award/IAwardPipeline.h"
#include "player/sheets/SheetCell.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {

// Accepts a whole number with spaces around it and nothing else: " 4 " gives 4, while "4a" and an
// empty text give none.
std::optional<int> Number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The inclusive range of a "Ranking" cell; none when it is neither "N" nor "A-B".
std::optional<std::pair<int, int>> Range(const std::string& cell) {
  // Splits at each dash: "4-10" becomes "4" and "10", giving {4, 10}. "1-2-3" has three parts and
  // "-5" an empty first one, so both give none. The order is not checked, and "10-4" yields a
  // range that holds no place.
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dash = cell.find('-', start);
    parts.emplace_back(std::string_view(cell).substr(start, dash == std::string::npos ? std::string::npos : dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  if (parts.size() == 1)
    if (std::optional<int> only = Number(parts[0])) return std::pair{*only, *only};
  if (parts.size() == 2) {
    std::optional<int> low = Number(parts[0]);
    std::optional<int> high = Number(parts[1]);
    if (low && high) return std::pair{*low, *high};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RankAwardSheet::PackageFor(int awardId, int ranking) {
  TableManager* tables = TableManager::GetSingleton();
  const engine::JsonData* sheet = tables ? tables->GetSheet("Table", "RankAward") : nullptr;
  const engine::JsonData* rows = sheet ? sheet->Find(std::to_string(awardId)) : nullptr;
  if (!rows || !rows->IsArray()) {
    engine::Debug::LogWarning("RankAward: no rows for award " + std::to_string(awardId));
    return std::nullopt;
  }
  for (std::size_t i = 0; i < rows->Count(); ++i) {
    const engine::JsonData& row = rows->At(i);
    const std::optional<std::pair<int, int>> range = Range(SheetText(row, "Ranking"));
    if (!range) {
      const std::vector<std::string> args{kMalformedCellArg};
      MsgBox::Show(kRankMsgTextId, {}, &args);
      engine::Debug::LogError(kInvalidFormatLog + std::to_string(awardId));
      // One bad cell does not stop the search; later rows can still match.
      continue;
    }
    // The first match wins, so the order of rows decides between overlapping ranges.
    if (range->first <= ranking && ranking <= range->second) return SheetText(row, "PackageId");
  }
  return std::nullopt;
}

void RankAwardSheet::RankAward(int awardId, int ranking) {
  const std::optional<std::string> package = PackageFor(awardId, ranking);
  // A place without an award is an ordinary case and ends without a log entry here.
  if (!package) return;
  IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get();
  if (!pipeline) {
    engine::Debug::LogError("RankAward: no award pipeline to book package " + *package);
    return;
  }
  pipeline->ShowAndAddAwardToPlayerDataByPackageId(*package, ResChangeLocation::RankAward, {}, 1, true);
}

}  // namespace vh
