#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kv::testing {

// The properties the readers of the game's data and of what comes from
// outside (pictures, sounds, music, text tables, the data notations, the
// input script, the update reply, data paths, Temp.dat) keep on any input:
// they never read outside the bytes or overflow (the sanitizers watch
// that), never hang, and either give what they document or refuse with the
// error they document, naming the file. Each check answers "" when the
// properties hold, else what broke.
using GameReaderCheck = std::string (*)(std::span<const std::uint8_t> bytes);

// Pictures, sounds, music, the input script, data paths, sprite sheets.
std::string CheckPictureReader(std::span<const std::uint8_t> bytes);
std::string CheckWavReader(std::span<const std::uint8_t> bytes);
std::string CheckMidiReader(std::span<const std::uint8_t> bytes);
std::string CheckInputScriptReader(std::span<const std::uint8_t> bytes);
std::string CheckDataPathResolver(std::span<const std::uint8_t> bytes);
std::string CheckSpriteKeyRows(std::span<const std::uint8_t> bytes);

// The text tables and Temp.dat.
std::string CheckTownListReader(std::span<const std::uint8_t> bytes);
std::string CheckMoveListReader(std::span<const std::uint8_t> bytes);
std::string CheckTraderGoodsReader(std::span<const std::uint8_t> bytes);
std::string CheckNameListReader(std::span<const std::uint8_t> bytes);
std::string CheckTileKeyReader(std::span<const std::uint8_t> bytes);
std::string CheckUpdateReply(std::span<const std::uint8_t> bytes);
std::string CheckTempKennelRecovery(std::span<const std::uint8_t> bytes);

// The data notations, and texts laid out with their markup.
std::string CheckBreedDataReader(std::span<const std::uint8_t> bytes);
std::string CheckMoveDataReader(std::span<const std::uint8_t> bytes);
std::string CheckTextLayout(std::span<const std::uint8_t> bytes);
std::string CheckCreditsReader(std::span<const std::uint8_t> bytes);
std::string CheckTrackListReader(std::span<const std::uint8_t> bytes);
std::string CheckStoryReader(std::span<const std::uint8_t> bytes);

struct NamedGameReaderCheck {
  std::string_view name;  // also the corpus folder of the reader's seed files
  GameReaderCheck check;
};
inline constexpr NamedGameReaderCheck kGameReaderChecks[] = {
    {"picture", CheckPictureReader},
    {"wav", CheckWavReader},
    {"midi", CheckMidiReader},
    {"input_script", CheckInputScriptReader},
    {"data_path", CheckDataPathResolver},
    {"sprite_key_rows", CheckSpriteKeyRows},
    {"town_list", CheckTownListReader},
    {"move_list", CheckMoveListReader},
    {"trader_goods", CheckTraderGoodsReader},
    {"name_list", CheckNameListReader},
    {"tile_key", CheckTileKeyReader},
    {"update_reply", CheckUpdateReply},
    {"temp_kennel", CheckTempKennelRecovery},
    {"breed_data", CheckBreedDataReader},
    {"move_data", CheckMoveDataReader},
    {"text_layout", CheckTextLayout},
    {"credits", CheckCreditsReader},
    {"track_list", CheckTrackListReader},
    {"story", CheckStoryReader},
};

}  // namespace kv::testing
