/*
 * Checks that data files can be created, repaired, copied and updated while other stations use
 * them. A test lays down bytes with WriteFile, lets a SharedFile or an OtherStation get in the
 * way, and calls the operation. It then compares the bytes on disk as well as the result, because
 * a refused operation must also leave its file as it was. Damaged files must turn up again under a
 * new name.
 */
#include "common/data_files.h"

#include "common/winners_file.h"
#include "tests/support/folder.h"
#include "tests/support/station.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;
using enum FileStatus;

using DataFiles = InFolder;
using Statistics = InFolder;

// Finding the file there already is a success. The second text is shorter, so cutting or
// overwriting would show.
TEST_F(DataFiles, CreatingNeverCutsAnotherStationsFile) {
  EXPECT_TRUE(CreateDataFile("A.GRV", "first"));
  EXPECT_TRUE(CreateDataFile("A.GRV", "2nd"));
  EXPECT_TRUE(OpenOrCreate("A.GRV").Opened());
  EXPECT_TRUE(EnsureStatsFile("A.GRV"));
  EXPECT_EQ(ReadFile("A.GRV"), "first");
}

// The length decides whether a file is damaged: "complete" has 8 bytes, the damaged ones 5 and 12.
// The first goes to .BAD and, as that is now taken, the second to .B01. The .BAK name belongs to
// backups and stays untouched.
TEST_F(DataFiles, RebuildKeepsEachDamagedFileUnderANewName) {
  WriteFile("PLAYERS.BAK", "backup");
  for (const char* damaged : {"short", "far too long"}) {
    WriteFile(PLAYERS_FILE, damaged);
    EXPECT_TRUE(RebuildDataFile(PLAYERS_FILE, "complete"));
    EXPECT_EQ(ReadFile(PLAYERS_FILE), "complete");
  }
  EXPECT_EQ(ReadFile("PLAYERS.BAD"), "short");
  EXPECT_EQ(ReadFile("PLAYERS.B01"), "far too long");
  EXPECT_EQ(ReadFile("PLAYERS.BAK"), "backup");
}

TEST_F(DataFiles, RebuildCreatesAMissingFileAndLeavesACompleteOne) {
  EXPECT_TRUE(RebuildDataFile("A.GRV", "old"));
  // "new" is as long as "old", so the file passes for complete and its contents stay.
  EXPECT_TRUE(RebuildDataFile("A.GRV", "new"));
  EXPECT_EQ(ReadFile("A.GRV"), "old");
  EXPECT_FALSE(fs::exists("A.BAD"));
}

TEST_F(DataFiles, NothingIsRebuiltWhileInUseOrWithoutACopy) {
  WriteFile("A.GRV", "short");
  {
    // Having the file open is enough to hold up a rebuild; no byte is locked.
    const SharedFile other("A.GRV");
    EXPECT_TRUE(RebuildDataFile("A.GRV", "complete") == Held);
  }
  MakeFolderReadOnly();
  // The file itself may be written, but no copy can be made beside it. The rebuild must give up
  // before it touches the damaged bytes.
  fs::permissions("A.GRV", fs::perms(0666));
  // Permissions don't stop a privileged user, so the test has to give up its rights first.
  const Unprivileged user;
  EXPECT_FALSE(RebuildDataFile("A.GRV", "complete"));
  EXPECT_EQ(ReadFile("A.GRV"), "short");
}

// A record that lacks just the final X is finished in place, so its contents stay and no .BAD copy
// is made.
TEST_F(DataFiles, WholeTourneyGetsOnlyItsEndMark) {
  const std::string record = Encode(TourneyRec{.TourneyNumber = 7});
  WriteFile(TOURNEY_FILE, record);
  {
    const SharedFile utility(TOURNEY_FILE);
    EXPECT_TRUE(RebuildTourneyFile(TOURNEY_FILE) == Held);
    EXPECT_EQ(ReadFile(TOURNEY_FILE), record);
  }
  EXPECT_TRUE(RebuildTourneyFile(TOURNEY_FILE));
  EXPECT_EQ(ReadFile(TOURNEY_FILE), record + "X");
  EXPECT_FALSE(fs::exists("TOURNEY.BAD"));
}

