/*
 * Converts breeder and kibbix records to and from a flat run of bytes. No field carries a name,
 * tag or version; its place in the sequence alone says what it is. Each writer therefore has a
 * reader that takes the same fields in the same order and widths, and a change to one must be made
 * in the other, or every later field is read from the wrong bytes. The records nest: a breeder
 * holds whole kibbix, and a kibbix holds its moves and body parts.
 */
#include "model/files/record_encoding.h"

#include <limits>
#include <string>
#include <string_view>

#include "util/game_error.h"

namespace kv {

namespace {

void WriteText(ByteWriter& out, std::string_view text, std::string_view field) {
  // The length in front of a text is 16 bits wide: 65,535 characters still fit, 65,536 throw.
  // Fields written before the throw stay in out, so the caller must not save that buffer.
  constexpr std::size_t kLongest = std::numeric_limits<std::uint16_t>::max();
  if (text.size() > kLongest) {
    throw GameError(Failure::Overflow, "cannot save " + std::string(field) + ": its text holds " +
                                           std::to_string(text.size()) + " characters, at most " +
                                           std::to_string(kLongest) + " fit");
  }
  out.WriteString(text);
}

// Always 4 bytes, damage first. The barding wear and the entries of the body table share this
// form.
void WriteBodyPart(ByteWriter& out, const BodyPart& part) {
  out.WriteInt16(part.Damage);
  out.WriteInt16(part.Capacity);
}

BodyPart ReadBodyPart(RecordReader& in) {
  BodyPart part;
  part.Damage = in.ReadInt16();
  part.Capacity = in.ReadInt16();
  return part;
}

// With both texts empty a slot takes 2 + 2 + 4 + 2 + 2 = 12 bytes, and each character adds one.
// Slots thus differ in size, and one can be found only by reading those before it.
void WriteMoveSlot(ByteWriter& out, const MoveSlot& slot) {
  WriteText(out, slot.Name, "a move name");
  out.WriteInt16(slot.Skill);
  out.WriteInt32(slot.Training);
  out.WriteInt16(slot.Locked);
  WriteText(out, slot.Talents, "the talents of a move");
}

MoveSlot ReadMoveSlot(RecordReader& in) {
  MoveSlot slot;
  // Each read moves the reader on, so the order of these statements is the order in the file.
  slot.Name = in.ReadText();
  slot.Skill = in.ReadInt16();
  slot.Training = in.ReadInt32();
  slot.Locked = in.ReadInt16();
  slot.Talents = in.ReadText();
  return slot;
}

}  // namespace

// Also the form of the two kibbix in a character file, so a change here changes those files as
// well as the careers.
void WriteKibbixRecord(ByteWriter& out, const KibbixRecord& kibbix) {
  WriteText(out, kibbix.Name, "the name of a kibbix");
  out.WriteInt16(kibbix.Breed);
  WriteText(out, kibbix.ColourTags, "the colour tags of a kibbix");
  out.WriteInt32(kibbix.Kills);
  out.WriteInt32(kibbix.KOs);
  out.WriteInt32(kibbix.Training);
  out.WriteInt16(kibbix.Prowess);
  // A 32-bit number between 16-bit ones; writing it at their width would shift all that follows by
  // two bytes.
  out.WriteInt32(kibbix.TrainingNeeded);
  out.WriteInt16(kibbix.Omega);
  out.WriteInt16(kibbix.Strength);
  out.WriteInt16(kibbix.Power);
  out.WriteInt16(kibbix.Psyche);
  out.WriteInt16(kibbix.Agility);
  out.WriteInt16(kibbix.TurnClock);
  out.WriteInt16(kibbix.SpeedModifier);
  out.WriteInt16(kibbix.Endurance);
  out.WriteInt16(kibbix.EnduranceBase);
  out.WriteInt16(kibbix.Stamina);
  out.WriteInt16(kibbix.StaminaBase);
  // No count goes before the moves, flags, counters or body parts. The reader relies on the array
  // sizes of the record, so changing one of those sizes makes files already saved unreadable.
  for (const MoveSlot& slot : kibbix.Moves) WriteMoveSlot(out, slot);
  // All the flags come first and then all the counters, not in pairs; each takes 16 bits.
  for (const Truth flag : kibbix.ConditionFlags) out.WriteInt16(flag);
  for (const std::int16_t counter : kibbix.ConditionCounters) out.WriteInt16(counter);
  out.WriteInt16(kibbix.Barding);
  WriteBodyPart(out, kibbix.BardingWear);
  out.WriteInt16(kibbix.GripTarget);
  out.WriteInt16(kibbix.GripSlot);
  for (const BodyPart& part : kibbix.BodyTable) WriteBodyPart(out, part);
  out.WriteInt16(kibbix.Poison);
  out.WriteInt16(kibbix.Bleeding);
  out.WriteInt16(kibbix.Burning);
  out.WriteInt16(kibbix.FlightCost);
  out.WriteInt16(kibbix.Castrated);
  out.WriteInt16(kibbix.InMatch);
  // Ends the record with no mark after it; whatever is written next follows directly.
  WriteText(out, kibbix.Flags, "the flags of a kibbix");
}

// The reader does not fail on bytes cut short: missing numbers come back as 0 and a text stops at
// the end. A caller that must refuse such a file has to check for itself, as DecodeNpcFile does
// with the bytes remaining.
KibbixRecord ReadKibbixRecord(RecordReader& in) {
  KibbixRecord kibbix;
  kibbix.Name = in.ReadText();
  kibbix.Breed = in.ReadInt16();
  kibbix.ColourTags = in.ReadText();
  kibbix.Kills = in.ReadInt32();
  kibbix.KOs = in.ReadInt32();
  kibbix.Training = in.ReadInt32();
  kibbix.Prowess = in.ReadInt16();
  kibbix.TrainingNeeded = in.ReadInt32();
  kibbix.Omega = in.ReadInt16();
  kibbix.Strength = in.ReadInt16();
  kibbix.Power = in.ReadInt16();
  kibbix.Psyche = in.ReadInt16();
  kibbix.Agility = in.ReadInt16();
  kibbix.TurnClock = in.ReadInt16();
  kibbix.SpeedModifier = in.ReadInt16();
  kibbix.Endurance = in.ReadInt16();
  kibbix.EnduranceBase = in.ReadInt16();
  kibbix.Stamina = in.ReadInt16();
  kibbix.StaminaBase = in.ReadInt16();
  // Reads as many slots as the record has, used or not, to match the writer's loop.
  for (MoveSlot& slot : kibbix.Moves) slot = ReadMoveSlot(in);
  for (Truth& flag : kibbix.ConditionFlags) flag = in.ReadInt16();
  for (std::int16_t& counter : kibbix.ConditionCounters) counter = in.ReadInt16();
  kibbix.Barding = in.ReadInt16();
  kibbix.BardingWear = ReadBodyPart(in);
  kibbix.GripTarget = in.ReadInt16();
  kibbix.GripSlot = in.ReadInt16();
  for (BodyPart& part : kibbix.BodyTable) part = ReadBodyPart(in);
  kibbix.Poison = in.ReadInt16();
  kibbix.Bleeding = in.ReadInt16();
  kibbix.Burning = in.ReadInt16();
  kibbix.FlightCost = in.ReadInt16();
  kibbix.Castrated = in.ReadInt16();
  kibbix.InMatch = in.ReadInt16();
  kibbix.Flags = in.ReadText();
  return kibbix;
}

void WriteViduzirRecord(ByteWriter& out, const ViduzirRecord& breeder) {
  WriteText(out, breeder.Name, "the name of a breeder");
  out.WriteInt16(breeder.Portrait);
  out.WriteInt16(breeder.Tracking);
  out.WriteInt16(breeder.Catching);
  // 16 bits here, while the Training of a kibbix is 32 bits; the shared name does not mean a
  // shared width.
  out.WriteInt16(breeder.Training);
  out.WriteInt16(breeder.Taming);
  out.WriteInt16(breeder.Seafaring);
  out.WriteInt16(breeder.FirstAid);
  out.WriteInt16(breeder.Fishing);
  out.WriteInt16(breeder.Bravado);
  out.WriteInt16(breeder.Renown);
  out.WriteInt16(breeder.Luck);
  out.WriteInt16(breeder.Karma);
  out.WriteInt32(breeder.Victories);
  out.WriteInt32(breeder.Defeats);
  out.WriteInt32(breeder.Coins);
  out.WriteInt32(breeder.Experience);
  // Each kibbix is written in full, even where the breeder has none, because nothing in the file
  // tells the reader to skip one.
  for (const KibbixRecord& kibbix : breeder.Kibbix) WriteKibbixRecord(out, kibbix);
  WriteText(out, breeder.KnownBreeds, "the known breeds");
  out.WriteInt16(breeder.MapLevel);
  WriteText(out, breeder.MapName, "the map name");
  out.WriteInt16(breeder.Zone);
  out.WriteInt16(breeder.TownX);
  out.WriteInt16(breeder.TownY);
  out.WriteInt16(breeder.WorldX);
  out.WriteInt16(breeder.WorldY);
  out.WriteInt16(breeder.HasShip);
  out.WriteInt16(breeder.OnShip);
  out.WriteInt16(breeder.ShipX);
  out.WriteInt16(breeder.ShipY);
  // The two step offsets are the only floating-point fields. They are as wide as a 32-bit integer,
  // so reading them as one would shift nothing and still give wrong values.
  out.WriteFloat32(breeder.StepOffsetX);
  out.WriteFloat32(breeder.StepOffsetY);
  out.WriteInt16(breeder.HasHorse);
  out.WriteInt16(breeder.Facing);
  out.WriteInt16(breeder.InMatch);
  out.WriteInt16(breeder.ComputerControlled);
  // Seven texts in a row. Swapping two of them in only one of the two functions would raise no
  // error, yet the chest could load as the inventory, so their order needs special care.
  WriteText(out, breeder.Flags, "the flags of a breeder");
  WriteText(out, breeder.InventoryList, "the inventory");
  WriteText(out, breeder.FloatingItems, "the floating items");
  WriteText(out, breeder.TraderStock, "the trader stock");
  WriteText(out, breeder.PendingFloat, "the pending float");
  WriteText(out, breeder.ChestList, "the chest");
  WriteText(out, breeder.TaskNotes, "the task notes");
  out.WriteInt32(breeder.PlayTime);
  out.WriteInt32(breeder.StepCounter);
  out.WriteInt32(breeder.GameTime);
}

// Starts from a fresh record and fills it in file order. As with a kibbix, bytes that end early
// give zeros and empty texts for the rest, not an error.
ViduzirRecord ReadViduzirRecord(RecordReader& in) {
  ViduzirRecord breeder;
  breeder.Name = in.ReadText();
  breeder.Portrait = in.ReadInt16();
  breeder.Tracking = in.ReadInt16();
  breeder.Catching = in.ReadInt16();
  breeder.Training = in.ReadInt16();
  breeder.Taming = in.ReadInt16();
  breeder.Seafaring = in.ReadInt16();
  breeder.FirstAid = in.ReadInt16();
  breeder.Fishing = in.ReadInt16();
  breeder.Bravado = in.ReadInt16();
  breeder.Renown = in.ReadInt16();
  breeder.Luck = in.ReadInt16();
  breeder.Karma = in.ReadInt16();
  breeder.Victories = in.ReadInt32();
  breeder.Defeats = in.ReadInt32();
  breeder.Coins = in.ReadInt32();
  breeder.Experience = in.ReadInt32();
  // The kibbix vary in length with their texts, so KnownBreeds can be reached only by reading all
  // of them first.
  for (KibbixRecord& kibbix : breeder.Kibbix) kibbix = ReadKibbixRecord(in);
  breeder.KnownBreeds = in.ReadText();
  breeder.MapLevel = in.ReadInt16();
  breeder.MapName = in.ReadText();
  breeder.Zone = in.ReadInt16();
  breeder.TownX = in.ReadInt16();
  breeder.TownY = in.ReadInt16();
  breeder.WorldX = in.ReadInt16();
  breeder.WorldY = in.ReadInt16();
  breeder.HasShip = in.ReadInt16();
  breeder.OnShip = in.ReadInt16();
  breeder.ShipX = in.ReadInt16();
  breeder.ShipY = in.ReadInt16();
  breeder.StepOffsetX = in.ReadFloat32();
  breeder.StepOffsetY = in.ReadFloat32();
  breeder.HasHorse = in.ReadInt16();
  breeder.Facing = in.ReadInt16();
  breeder.InMatch = in.ReadInt16();
  breeder.ComputerControlled = in.ReadInt16();
  breeder.Flags = in.ReadText();
  breeder.InventoryList = in.ReadText();
  breeder.FloatingItems = in.ReadText();
  breeder.TraderStock = in.ReadText();
  breeder.PendingFloat = in.ReadText();
  breeder.ChestList = in.ReadText();
  breeder.TaskNotes = in.ReadText();
  // The last three numbers are 32 bits each, 12 bytes that close the record.
  breeder.PlayTime = in.ReadInt32();
  breeder.StepCounter = in.ReadInt32();
  breeder.GameTime = in.ReadInt32();
  return breeder;
}

}  // namespace kv
