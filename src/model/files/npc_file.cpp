#include "model/files/npc_file.h"

#include "model/files/record_encoding.h"
#include "model/files/record_reader.h"
#include "util/atomic_file.h"
#include "util/byte_stream.h"
#include "util/game_error.h"
#include "util/number_text.h"

namespace kv {

namespace {

GameError CutShort(std::string_view file_name, std::string_view where, std::size_t size) {
  return GameError(Failure::ReadPastEnd, "character file \"" + std::string(file_name) +
                                             "\" is cut short: it ends in " + std::string(where) +
                                             " after " + std::to_string(size) + " bytes");
}

}  // namespace

std::string NpcFilePath(int id) {
  return "gmdat\\npc\\" + NumberText(id) + ".dat";
}

NpcRecord DecodeNpcFile(std::span<const std::uint8_t> bytes, std::string_view file_name) {
  RecordReader in(bytes);
  NpcRecord npc;
  // The record reader never fails: it reads what is missing as zeros and
  // stops a text at the end. Any read that ran short leaves it at the end,
  // so the file is whole exactly when the two sprite bytes remain after the
  // kibbix.
  if (in.remaining() < 2) throw CutShort(file_name, "the name", bytes.size());
  const std::size_t name_length = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
  if (in.remaining() - 2 < name_length) throw CutShort(file_name, "the name", bytes.size());
  npc.Name = in.ReadText();
  npc.Kibbix[1] = ReadKibbixRecord(in);
  npc.Kibbix[2] = ReadKibbixRecord(in);
  if (in.remaining() < 2) throw CutShort(file_name, "the kibbix or the sprite", bytes.size());
  npc.Sprite = in.ReadInt16();
  return npc;
}

std::vector<std::uint8_t> EncodeNpcFile(const NpcRecord& npc) {
  ByteWriter out;
  out.WriteString(npc.Name);
  WriteKibbixRecord(out, npc.Kibbix[1]);
  WriteKibbixRecord(out, npc.Kibbix[2]);
  out.WriteInt16(npc.Sprite);
  return out.Take();
}

NpcRecord ReadNpcFile(const DataFolder& data, int id) {
  const std::string path = NpcFilePath(id);
  return DecodeNpcFile(ReadWholeFile(data.Resolve(path)), path);
}

}  // namespace kv
