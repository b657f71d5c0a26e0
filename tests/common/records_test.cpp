// Files written years ago must still read: every offset here is written out, not computed.
#include "common/course_index.h"
#include "common/courses_file.h"
#include "common/winners_file.h"
#include "tests/support/folder.h"
#include "tests/support/station.h"

namespace talvern::testing {
namespace {

using namespace std::string_literals;

// The bytes that a record should have, blank where nothing is put.
struct Image {
  // The size is the record's full length, so ExpectLayout also fails on a record that comes out
  // too long or too short.
  explicit Image(int size, char fill = ' ') : Bytes(size, fill) {}

  // Writes through at(), which throws past the end, so a wrong offset stops the test instead of
  // lengthening the image.
  Image& Text(int offset, std::string_view text) {
    for (char character : text) Bytes.at(offset++) = character;
    return *this;
  }
  // Two bytes, low byte first: 300 is 0x012C and goes in as 2C 01. The casts keep the low eight
  // bits, so -3 goes in as FD FF.
  Image& Word(int offset, long value) {
    return Text(offset, std::string{static_cast<char>(value), static_cast<char>(value >> 8)});
  }
  Image& Long(int offset, long value) { return Word(offset, value).Word(offset + 2, value >> 16); }

  std::string Bytes;
};

// Checks both directions against one image. Decoding starts from the bytes and not from the
// record's fields, since a record may hold more than its file can, such as a name that gets cut.
template <class Rec>
void ExpectLayout(const Rec& record, const Image& image) {
  EXPECT_EQ(Encode(record), image.Bytes);
  EXPECT_EQ(Encode(Decode<Rec>(image.Bytes)), image.Bytes);
}

TEST(Records, Config) {
  // The long zero covers two neighbouring words, the time limit at 2 and the sessions per day at
  // 4.
  ExpectLayout(ConfigRec{}, Image(86).Text(0, "NY").Long(2, 0).Text(46, "C:\\WILDCAT"));
  ExpectLayout(ConfigRec{.BbsMode = 'Y',
                         .AllowNewPlayers = 'N',
                         .TimeLimit = 300,
                         .SessionsPerDay = 2,
                         .FilesPath = "C:\\GOLF",
                         .DropFilePath = "D:"},
               Image(86).Text(0, "YN").Word(2, 300).Word(4, 2).Text(6, "C:\\GOLF").Text(46, "D:"));
}

TEST(Records, Player) {
  // Flags aside, the numbers stored as words are all different, so two fields that changed places
  // would show in the bytes.
  const PlayerRec player{.OnLine = Presence::OnLine,
                         .Password = "SECRET",
                         .PlayerName = "A NAME THAT IS TOO LONG",
                         .ToPar = -3,
                         .Round = 2,
                         .Hole = 17,
                         .Stroke = 4,
                         .BallMapCol = 1.5f,
                         .BallMapRow = -1.0f,
                         .BallGreenCol = 5,
                         .BallGreenRow = 6,
                         .OnGreen = true,
                         .HolePutts = 7,
                         .TourneyNumber = 0x01020304,
                         .TourneyStamp = "06-15-202612:00:00",
                         .Finished = false,
                         .Sessions = 300,
                         .TourneysWon = 8,
                         .AvgFinish = -9,
                         .TourneysPlayed = 10,
                         .TopFourCount = 11,
                         .FirstDate = "01/02/2025",
                         .LastDate = "03/04/2026",
                         .PuttAverage = 2.0f,
                         .PuttsMadeOver30 = 12,
                         .PuttsMissedUnder10 = 13,
                         .HoleInOnes = 14,
                         .Eagles = 15,
                         .Birdies = 16,
                         .Pars = 18,
                         .Bogies = 19,
                         .Others = 20,
                         .PenaltyStrokes = 21,
                         .TimeLimit = 22,
                         .SessionsPerDay = 23,
                         .SessionsToday = 24,
                         .Colour = true};
  Image image(135);
  // The password is stored scrambled, so its ten bytes are taken from the record itself. The name
  // field runs from 12 to 26 and keeps 15 characters, the last being the blank after IS.
  image.Text(2, player.Password.Stored().View()).Text(12, "A NAME THAT IS ");
  // Single-precision numbers are given by their bits: 1.5 is 0x3FC00000, -1 is 0xBF800000 and 2 is
  // 0x40000000.
  image.Long(35, 0x3FC00000).Long(39, 0xBF800000).Long(51, 0x01020304).Long(105, 0x40000000);
  image.Text(55, "06-15-202612:00:00").Text(85, "01/02/2025").Text(95, "03/04/2026");
  const std::pair<int, int> words[] = {
      {0, 1},    {27, -3},  {29, 2},   {31, 17},  {33, 4},   {43, 5},   {45, 6},
      {47, 1},   {49, 7},   {73, 0},   {75, 300}, {77, 8},   {79, -9},  {81, 10},
      {83, 11},  {109, 12}, {111, 13}, {113, 14}, {115, 15}, {117, 16}, {119, 18},
      {121, 19}, {123, 20}, {125, 21}, {127, 22}, {129, 23}, {131, 24}, {133, 1}};
  for (const auto& [offset, value] : words) image.Word(offset, value);
  ExpectLayout(player, image);
  // ExpectLayout compares bytes alone, so these look at decoded fields: FD FF has to come back as
  // -3, not 65533.
  EXPECT_EQ(Decode<PlayerRec>(image.Bytes).ToPar, -3);
  EXPECT_EQ(Decode<PlayerRec>(image.Bytes).Password.Trimmed(), "SECRET");
}

// A flag counts only when it holds 1; any other value is written back as it was read.
TEST(Records, FlagsKeepWhatTheyHold) {
  // The words at 47, 73 and 133 belong to OnGreen, Finished and Colour.
  const std::string bytes = Image(135, 0).Word(47, 2).Word(73, -1).Word(133, 2).Bytes;
  const PlayerRec player = Decode<PlayerRec>(bytes);
  EXPECT_FALSE(player.OnGreen);
  EXPECT_FALSE(player.Finished);
  EXPECT_FALSE(player.Colour);
  EXPECT_EQ(Encode(player), bytes);
}

TEST(Records, CardFollowsThePlayerRoundByRound) {
  SlotRec slot;
  // The card starts at 135, after the player, with 18 words to a round. A score is at 135 + 2 *
  // (18 * round + hole), both counted from 0: [1][0] is at 171, and [3][17] at 277 ends the slot
  // at 279.
  slot.Card[0][1] = 3;
  slot.Card[1][0] = 4;
  slot.Card[3][17] = 5;
  ExpectLayout(slot,
               Image(279, 0).Text(0, Encode(slot.Player)).Word(137, 3).Word(171, 4).Word(277, 5));
}

TEST(Records, PasswordIsScrambledWithFourHighBytes) {
  const std::string plain = "SECRET    ";
  const std::string stored = Encode(PlayerRec{.Password = plain}).substr(2, 10);
  // XOR undoes itself, so combining the stored bytes with the plain ones leaves the key. The plain
  // text has to be padded to the field's ten characters for that.
  const std::string key = XorString(stored, plain);
  for (int i = 0; i < 10; ++i) {
    EXPECT_GE(CodeOf(key[i]), 128);
    EXPECT_EQ(key[i], key[i % 4]);
  }
  // Even an unused slot, here the one at index 98, holds ten blanks scrambled with the same key,
  // not plain blanks.
  EXPECT_EQ(EmptyPlayersFile().substr(98 * 279 + 2, 10), XorString("          ", key));
}

TEST(Records, SlotIsFreeWithoutAPassword) {
  EXPECT_TRUE(IsFreeSlot({.PlayerName = "GONE"}));
  EXPECT_TRUE(IsFreeSlot({.Password = " \0 \0"s}));
  // A zero byte in front frees the slot whatever follows it, whereas a blank in front, as in the
  // next case, does not.
  EXPECT_TRUE(IsFreeSlot({.Password = "\0ECRET"s}));
  EXPECT_FALSE(IsFreeSlot({.Password = " A"}));
}

TEST(Records, Tourney) {
  TourneyRec tourney{.TourneyNumber = 70000,
                     .TourneyName = "Name",
                     .Sponsor = "Sponsor",
                     .Prize = {"P1", "P2", "P3", "P4"},
                     .Reserved = {'r', 'e', 's', 'e', 'r', 'v', 'e', 'd'},
                     .Rounds = 3,
                     .EndDate = "Date",
                     .EndTime = "Time",
                     .InfoLine = {"I1", "I2", "I3"},
                     .CourseFile = "FILE",
                     .CourseName = "Course",
                     .StartStamp = "Stamp",
                     .HoleSponsor = {"H1", "H2"}};
  // Sponsors take 25 bytes each from 356, so the last starts at 356 + 17 * 25 = 781 and ends the
  // record at 806.
  tourney.HoleSponsor[17] = "H18";
  Image image(806);
  image.Long(0, 70000).Text(4, "Name").Text(38, "Sponsor").Text(68, "P1").Text(91, "P2");
  image.Text(114, "P3").Text(137, "P4").Text(160, "reserved").Word(168, 3).Text(170, "Date");
  image.Text(190, "Time").Text(198, "I1").Text(232, "I2").Text(266, "I3").Text(300, "FILE");
  image.Text(308, "Course").Text(338, "Stamp").Text(356, "H1").Text(381, "H2").Text(781, "H18");
  ExpectLayout(tourney, image);
  // The short number is the low word: 70000 - 65536 = 4464.
  EXPECT_EQ(ShortTourneyNumber(tourney), 4464);
}

TEST(Records, DefaultTourney) {
  Image image(806);
  // The eight reserved bytes are zeros, as is the course name below, while other unset texts are
  // blank.
  image.Long(0, 1).Text(4, "Electronic Open").Text(38, "Quillmere").Long(160, 0).Long(164, 0);
  image.Word(168, 4).Text(198, "Have Fun!").Text(266, "Beat your friends and foes!");
  image.Text(300, "HOLLYMER").Text(308, std::string(30, '\0')).Text(338, "06-15-202612:00:00");
  ExpectLayout(DefaultTourney(), image);
}

TEST(Records, Stats) {
  ExpectLayout(
      StatsRec{.AvgStrokes = 4.5f, .Eagles = 1, .Birdies = 2, .Pars = 3, .Bogies = 4, .Others = 5},
      Image(14).Long(0, 0x40900000).Word(4, 1).Word(6, 2).Word(8, 3).Word(10, 4).Word(12, 5));
}

TEST(Records, Winners) {
  Image image(188);
  image.Long(0, -2).Text(4, "W1").Text(27, "W2").Text(50, "W3").Text(73, "W4");
  image.Text(96, "P1").Text(119, "P2").Text(142, "P3").Text(165, "P4");
  ExpectLayout(WinnersRec{.TourneyNumber = -2,
                          .WinnerText = {"W1", "W2", "W3", "W4"},
                          .WinnerPrize = {"P1", "P2", "P3", "P4"}},
               image);
  EXPECT_EQ(Decode<WinnersRec>(image.Bytes).TourneyNumber, -2);
}

TEST(Records, Course) {
  ExpectLayout(CourseRec{.CourseFile = "PINE", .CourseName = "Pine Hills"},
               Image(38).Text(0, "PINE").Text(8, "Pine Hills"));
  EXPECT_EQ(EmptyCoursesFile(), std::string(3800, ' '));
}

TEST(Records, Index) {
  CourseIndex index{.Globals = 1,
                    .Tournament = 2,
                    .Descriptions = {3},
                    .Variables = {4},
                    .Landscapes = {5},
                    .Greens = {6}};
  index.Greens[17] = 100000;
  // Each table of 18 offsets takes 72 bytes, yet the next one starts 73 further on, at 81, 154 and
  // 227. The byte between is expected to be zero, hence the fill.
  Image image(299, 0);
  image.Long(0, 1).Long(4, 2).Long(8, 3).Long(81, 4).Long(154, 5).Long(227, 6).Long(295, 100000);
  ExpectLayout(index, image);
}

TEST(Records, NumbersTooLargeForAWordDoNotWrap) {
  // Values are held at the nearest limit of a signed word. Wrapping would turn -40000 into 25536
  // and 32768 into -32768.
  const PlayerRec read = Decode<PlayerRec>(Encode(PlayerRec{.ToPar = -40000, .Sessions = 32768}));
  EXPECT_EQ(read.ToPar, -32768);
  EXPECT_EQ(read.Sessions, 32767);
}

}  // namespace
}  // namespace talvern::testing
