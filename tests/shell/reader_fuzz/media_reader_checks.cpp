// Checks of the readers of pictures, sounds, music, the input script, data
// paths and the sprite sheets' key rows.
#include <algorithm>
#include <filesystem>
#include <limits>

#include "check_support.h"
#include "game_reader_checks.h"
#include "platform/audio_wav_info.h"
#include "platform/input_script.h"
#include "platform/midi_file.h"
#include "platform/midi_timing.h"
#include "platform/picture_file.h"
#include "platform/picture_header.h"
#include "ui/kibbix_sprite.h"

namespace kv::testing {

std::string CheckPictureReader(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kName = "fuzzed-picture.dat";
  return Guarded("picture", {Failure::BadPicture}, kName, [&]() -> std::string {
    const Surface picture = DecodePicture(bytes, std::string(kName));
    // Held in 64 bits so that the product of the sides cannot overflow. The conditions below are
    // tested in order, so w * h is only formed once both sides are within kMaxPictureSide.
    const std::int64_t w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
        w * h > kMaxPicturePixels) {
      return "picture: decoded at " + std::to_string(w) + " x " + std::to_string(h);
    }
    if (picture.Pixels().size() != static_cast<std::size_t>(w * h)) {
      return "picture: the pixels do not fill the picture";
    }
    for (const std::uint32_t pixel : picture.Pixels()) {
      // A colour fills the low 24 bits, so a value above 0xFFFFFF has something in its top byte:
      // 0xFF102030 fails, 0x102030 passes.
      if (pixel > 0xFFFFFF) return "picture: a pixel kept its alpha";
    }
    return "";
  });
}

// Does without Guarded, since the refusal here is a WavFormatError and the reader is given no file
// name that its message could repeat.
std::string CheckWavReader(std::span<const std::uint8_t> bytes) {
  try {
    const WavInfo info = ReadWavInfo(bytes);
    if (info.data_bytes > bytes.size()) return "wav: more sample data than bytes";
    if (info.DurationMs() < 0) return "wav: a duration below 0";
    return "";
  } catch (const WavFormatError&) {
    return "";
  } catch (const std::exception& error) {
    return std::string("wav: threw ") + error.what();
  }
}

std::string CheckMidiReader(std::span<const std::uint8_t> bytes) {
  try {
    const MidiFile file = ReadMidiFile(bytes);
    // What is written from what was read reads back the same.
    const std::vector<std::uint8_t> written = WriteMidiFile(file);
    // Compares the first writing with the second, not with the input: the input may encode the
    // same music in another way than WriteMidiFile does, but from then on the bytes have to stay
    // the same.
    if (WriteMidiFile(ReadMidiFile(written)) != written) {
      return "midi: a file written from what was read does not read back the same";
    }
    const double seconds = MidiLengthSeconds(file);
    // Written as a negated >= because each ordered comparison with NaN is false; seconds < 0 would
    // let NaN through.
    if (!(seconds >= 0)) return "midi: a length below 0 or not a number";
    // The result is dropped: cutting the file at its middle only has to finish without an
    // unexpected exception. A file of length 0 is cut at 0.
    MidiFromStartPoint(file, seconds / 2);
    return "";
  } catch (const MidiFormatError&) {
    return "";
  } catch (const std::exception& error) {
    return std::string("midi: threw ") + error.what();
  }
}

std::string CheckInputScriptReader(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kName = "fuzzed-script.txt";
  return Guarded("input script",
                 {Failure::BadFileFormat, Failure::InvalidCall, Failure::OutOfRange}, kName,
                 [&]() -> std::string {
                   InputScript script;
                   script.Parse(std::string(AsText(bytes)), std::string(kName));
                   int delivered = 0;
                   // Both arguments are the largest 64-bit value, so signed arithmetic that goes
                   // past them shows up under the sanitizers.
                   script.Deliver(std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::max(),
                                  [&](const InputEvent&) { ++delivered; });
                   return "";
                 });
}

