// Checks of the readers of the text tables (town list, move lists, trader
// goods with the floating pool, name lists, tile key), the update reply and
// the recovery of Temp.dat.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "check_support.h"
#include "game_reader_checks.h"
#include "model/files/kennel.h"
#include "model/files/kennel_file.h"
#include "model/files/saved_files.h"
#include "model/moves/move_list_file.h"
#include "model/rules/name_picking.h"
#include "model/world_tables/rarity_table.h"
#include "model/world_tables/trader_stock.h"
#include "shell/loading_sequence.h"
#include "shell/update_check.h"
#include "util/dice.h"
#include "util/text_edit.h"

namespace kv::testing {

namespace {

// A lone "|" passes, being both the first and the last character; an empty list does not.
bool BarredBothEnds(std::string_view list) {
  return !list.empty() && list.front() == '|' && list.back() == '|';
}

// A seed for the dice from the bytes, so that a replay draws the same.
std::uint32_t SeedOf(std::span<const std::uint8_t> bytes) {
  // This is the 32-bit FNV-1a hash. The multiplication wraps modulo 2^32, which is well defined
  // for unsigned values, and empty input gives the starting value itself.
  std::uint32_t seed = 2166136261u;
  for (const std::uint8_t b : bytes) seed = (seed ^ b) * 16777619u;
  return seed;
}

// A file that cannot be opened gives no bytes, so a missing file and an empty one read the same;
// the Temp.dat check relies on this.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string CheckTownListReader(std::span<const std::uint8_t> bytes) {
  return Guarded("town list", {Failure::BadFileFormat}, "maps.dat", [&]() -> std::string {
    for (const std::string& town : ListedTowns(AsLines(bytes))) {
      // A town may hold none of the characters that divide a path or follow a drive letter.
      if (town.empty() || town.find_first_of("\\/:") != std::string::npos) {
        return "town list: \"" + town + "\" taken as a town";
      }
    }
    return "";
  });
}

std::string CheckMoveListReader(std::span<const std::uint8_t> bytes) {
  return Guarded("move list", {}, "", [&]() -> std::string {
    const std::vector<std::string> lines = AsLines(bytes);
    const std::vector<std::string> entries = MoveListEntries(lines);
    // A line may yield one entry at most, or none.
    if (entries.size() > lines.size()) return "move list: more entries than lines";
    for (const std::string& entry : entries) {
      if (entry.find(']') != std::string::npos) return "move list: a name holds its \"]\"";
    }
    return "";
  });
}

std::string CheckTraderGoodsReader(std::span<const std::uint8_t> bytes) {
  // The breeder's floating pool on the first line, the goods after it.
  const std::string_view text = AsText(bytes);
  // For "|ROD|\nX" the pool is "|ROD|" and the goods start at byte 6. Without a line end the whole
  // input is the pool and both files are written empty.
  const std::size_t end = std::min(text.find('\n'), text.size());
  const ScratchData& scratch = ScratchData::Get();
  scratch.Write("str/trd/Fuzz.dat", bytes.subspan(std::min(end + 1, bytes.size())));
  // The same bytes go into both files, so that goods the trader stocks can also turn up among the
  // floatable ones.
  scratch.Write("str/floatable.dat", bytes.subspan(std::min(end + 1, bytes.size())));
  return Guarded("trader goods", {}, "", [&]() -> std::string {
    Dice dice(SeedOf(bytes));
    // Each visit starts with a new breeder and the pool from the input, but the dice run on, so
    // the three visits can draw different goods.
    for (int visit = 0; visit < 3; ++visit) {
      ViduzirRecord breeder;
      breeder.FloatingItems = std::string(text.substr(0, end));
      const std::size_t pool_before = breeder.FloatingItems.size();
      StockTrader(scratch.data(), breeder, "Fuzz", dice);
      if (!BarredBothEnds(breeder.TraderStock)) return "trader goods: a stock not closed by bars";
      // Has to come before FloatItem, which may put a good into the pool; up to here stocking may
      // only have taken from it.
      if (breeder.FloatingItems.size() > pool_before) return "trader goods: the pool grew";
      if (!breeder.PendingFloat.empty() &&
          breeder.TraderStock.find(breeder.PendingFloat) == std::string::npos) {
        return "trader goods: the floating good is not in the stock";
      }
      if (!breeder.PendingFloat.empty()) IsFloatable(scratch.data(), breeder.PendingFloat);
      // Called even when no good is pending, since the pool must come out closed by bars in that
      // case too, whatever the input's first line held.
      FloatItem(breeder.FloatingItems, breeder.PendingFloat);
      if (!BarredBothEnds(breeder.FloatingItems)) return "trader goods: a pool not closed by bars";
    }
    return "";
  });
}

std::string CheckNameListReader(std::span<const std::uint8_t> bytes) {
  const ScratchData& scratch = ScratchData::Get();
  scratch.Write("str/nme/Kibbix.dat", bytes);
  return Guarded("name list", {}, "", [&]() -> std::string {
    BreederSlots breeders;
    Dice dice(SeedOf(bytes));
    // Every name picked is borne from then on, as the game's slots do.
    for (int slot = 1; slot <= 6; ++slot) {
      const std::string name = PickUnusedName(scratch.data(), breeders, "Kibbix", dice);
      // No name means no pick, which is a valid answer, for instance to an empty list; there is
      // nothing further to compare.
      if (name.empty()) return "";
      for (int other = 1; other < slot; ++other) {
        // Blanks at the ends and letter case do not make a name different: "Rex " and "REX" count
        // as the same pick.
        if (UpperCase(TrimBlanks(breeders[other].Name)) == UpperCase(TrimBlanks(name))) {
          return "name list: \"" + name + "\" picked twice";
        }
      }
      breeders[slot].Name = name;
    }
    return "";
  });
}

std::string CheckTileKeyReader(std::span<const std::uint8_t> bytes) {
  return Guarded("tile key", {}, "", [&]() -> std::string {
    const std::string list = TileKeyListFromLines(AsLines(bytes));
    // Input without a single usable line must still give bars, because BarredBothEnds refuses an
    // empty list.
    return BarredBothEnds(list) ? "" : "tile key: a list not closed by bars";
  });
}

std::string CheckUpdateReply(std::span<const std::uint8_t> bytes) {
  return Guarded("update reply", {}, "", [&]() -> std::string {
    const std::string_view reply = AsText(bytes);
    const std::string tag = VersionTagOf(reply);
    if (tag.empty()) return "";
    // The tag has to be a piece of the reply as it stands, brackets included, such as
    // "[Version:1]". The test for an empty tag above must stay first, as back() needs a character.
    if (!tag.starts_with("[Version:") || tag.back() != ']' ||
        reply.find(tag) == std::string_view::npos) {
      return "update reply: \"" + tag + "\" taken as the tag";
    }
    return "";
  });
}

std::string CheckTempKennelRecovery(std::span<const std::uint8_t> bytes) {
  // The first byte says what lies beside Temp.dat: no kennel, an empty one,
  // or one that holds an entry; the rest is Temp.dat.
  const ScratchData& scratch = ScratchData::Get();
  // A first byte of 5 gives 2, a kennel with an entry. Empty input counts as no kennel with an
  // empty Temp.dat, and must not skip a byte, since subspan(1) of an empty span is undefined.
  const int beside = bytes.empty() ? 0 : bytes[0] % 3;
  const std::span<const std::uint8_t> temp = bytes.subspan(bytes.empty() ? 0 : 1);
  std::vector<std::uint8_t> kennel;
  if (beside == 2) {
    KennelContents held;
    KennelEntry entry;
    entry.owner = 1;
    entry.kibbix.Name = "HELD";
    entry.kibbix.Breed = 1;
    held.entries.push_back(entry);
    kennel = EncodeKennelFile(held);
  }
  // The scratch folder is shared by all inputs of the process, so a kennel from an earlier one
  // would otherwise lie there in the case that wants none.
  scratch.Remove("sdf/Kennel.dat");
  if (beside != 0) scratch.Write("sdf/Kennel.dat", kennel);
  scratch.Write("sdf/Temp.dat", temp);
  const std::filesystem::path kennel_path = scratch.root() / "sdf" / "Kennel.dat";
  return Guarded("Temp.dat", {Failure::BadFileFormat, Failure::ReadPastEnd}, "Kennel.dat",
                 [&]() -> std::string {
                   RecoverKennelFile(scratch.data());
                   const std::vector<std::uint8_t> after = ReadBytes(kennel_path);
                   // For cases 0 and 1 kennel holds no bytes, so this is true both when no file
                   // appeared and when an empty one stayed.
                   const bool as_before = after == kennel;
                   const bool adopted =
                       std::equal(after.begin(), after.end(), temp.begin(), temp.end());
                   // Only two results will do: the old bytes, or Temp.dat whole. A partly copied
                   // or mixed file matches neither.
                   if (!as_before && !adopted) return "Temp.dat: a kennel neither old nor new";
                   if (beside == 2 && !as_before) return "Temp.dat: a kennel with data replaced";
                   // Once recovered, a second start changes nothing.
                   RecoverKennelFile(scratch.data());
                   if (ReadBytes(kennel_path) != after) return "Temp.dat: recovered twice";
                   // Comes last because the adopted bytes need not be a valid kennel: a refusal
                   // that names Kennel.dat leaves the lambda by exception and would skip any
                   // comparison placed after it.
                   LoadKennel(scratch.data());
                   return "";
                 });
}

}  // namespace kv::testing