TEST_F(DataFiles, MissingOrTornTourneyGetsTheDefaults) {
  const std::string defaults = Encode(DefaultTourney()) + "X";
  EXPECT_TRUE(RebuildTourneyFile(TOURNEY_FILE));
  EXPECT_EQ(ReadFile(TOURNEY_FILE), defaults);

  const std::string torn(805, 't');
  WriteFile(TOURNEY_FILE, torn);
  EXPECT_TRUE(RebuildTourneyFile(TOURNEY_FILE));
  EXPECT_EQ(ReadFile(TOURNEY_FILE), defaults);
  EXPECT_EQ(ReadFile("TOURNEY.BAD"), torn);
}

TEST_F(DataFiles, OnlyACompleteCopyReplacesTheTarget) {
  const std::string contents = EmptyPlayersFile();
  WriteFile("A.GRV", contents);
  // An old time, so that a copy with a time of its own would be noticed.
  fs::last_write_time("A.GRV", fs::last_write_time("A.GRV") - 48h);
  WriteFile("A.BAK", "older");
  {
    // The lock is at byte 20000 of 27756, so a copy made straight into the target could leave it
    // half replaced. Neither failure may change A.BAK or leave the temporary file behind.
    const OtherStation other("A.GRV", {20000, 1});
    EXPECT_TRUE(CopyFile(SharedFile("A.GRV"), "A.BAK") == Held);
  }
  EXPECT_TRUE(CopyFile(SharedFile("NONE.GRV"), "A.BAK") == Missing);
  EXPECT_EQ(ReadFile("A.BAK"), "older");
  EXPECT_FALSE(fs::exists("A.TMP"));

  // A leftover temporary file must not block later copies.
  WriteFile("A.TMP", "left by a killed copy");
  EXPECT_TRUE(CopyFile(SharedFile("A.GRV"), "A.BAK"));
  EXPECT_EQ(ReadFile("A.BAK"), contents);
  EXPECT_TRUE(fs::last_write_time("A.BAK") == fs::last_write_time("A.GRV"));
}

TEST_F(DataFiles, ConfigGetsDefaultsOnlyIfMissingOrAbandoned) {
  EXPECT_TRUE(LoadOrCreateConfig());
  EXPECT_EQ(ReadFile(CONFIG_FILE), Encode(ConfigRec{}));
  StoreConfig({.TimeLimit = 30});
  EXPECT_EQ(LoadOrCreateConfig()->TimeLimit, 30);

  // One byte is no complete configuration. While somebody has the file open it may still be in the
  // making, so the answer is Held; once it is closed it is abandoned, and is kept as .BAD.
  WriteFile(CONFIG_FILE, "Y");
  {
    const SharedFile creator(CONFIG_FILE);
    EXPECT_TRUE(LoadOrCreateConfig() == Held);
  }
  EXPECT_TRUE(LoadOrCreateConfig());
  EXPECT_EQ(ReadFile(CONFIG_FILE), Encode(ConfigRec{}));
  EXPECT_EQ(ReadFile("CONFIG.BAD"), "Y");
}

TEST_F(DataFiles, ShortPlayersFileNeverPassesForComplete) {
  WriteFile(PLAYERS_FILE, EmptyPlayersFile());
  SharedFile players(PLAYERS_FILE);
  EXPECT_TRUE(WriteTailRecord(players));
  EXPECT_EQ(fs::file_size(PLAYERS_FILE), 27756u);

  // Slot 0 takes 279 bytes and stays whole; slot 1 is cut short. Writing must fail as well and
  // leave the size at 413, since a file that grew could pass for complete.
  fs::resize_file(PLAYERS_FILE, 279 + 134);
  EXPECT_TRUE(ReadSlot(players, 0));
  EXPECT_TRUE(ReadPlayer(players, 1) == TooShort);
  EXPECT_TRUE(WriteSlot(players, 1, {}) == TooShort);
  EXPECT_TRUE(WriteTailRecord(players) == TooShort);
  EXPECT_EQ(fs::file_size(PLAYERS_FILE), 413u);
}

