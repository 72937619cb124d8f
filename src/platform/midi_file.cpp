/*
 * Parses the bytes of a standard MIDI file into tracks of events at absolute ticks, and writes
 * such tracks back as bytes. ReadMidiFile checks the header and cuts out the chunks, and ReadTrack
 * walks a track chunk with a cursor of its own, so an event cannot run on into the next chunk.
 * Reading sums delta times and fills in running status; WriteMidiFile turns ticks back into deltas
 * and puts the End of Track event back. Malformed data ends in a MidiFormatError, mostly raised by
 * the cursor's bounds check.
 */
#include "platform/midi_file.h"

#include <algorithm>
#include <string>

namespace kv {
namespace {

constexpr std::uint8_t kMetaEndOfTrack = 0x2F;

// Reads forward through bytes it does not own, so the data must outlive it. offset_ never passes
// the size, which keeps remaining() from wrapping below zero.
class MidiCursor {
 public:
  explicit MidiCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return offset_ >= bytes_.size(); }
  std::size_t remaining() const { return bytes_.size() - offset_; }

  std::uint8_t Byte() {
    Need(1);
    return bytes_[offset_++];
  }
  std::uint8_t Peek() {
    Need(1);
    return bytes_[offset_];
  }
  std::uint32_t BigEndian(int width) {
    Need(width);
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | bytes_[offset_++];
    return value;
  }
  // Variable-length quantity: at most four bytes of seven bits each.
  std::uint32_t VarLength() {
    // The high bit says that another byte follows: 0x81 0x48 gives (1 << 7) | 0x48, which is 200.
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t b = Byte();
      value = (value << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return value;
    }
    throw MidiFormatError("variable-length number longer than four bytes at offset " +
                          std::to_string(offset_));
  }
  std::vector<std::uint8_t> Bytes(std::size_t count) {
    Need(count);
    std::vector<std::uint8_t> out(bytes_.begin() + offset_, bytes_.begin() + offset_ + count);
    offset_ += count;
    return out;
  }
  // Unlike Bytes, this shortens a count that is too large instead of throwing, which is how a
  // chunk length beyond the end of the data is tolerated.
  std::span<const std::uint8_t> Take(std::size_t count) {
    count = std::min(count, remaining());
    auto out = bytes_.subspan(offset_, count);
    offset_ += count;
    return out;
  }
  std::size_t offset() const { return offset_; }

