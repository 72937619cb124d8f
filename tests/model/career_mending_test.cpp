#include "model/rules/career_mending.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/files/careers.h"
#include "model/files/careers_file.h"
#include "model/files/loaded_career_mending.h"
#include "model/files/record_encoding.h"
#include "model/rules/task_note_entries.h"
#include "saved_folder.h"

namespace kv {
namespace {

using testing::SavedFolder;
using testing::TestKibbix;

constexpr int kSlot = 2;

// A career the game could have written: every value sound, the chest's
// items listed.
ViduzirRecord SoundCareer() {
  ViduzirRecord breeder;
  breeder.Name = "Ada";
  breeder.MapName = "WORLD";
  KibbixRecord& pip = breeder.Kibbix[1] = TestKibbix("Pip", 4);
  pip.Prowess = 195;
  pip.Strength = pip.Power = pip.Psyche = kMostStat;
  pip.Agility = kMostAgility;
  pip.EnduranceBase = kMostEnduranceBase;
  pip.Endurance = kMostEndurance;  // a pill's tenth above the base
  pip.StaminaBase = kMostStaminaBase;
  pip.Stamina = kMostStamina;
  // A career read from file holds no match, and so no hold.
  pip.GripTarget = 0;
  pip.GripSlot = 0;
  breeder.Kibbix[2] = TestKibbix("Moss", 261);
  breeder.ChestList = "|ROPE|FISH|ROPE|";
  breeder.InventoryList = "|NET_REGULAR|ROPE|NET_REGULAR|";
  breeder.TraderStock = "|FISH|ROPE|";
  breeder.FloatingItems = "|ROPE|";
  breeder.PendingFloat = "FISH";
  return breeder;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The careers file holding the career in kSlot, with the item texts the
// chest reads.
void Install(const SavedFolder& folder, const ViduzirRecord& career, bool item_texts = true) {
  ByteWriter out;
  for (int slot = 1; slot <= kCareerSlotCount; ++slot)
    WriteViduzirRecord(out, slot == kSlot ? career : FreeCareer());
  folder.Write("Career.dat", out.Take());
  if (!item_texts) return;
  WriteText(folder.Gmdat() / "str" / "Inventory.dat",
            "[ROPE] A coil of rope.\r\n[Fish] A fish.\r\n[NET_REGULAR] A net.\r\n");
  WriteText(folder.Gmdat() / "str" / "Multi.dat",
            "[ROPE] coils of rope\r\n[FISH] fish\r\n[NET_REGULAR] nets\r\n");
}

// A spoil or a mend that only sets the carried list; the list is built once,
// outside the record, which GCC 12 at -O3 otherwise misreads as an
// overflowing copy when a long literal is assigned inside a unity batch.
std::function<void(ViduzirRecord&)> Carrying(std::string list) {
  return [list = std::move(list)](ViduzirRecord& b) { b.InventoryList = list; };
}

TEST(MendLoadedCareers, EachDamagedValueComesBackSoundAndIsToldOnce) {
  struct Case {
    const char* damage;
    std::function<void(ViduzirRecord&)> spoil;
    std::function<void(ViduzirRecord&)> mend;  // the spoiled field as mended
    std::string told;
  };
  const std::vector<Case> cases = {
      {"a hold beyond the last fighter", [](ViduzirRecord& b) { b.Kibbix[1].GripTarget = 17; },
       [](ViduzirRecord& b) { b.Kibbix[1].GripTarget = 0, b.Kibbix[1].GripSlot = 0; },
       "Pip's hold on fighter 17 is let go"},
      {"a hold on a negative fighter", [](ViduzirRecord& b) { b.Kibbix[2].GripTarget = -32768; },
       [](ViduzirRecord& b) { b.Kibbix[2].GripTarget = 0; }, "Moss's hold on fighter -32768"},
      {"Strength too large for stat power", [](ViduzirRecord& b) { b.Kibbix[1].Strength = 32767; },
       [](ViduzirRecord& b) { b.Kibbix[1].Strength = kMostStat; },
       "Pip's Strength 32767 is now 5000"},
      {"Prowess far past Omega", [](ViduzirRecord& b) { b.Kibbix[1].Prowess = 32767; },
       [](ViduzirRecord& b) { b.Kibbix[1].Prowess = kMostProwess; },
       "Pip's Prowess 32767 is now 250"},
      {"Endurance past a pill's tenth above the base",
       [](ViduzirRecord& b) { b.Kibbix[1].Endurance = kMostEndurance + 1; },
       [](ViduzirRecord& b) { b.Kibbix[1].Endurance = kMostEndurance; },
       "Pip's Endurance 11001 is now 11000"},
      {"negative Stamina", [](ViduzirRecord& b) { b.Kibbix[2].StaminaBase = -4; },
       [](ViduzirRecord& b) { b.Kibbix[2].StaminaBase = 0; }, "Moss's base Stamina -4 is now 0"},
      {"a breed past the catalogue", [](ViduzirRecord& b) { b.Kibbix[1].Breed = 32767; },
       [](ViduzirRecord& b) { b.Kibbix[1].Breed = 261; }, "Pip's breed 32767 is now 261"},
      {"a negative breed", [](ViduzirRecord& b) { b.Kibbix[2].Breed = -3; },
       [](ViduzirRecord& b) { b.Kibbix[2].Breed = 0; }, "Moss's breed -3 is now 0"},
      {"a chest item the item texts do not list",
       [](ViduzirRecord& b) { b.ChestList = "|ROPE|GLOWING ORB|FISH|"; },
       [](ViduzirRecord& b) { b.ChestList = "|ROPE|FISH|"; },
       "the unknown item GLOWING ORB is gone from your chest"},
      {"a carried item the item texts do not list",
       Carrying("|NET_REGULAR|NO_SUCH_ITEM|NO_SUCH_ITEM|"), Carrying("|NET_REGULAR|"),
       "2 units of the unknown item NO_SUCH_ITEM are gone from your inventory"},
      {"a carried item held in lower case", Carrying("|net_regular|ROPE|"),
       Carrying("|NET_REGULAR|ROPE|"), "the item net_regular in your inventory is now NET_REGULAR"},
      {"empty units around a carried item", Carrying("|||NET_REGULAR||"), Carrying("|NET_REGULAR|"),
       "3 empty items are gone from your inventory"},
      {"a carried item's name of 5,000 characters",
       Carrying("|ROPE|" + std::string(5000, 'N') + "|"), Carrying("|ROPE|"),
       "the unknown item " + std::string(40, 'N') + "... is gone from your inventory"},
      {"control bytes and markup in a carried item's name", Carrying("|ROPE\a{FONT:9}\r\n|ROPE|"),
       Carrying("|ROPE|"),
       "the unknown item ROPE\\x07(FONT:9)\\x0D\\x0A is gone from your inventory"},
      {"a path for a carried item", Carrying("|..\\..\\SDF\\CAREER|"), Carrying("|"),
       "the unknown item ..\\..\\SDF\\CAREER is gone from your inventory"},
      {"a carried item's name of bytes past ASCII", Carrying("|ROPE|CAF\xC3\xA9 \xFF|"),
       Carrying("|ROPE|"), "the unknown item CAF\\xC3\\xA9 \\xFF is gone from your inventory"},
      {"doubled bars between carried items", Carrying("NET_REGULAR||ROPE"),
       Carrying("|NET_REGULAR|ROPE|"), "an empty item is gone from your inventory"},
      {"an unknown item first in a list without its leading bar",
       [](ViduzirRecord& b) { b.ChestList = "GLOWING ORB|ROPE|"; },
       [](ViduzirRecord& b) { b.ChestList = "|ROPE|"; },
       "the unknown item GLOWING ORB is gone from your chest"},
      // The stock is drawn anew at the next counter, and the good that was
      // on its way there travels on.
      {"a trader's stock of unknown goods",
       [](ViduzirRecord& b) { b.TraderStock = "|NO_SUCH_ITEM|ZZZ|"; },
       [](ViduzirRecord& b) {
         b.TraderStock = "", b.FloatingItems = "|ROPE|FISH|", b.PendingFloat = "";
       },
       "the unknown item ZZZ is gone from the trader's goods"},
      {"a trader's stock of empty units", [](ViduzirRecord& b) { b.TraderStock = "|||"; },
       [](ViduzirRecord& b) {
         b.TraderStock = "", b.FloatingItems = "|ROPE|FISH|", b.PendingFloat = "";
       },
       "2 empty items are gone from the trader's goods"},
      {"an unknown good travelling between traders",
       [](ViduzirRecord& b) { b.FloatingItems = "|ROPE|ZZZ|", b.PendingFloat = "zzz"; },
       [](ViduzirRecord& b) { b.FloatingItems = "|ROPE|", b.PendingFloat = ""; },
       "the unknown item zzz is gone from the goods that travel between traders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    SavedFolder folder;
    ViduzirRecord damaged = SoundCareer();
    c.spoil(damaged);
    Install(folder, damaged);
    const std::vector<std::uint8_t> as_read = folder.Read("Career.dat");
    ModelState model;
    LoadCareers(model, folder.data());
    ViduzirRecord expected = damaged;
    c.mend(expected);
    EXPECT_EQ(model.Careers[kSlot], expected);

    // Saved before its play begins (another slot played, or Quit on the
    // main menu), the career keeps every byte as read, its mend untold.
    SaveCareers(model, folder.data());
    EXPECT_EQ(folder.Read("Career.dat"), as_read);

    // Its play begins: the message is made, and until it has been shown a
    // save still keeps the career as read (a window closed on the way).
    const std::string told = MendedValuesNotice(model, folder.data(), kSlot);
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    SaveCareers(model, folder.data());
    EXPECT_EQ(folder.Read("Career.dat"), as_read);
    EXPECT_EQ(MendedValuesNotice(model, folder.data(), kSlot), told);

    // Shown: told once, and saved as mended at once, so that a stop before
    // the next save does not tell again.
    MarkMendedValuesTold(model, folder.data(), kSlot);
    for (int slot : {1, 3, 4}) EXPECT_EQ(MendedValuesNotice(model, folder.data(), slot), "");
    EXPECT_EQ(MendedValuesNotice(model, folder.data(), kSlot), "");
    ModelState again;
    LoadCareers(again, folder.data());
    EXPECT_EQ(again.Careers[kSlot], expected);
    EXPECT_EQ(MendedValuesNotice(again, folder.data(), kSlot), "");
  }
}

TEST(MendLoadedCareers, ASoundCareerAndAChestWithoutItemTextsStayAsRead) {
  SavedFolder folder;
  Install(folder, SoundCareer());
  ModelState model;
  LoadCareers(model, folder.data());
  EXPECT_EQ(model.Careers[kSlot], SoundCareer());
  EXPECT_EQ(MendedValuesNotice(model, folder.data(), kSlot), "");

  // Without the item texts nothing tells an unknown item from a known one:
  // the chest keeps all.
  SavedFolder bare;
  ViduzirRecord unknown_item = SoundCareer();
  unknown_item.ChestList = "|GLOWING ORB|";
  unknown_item.InventoryList = "|glowing orb||";
  Install(bare, unknown_item, false);
  ModelState kept;
  LoadCareers(kept, bare.data());
  EXPECT_EQ(kept.Careers[kSlot].ChestList, "|GLOWING ORB|");
  EXPECT_EQ(kept.Careers[kSlot].InventoryList, "|glowing orb||");
}

// A list that lost an outer bar holds every entry still: it is written in
// its sound form, which every writer keeps, and nothing is told, whether or
// not the item texts can be read. A list never written to ("") and an
// emptied one ("|") stay as they are: a trader's "" is a stock not yet
// drawn, "|" one sold out.
TEST(MendLoadedCareers, AListThatLostABarIsWrittenSoundWithNothingToTell) {
  struct Case {
    const char* list;
    const char* sound;
  };
  const Case cases[] = {
      {"NET_REGULAR|ROPE|", "|NET_REGULAR|ROPE|"},
      {"|NET_REGULAR|ROPE", "|NET_REGULAR|ROPE|"},
      {"NET_REGULAR|ROPE", "|NET_REGULAR|ROPE|"},
      {"ROPE", "|ROPE|"},
      {"|", "|"},
      {"", ""},
  };
  struct List {
    const char* name;
    std::string& (*of)(ViduzirRecord&);
  };
  const List lists[] = {
      {"inventory", [](ViduzirRecord& b) -> std::string& { return b.InventoryList; }},
      {"chest", [](ViduzirRecord& b) -> std::string& { return b.ChestList; }},
      {"trader's stock", [](ViduzirRecord& b) -> std::string& { return b.TraderStock; }},
      {"travelling goods", [](ViduzirRecord& b) -> std::string& { return b.FloatingItems; }},
      {"flags", [](ViduzirRecord& b) -> std::string& { return b.Flags; }},
      {"task notes", [](ViduzirRecord& b) -> std::string& { return b.TaskNotes; }},
      {"known breeds", [](ViduzirRecord& b) -> std::string& { return b.KnownBreeds; }},
      {"kibbix flags", [](ViduzirRecord& b) -> std::string& { return b.Kibbix[2].Flags; }},
  };
  for (const bool item_texts : {true, false}) {
    for (const List& list : lists) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(list.name) + ": " + c.list + (item_texts ? "" : ", no texts"));
        SavedFolder folder;
        ViduzirRecord damaged = SoundCareer();
        list.of(damaged) = c.list;
        Install(folder, damaged, item_texts);
        ModelState model;
        LoadCareers(model, folder.data());
        ViduzirRecord expected = damaged;
        list.of(expected) = c.sound;
        EXPECT_EQ(model.Careers[kSlot], expected);
        EXPECT_EQ(MendedValuesNotice(model, folder.data(), kSlot), "");
        SaveCareers(model, folder.data());
        ModelState again;
        LoadCareers(again, folder.data());
        EXPECT_EQ(again.Careers[kSlot], expected);
      }
    }
  }
}

// Notes that held a task twice opened on the older entry and moved the
// notes just typed behind the other, so the two took turns at each opening;
// an empty entry stood for no task. As the career is read each task keeps
// the notes typed last (each edit is written at the end), empty entries go,
// and nothing is told; the editor then opens on those notes, and writing
// them back leaves one entry. A damaged file's second spelling of the key
// held notes of its own, which are not lost.
TEST(MendLoadedCareers, TaskNotesKeepTheLastNotesOfEachTaskAndNoEmptyEntry) {
  struct Case {
    const char* notes;
    const char* mended;
    const char* opened;  // the notes the editor opens on for SEE_THE_MAYOR
  };
  const Case cases[] = {
      {"|[SEE_THE_MAYOR]old|[BRIDGE_TOLL]ten|[SEE_THE_MAYOR]new|",
       "|[BRIDGE_TOLL]ten|[SEE_THE_MAYOR]new|", "new"},
      {"|[SEE_THE_MAYOR]one|[SEE_THE_MAYOR]two|[SEE_THE_MAYOR]three|", "|[SEE_THE_MAYOR]three|",
       "three"},
      {"|[SEE_THE_MAYOR]old|[SEE_THE_MAYOR]|", "|[SEE_THE_MAYOR]|", ""},  // emptied last
      {"[SEE_THE_MAYOR]old|[SEE_THE_MAYOR]new", "|[SEE_THE_MAYOR]new|", "new"},
      {"|[SEE_THE_MAYOR]hall||[BRIDGE_TOLL]ten|", "|[SEE_THE_MAYOR]hall|[BRIDGE_TOLL]ten|", "hall"},
      {"||", "|", ""},
      {"|[SEE_THE_MAYOR]a|[SEE_THE_MAYOR_2]b|", "|[SEE_THE_MAYOR]a|[SEE_THE_MAYOR_2]b|", "a"},
      // A key in any letter case is the task's, as its flag is; each
      // spelling's notes are kept, the older first, a line break between.
      {"|[See_The_Mayor]old|[SEE_THE_MAYOR]new|", "|[SEE_THE_MAYOR]old\rnew|", "old\rnew"},
      {"|[see_the_mayor]old|[BRIDGE_TOLL]ten|[See_The_Mayor]new|",
       "|[BRIDGE_TOLL]ten|[See_The_Mayor]old\rnew|", "old\rnew"},
      {"|[SEE_THE_MAYOR]one|[see_the_mayor]two\rlines|[SEE_THE_MAYOR]three|",
       "|[SEE_THE_MAYOR]two\rlines\rthree|", "two\rlines\rthree"},
      {"|[See_The_Mayor]old|[SEE_THE_MAYOR]|", "|[SEE_THE_MAYOR]old|", "old"},  // no empty line
      {"|[See_The_Mayor]|[SEE_THE_MAYOR]new|", "|[SEE_THE_MAYOR]new|", "new"},
      {"|[see_the_mayor]hall|", "|[see_the_mayor]hall|", "hall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notes);
    SavedFolder folder;
    ViduzirRecord damaged = SoundCareer();
    damaged.TaskNotes = c.notes;
    Install(folder, damaged);
    ModelState model;
    LoadCareers(model, folder.data());
    ViduzirRecord expected = damaged;
    expected.TaskNotes = c.mended;
    EXPECT_EQ(model.Careers[kSlot], expected);
    EXPECT_EQ(MendedValuesNotice(model, folder.data(), kSlot), "");

    std::string& notes = model.Careers[kSlot].TaskNotes;
    EXPECT_EQ(TakeTaskNotes(notes, "SEE_THE_MAYOR"), c.opened);
    PutTaskNotes(notes, "SEE_THE_MAYOR", "typed");
    EXPECT_EQ(TakeTaskNotes(notes, "SEE_THE_MAYOR"), "typed");
    EXPECT_EQ(CutTaskNotes(notes, "SEE_THE_MAYOR"), std::nullopt);
  }
}

// Whatever the notes held of the task, writing its notes back leaves one
// entry of it, at the end.
TEST(TaskNoteEntries, WritingATasksNotesLeavesOneEntryOfIt) {
  struct Case {
    const char* notes;
    const char* written;
  };
  const Case cases[] = {
      {"|[SEE_THE_MAYOR]old|[BRIDGE_TOLL]ten|", "|[BRIDGE_TOLL]ten|[SEE_THE_MAYOR]typed|"},
      {"|[SEE_THE_MAYOR]a|[SEE_THE_MAYOR]b|", "|[SEE_THE_MAYOR]typed|"},
      {"|[see_the_mayor]a|[BRIDGE_TOLL]ten|", "|[BRIDGE_TOLL]ten|[SEE_THE_MAYOR]typed|"},
      {"|[BRIDGE_TOLL]ten|", "|[BRIDGE_TOLL]ten|[SEE_THE_MAYOR]typed|"},
      {"", "|[SEE_THE_MAYOR]typed|"},
  };
  for (const Case& c : cases) {
    std::string notes = c.notes;
    PutTaskNotes(notes, "SEE_THE_MAYOR", "typed");
    EXPECT_EQ(notes, c.written) << c.notes;
  }
}

TEST(MendLoadedCareers, OneMessageTellsEveryChange) {
  ViduzirRecord breeder = SoundCareer();
  breeder.Kibbix[1].Strength = 32767;
  breeder.Kibbix[1].GripTarget = 40;
  const std::vector<std::string> changes = MendCareerValues(breeder, {});
  EXPECT_EQ(MendedValuesMessage(changes),
            "Your saved career held values the game cannot use, and they were mended: Pip's "
            "hold on fighter 40 is let go; Pip's Strength 32767 is now 5000.");
  EXPECT_EQ(MendedValuesMessage({}), "");
}

// A message longer than its place is told in pages of whole changes, each
// saying where it stands; a change too long for any page has one alone.
TEST(MendLoadedCareers, ALongMessageIsToldInPagesOfWholeChanges) {
  const std::vector<std::string> changes = {"a one", "a two", "a three", std::string(120, 'x'),
                                            "a five"};
  const auto shorter_than = [](std::size_t most) {
    return [most](std::string_view page) { return page.size() < most; };
  };
  EXPECT_EQ(MendedValuesPages(changes, shorter_than(1000)),
            std::vector<std::string>{MendedValuesMessage(changes)});
  EXPECT_EQ(MendedValuesPages(changes, shorter_than(105)),
            (std::vector<std::string>{
                "Your saved career held values the game cannot use, and they were mended: a one; "
                "more on the next page.",
                "Mended values, continued: a two; a three; more on the next page.",
                "Mended values, continued: " + std::string(120, 'x') + "; more on the next page.",
                "Mended values, continued: a five."}));
  EXPECT_TRUE(MendedValuesPages({}, shorter_than(105)).empty());
}

}  // namespace
}  // namespace kv