TEST_F(DataFiles, RosterLacksOnlyTheSlotThatStaysLocked) {
  StorePlayer(98, {.PlayerName = "LAST"});
  const SharedFile players(PLAYERS_FILE);
  EXPECT_EQ(ReadRoster(players)[98].value().PlayerName.Trimmed(), "LAST");

  const OtherStation other(PLAYERS_FILE, SlotRange(5));
  Roster roster;
  // The lock on slot 5 stays for the whole read, which must still come to an end and deliver the
  // other slots.
  Station station([&] { roster = ReadRoster(players); });
  ASSERT_TRUE(station.Ends());
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) EXPECT_EQ(roster[slot].has_value(), slot != 5);
}

TEST_F(DataFiles, WinnersAreAppendedOverATornRecord) {
  // Records have 188 bytes, so the four torn ones begin at 188. The next record goes there and not
  // to the end at 192, which would put all later ones out of step. A tournament may be appended
  // twice, and the search gives the first.
  WriteFile(WINNERS_FILE, Encode(WinnersRec{1, {"ANN"}}) + "torn");
  SharedFile file(WINNERS_FILE);
  EXPECT_FALSE(FindWinners(file, 2));
  EXPECT_TRUE(AppendWinners(file, {2, {"BOB"}}));
  EXPECT_TRUE(AppendWinners(file, {2, {"CY"}}));
  EXPECT_EQ(fs::file_size(WINNERS_FILE), 3u * 188);
  EXPECT_EQ(FindWinners(file, 2).value().WinnerText[0].Trimmed(), "BOB");
}

// The first score is the average; after that each new one is averaged with the old value: 1, 1.5,
// 2.25 and so on up to (6.0703125 + 12) / 2 = 9.03515625. At par 5 the scores 1 and 2 raise no
// counter, while 7 and 12 both go to Others. The file has 18 records of 14 bytes, and hole 2 is
// the second.
TEST_F(Statistics, EachScoreHasItsCounterAndWeighsHalf) {
  for (int strokes : {1, 2, 3, 4, 4, 5, 6, 7, 12}) ASSERT_TRUE(AddToStats("A.STA", 2, strokes, 5));
  const std::string hole = Encode(StatsRec{
      .AvgStrokes = 9.03515625f, .Eagles = 1, .Birdies = 2, .Pars = 1, .Bogies = 1, .Others = 2});
  EXPECT_EQ(ReadFile("A.STA"), std::string(14, '\0') + hole + std::string(224, '\0'));
}

TEST_F(Statistics, MissingBytesAreZerosAndCountersStop) {
  // Six bytes hold the average and Eagles, so the 9 birdies are cut off and read as zero. A 2 at
  // par 4 makes the average (4 + 2) / 2 = 3, and the full counter stays at 32767 instead of
  // wrapping round.
  WriteFile("A.STA", Encode(StatsRec{4.0f, 32767, 9}).substr(0, 6));
  EXPECT_EQ(*AddToStats("A.STA", 1, 2, 4), (StatsRec{3.0f, 32767}));
  EXPECT_TRUE(AddToStats("A.STA", 18, 4, 4));
  EXPECT_EQ(StoredStats("A.STA", 18), (StatsRec{.AvgStrokes = 4.0f, .Pars = 1}));
}

TEST_F(Statistics, LockHoldsUpOnlyItsOwnHole) {
  ASSERT_TRUE(EnsureStatsFile("A.STA"));
  const OtherStation other("A.STA", StatsRange(3));
  EXPECT_TRUE(AddToStats("A.STA", 3, 4, 4) == Held);
  EXPECT_TRUE(AddToStats("A.STA", 4, 4, 4));
  EXPECT_EQ(StoredStats("A.STA", 3), StatsRec{});
}

}  // namespace
}  // namespace talvern::testing
