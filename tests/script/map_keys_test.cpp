// The keys of the map loops that open the readers and the task list, and the
// screens that open glossary pages, pressed in the real program on a
// prepared career (the input scripts every_town.sh plays): every screen
// closes on its keys, so the script reaches the game menu's Quit; the task
// note typed is saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/careers_fixture.h"
#include "tour_installation.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kMapKeysSlot = 3;

// A breeder just out of Jasper's opening, standing where the map is given.
ViduzirRecord NewBreeder(const std::string& map, int x, int y) {
  ViduzirRecord b = NamedCareers({"", "", "Marigold"})[kMapKeysSlot];
  b.Portrait = 1;
  b.Coins = 27;
  b.MapLevel = 1;
  b.Zone = 1;
  b.WorldX = 251;
  b.WorldY = 251;
  b.MapName = map;
  b.TownX = static_cast<std::int16_t>(x);
  b.TownY = static_cast<std::int16_t>(y);
  b.Flags = "|KENNEL_MEMBER|BOUGHT_FIRST_KIBBIX|BEAT_206|GOT_MAP_1|";
  b.InventoryList = "|WORLDMAP1|CAMPINGEQUIPMENT|NET_REGULAR|";
  b.KnownBreeds = "|4|";
  b.Kibbix[1] = PreparedKibbix(4, "Pipkin", 2);
  return b;
}

class MapKeys : public ::testing::Test {
 protected:
  MapKeys()
      : game_(fs::path(KV_TEST_OUTPUT_DIR) / "map_keys" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  void Prepare(const ViduzirRecord& breeder) {
    CareerRecords careers = FreeCareers();
    careers[kMapKeysSlot] = breeder;
    WriteCareers(game_.Gmdat(), careers);
  }

  // Plays the try's input script; true when it ran to the main menu's Quit.
  bool Play(const std::string& script) {
    std::string errors;
    const int exit_code = game_.Play(fs::path(KV_TRIES_DIR) / script, 3, "shots", errors);
    EXPECT_EQ(exit_code, 0) << errors;
    return exit_code == 0;
  }

  ViduzirRecord Saved() const { return game_.Saved()[kMapKeysSlot]; }

  TourInstallation game_;
};

TEST_F(MapKeys, GlossaryPagesAndTheFirstMapFromTheWorldMap) {
  Prepare(NewBreeder("World", 0, 50));
  ASSERT_TRUE(Play("every_town_world.txt"));
  for (const char* shot : {"world_glossary_scrolled.png", "status_glossary.png",
                           "profile_glossary.png", "map_page_2.png", "world_again.png"})
    EXPECT_TRUE(fs::exists(game_.Root() / "shots" / shot)) << shot;
  // Reading keeps the map; the glossary pages change nothing.
  EXPECT_EQ(Saved().InventoryList, "|WORLDMAP1|CAMPINGEQUIPMENT|NET_REGULAR|");
  EXPECT_EQ(Saved().Kibbix[1].Name, "Pipkin");
}

TEST_F(MapKeys, ANoteWrittenOnTheLettersTaskIsSavedAndTheLetterRead) {
  ViduzirRecord b = NewBreeder("Jasper", 44, 14);
  b.MapLevel = 2;
  b.Flags += "GOT_MAP_2|MAYORS_LETTER|";
  b.InventoryList = "|NET_STRONG|WORLDMAP2|MAYORSLETTER|CAMPINGEQUIPMENT|NET_REGULAR|";
  Prepare(b);
  ASSERT_TRUE(Play("every_town_jasper.txt"));
  EXPECT_EQ(Saved().TaskNotes, "|[MAYORS_LETTER]Ask Bram for the way.|");
  EXPECT_EQ(Saved().InventoryList, b.InventoryList);
  for (const char* shot : {"notes_again.png", "letter.png", "letter_closed.png"})
    EXPECT_TRUE(fs::exists(game_.Root() / "shots" / shot)) << shot;
}

}  // namespace
}  // namespace kv::testing