 private:
  // Compares with what is left rather than adding count to offset_, a sum that could overflow for
  // a huge count.
  void Need(std::size_t count) const {
    if (count > remaining())
      throw MidiFormatError("data ends inside an event at offset " + std::to_string(offset_));
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

// Program change (0xC0) and channel pressure (0xD0) have one data byte, the other channel messages
// two. The low four bits are the channel and do not matter here.
int ChannelDataLength(std::uint8_t status) {
  const int kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

MidiTrack ReadTrack(std::span<const std::uint8_t> chunk) {
  MidiTrack track;
  MidiCursor in(chunk);
  std::int64_t tick = 0;
  std::uint8_t running_status = 0;
  while (!in.AtEnd()) {
    tick += in.VarLength();
    MidiEvent event;
    event.tick = tick;
    // Only looked at, not taken: under running status this is already the first data byte and must
    // stay for Bytes below.
    std::uint8_t status = in.Peek();
    if (status & 0x80) {
      in.Byte();
    } else if (running_status != 0) {
      status = running_status;  // the data byte belongs to the previous channel message
    } else {
      throw MidiFormatError("data byte without a status at offset " + std::to_string(in.offset()));
    }
    event.status = status;
    if (status < 0xF0) {
      // Only channel messages are remembered; system exclusive and meta events leave the stored
      // status as it was.
      running_status = status;
      event.data = in.Bytes(ChannelDataLength(status));
    } else if (status == 0xF0 || status == 0xF7) {
      event.data = in.Bytes(in.VarLength());
    } else if (status == 0xFF) {
      event.meta_type = in.Byte();
      event.data = in.Bytes(in.VarLength());
      if (event.meta_type == kMetaEndOfTrack) {
        // The end may lie later than the last event, so its tick is kept apart. Bytes after it in
        // the chunk are ignored.
        track.end_tick = tick;
        return track;
      }
    } else {
      throw MidiFormatError("system message " + std::to_string(status) + " inside a track");
    }
    track.events.push_back(std::move(event));
  }
  track.end_tick = track.events.empty() ? tick : track.events.back().tick;
  return track;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int width) {
  for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutVarLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // Five groups of seven bits cover all 32. They are collected lowest first and written highest
  // first, with the high bit on all but the last: 200 becomes 0x81 0x48.
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (n > 1) out.push_back(groups[--n] | 0x80);
  out.push_back(groups[0]);
}

}  // namespace

MidiFile ReadMidiFile(std::span<const std::uint8_t> bytes) {
  MidiCursor in(bytes);
  // 14 is the identifier, the length and the six header bytes together. The size is tested first,
  // so that short data gets this message and not the cursor's.
  if (bytes.size() < 14 || in.BigEndian(4) != 0x4D546864)  // "MThd"
    throw MidiFormatError("not a standard MIDI file (no MThd header)");
  const std::uint32_t header_length = in.BigEndian(4);
  if (header_length < 6) throw MidiFormatError("MIDI header shorter than six bytes");
  MidiFile file;
  file.format = static_cast<int>(in.BigEndian(2));
  in.BigEndian(2);  // track count: the track chunks present are what counts
  file.division = static_cast<std::uint16_t>(in.BigEndian(2));
  // Steps over the extra bytes of a header longer than six, so that the first chunk is found.
  in.Take(header_length - 6);
  if (file.format > 2) throw MidiFormatError("unknown MIDI format " + std::to_string(file.format));
  // Both cases would later make MidiTempoMap divide by zero: no ticks in a quarter note, or none
  // in an SMPTE frame.
  if (file.division == 0 || ((file.division & 0x8000) && (file.division & 0xFF) == 0))
    throw MidiFormatError("MIDI time division of zero");

  // A chunk needs eight bytes for its identifier and length; a shorter remainder is ignored. Take
  // has already moved past the chunk, so one of another kind needs no further handling.
  while (in.remaining() >= 8) {
    const std::uint32_t id = in.BigEndian(4);
    const std::uint32_t length = in.BigEndian(4);
    const auto chunk = in.Take(length);
    if (id == 0x4D54726B) file.tracks.push_back(ReadTrack(chunk));  // "MTrk"
  }
  return file;
}

std::vector<std::uint8_t> WriteMidiFile(const MidiFile& file) {
  std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
  PutBigEndian(out, 6, 4);
  PutBigEndian(out, static_cast<std::uint32_t>(file.format), 2);
  PutBigEndian(out, static_cast<std::uint32_t>(file.tracks.size()), 2);
  PutBigEndian(out, file.division, 2);
  for (const MidiTrack& track : file.tracks) {
    // Built apart because the chunk's length has to be written before its contents.
    std::vector<std::uint8_t> body;
    std::int64_t tick = 0;
    for (const MidiEvent& event : track.events) {
      // Delta times cannot be negative, so an event out of order is written at the time reached so
      // far: ticks 10, 5, 20 give deltas 10, 0, 10.
      PutVarLength(body, static_cast<std::uint32_t>(std::max<std::int64_t>(event.tick - tick, 0)));
      tick = std::max(tick, event.tick);
      body.push_back(event.status);
      if (event.IsMeta()) body.push_back(event.meta_type);
      if (!event.IsChannelMessage())
        PutVarLength(body, static_cast<std::uint32_t>(event.data.size()));
      body.insert(body.end(), event.data.begin(), event.data.end());
    }
    PutVarLength(body,
                 static_cast<std::uint32_t>(std::max<std::int64_t>(track.end_tick - tick, 0)));
    body.insert(body.end(), {0xFF, kMetaEndOfTrack, 0x00});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    PutBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

}  // namespace kv