std::string CheckDataPathResolver(std::span<const std::uint8_t> bytes) {
  const ScratchData& scratch = ScratchData::Get();
  const std::string_view game_path = AsText(bytes);
  // Whatever the path says, what comes back lies inside the data folder.
  const auto inside = [&](const std::filesystem::path& resolved) {
    // Works on the text of the paths, so the resolved file need not exist. lexically_relative
    // gives an empty path when the two cannot be related, and one beginning with ".." when the
    // resolved path climbs out of the base.
    const std::filesystem::path relative =
        resolved.lexically_normal().lexically_relative(scratch.root().parent_path());
    return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
  };
  // Each call has a Guarded of its own, so that a path Resolve refuses is still tried with
  // ResolveForWrite and Exists. The empty name is found in every message, so the wording of a
  // refusal is not checked here.
  for (int call = 0; call < 3; ++call) {
    const std::string broken = Guarded(
        "data path", {Failure::BadFileName, Failure::FileNotFound}, "", [&]() -> std::string {
          if (call == 0 && !inside(scratch.data().Resolve(game_path))) {
            return "data path: resolved outside the data folder";
          }
          if (call == 1 && !inside(scratch.data().ResolveForWrite(game_path))) {
            return "data path: resolved for writing outside the data folder";
          }
          // Either answer is fine; only an exception outside the allowed failures breaks the
          // property.
          if (call == 2) scratch.data().Exists(game_path);
          return "";
        });
    if (!broken.empty()) return broken;
  }
  return "";
}

std::string CheckSpriteKeyRows(std::span<const std::uint8_t> bytes) {
  // The colour tags up to the first line end, then the key and palette rows
  // of a two-column, two-pose sheet, three bytes a pixel.
  const std::string_view text = AsText(bytes);
  // Without a line end find gives npos, which min turns into the text's size. The rows then start
  // at end + 1, capped again: "ab\nxyz" has its rows from byte 3, while 5 bytes without a line end
  // give end 5 and no rows.
  const std::size_t end = std::min(text.find('\n'), text.size());
  const std::string_view tags = text.substr(0, end);
  const std::span<const std::uint8_t> rows = bytes.subspan(std::min(end + 1, bytes.size()));
  // Filled with the first key colour, as a picture mostly is; a colour no
  // key matches costs a search of the whole key row at every pixel.
  const Colour fill = rows.size() >= 3 ? Rgb(rows[0], rows[1], rows[2]) : Rgb(10, 20, 30);
  Surface sheet(2 * kSheetColumnWidth, 2 * kSheetPoseHeight, fill);
  std::size_t at = 0;
  for (const int y : {kSheetKeyRow, kSheetPaletteRow, kSheetPoseHeight + kSheetKeyRow,
                      kSheetPoseHeight + kSheetPaletteRow}) {
    // The offset runs on from row to row, three bytes a pixel. When fewer than three bytes are
    // left the rest is dropped, and the pixels not reached keep the fill colour.
    for (int x = 0; x < sheet.width() && at + 3 <= rows.size(); ++x, at += 3) {
      sheet.SetPixel(x, y, Rgb(rows[at], rows[at + 1], rows[at + 2]));
    }
  }
  // Picture pixels in some of the key colours, to be recoloured.
  for (int x = 0; x < sheet.width(); ++x) sheet.SetPixel(x, 5, sheet.Pixel(x, kSheetKeyRow));
  try {
    // Columns count from 1. Both are recoloured on the same sheet, so the second call works on
    // what the first one left.
    for (int column = 1; column <= 2; ++column) RecolourSheetColumn(sheet, column, tags);
    if (sheet.width() != 2 * kSheetColumnWidth || sheet.height() != 2 * kSheetPoseHeight) {
      return "sprite sheet: recolouring changed the sheet's size";
    }
    return "";
  } catch (const std::exception& error) {
    return std::string("sprite sheet: threw ") + error.what();
  }
}

}  // namespace kv::testing
