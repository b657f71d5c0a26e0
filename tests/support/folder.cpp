/*
 * Gives a test its own folder and puts records into files or reads them back. A TempFolder makes a
 * new folder the current one, so relative file names lead there while it lives. The storing
 * functions encode a record and write it; the reading ones load the whole file and decode the
 * record at its range. Dropping root and write permissions lets a test see what happens when
 * writing is refused.
 */
#include "tests/support/folder.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace talvern::testing {

namespace fs = std::filesystem;

namespace {

template <class Rec>
Rec StoredRecord(const std::string& file, ByteRange range) {
  // A file that cannot be opened reads as empty, so it is reported as short too.
  const std::string bytes = ReadFile(file);
  if (std::ssize(bytes) < range.Offset + range.Length) throw std::runtime_error(file + " is short");
  return Decode<Rec>(After(bytes, range.Offset));
}

}  // namespace

TempFolder::TempFolder() : previous_(fs::current_path()) {
  // Not under TMPDIR: the path must fit the configuration's 30-character field.
  std::string pattern = "/tmp/golf-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  path_ = pattern;
  // mkdtemp lets only the owner in; a program run as another user must be able to enter as well.
  fs::permissions(path_, fs::perms(0755));
  fs::current_path(path_);
}

TempFolder::~TempFolder() {
  fs::current_path(previous_);
  // MakeFolderReadOnly may have taken the right to write, without which an ordinary user could not
  // remove the entries.
  fs::permissions(path_, fs::perms::owner_all);
  fs::remove_all(path_);
}

std::string ReadFile(const fs::path& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& name, std::string_view contents) {
  std::ofstream file(name, std::ios::binary);
  file << contents;
  EXPECT_TRUE(file.flush()) << "cannot write " << name;
}

void WriteDropFile(const std::string& name, const DropLines& lines) {
  std::string text;
  for (int number = 1; number <= lines.rbegin()->first; ++number) {
    const auto line = lines.find(number);
    text += (line == lines.end() ? "" : line->second) + "\r\n";
  }
  WriteFile(name, text);
}

void StoreSlot(int slot, const SlotRec& contents) {
  if (!fs::exists(PLAYERS_FILE)) WriteFile(PLAYERS_FILE, EmptyPlayersFile());
  // Opening for both reading and writing keeps the old contents; output alone would empty the file
  // and lose the other slots.
  std::fstream file(PLAYERS_FILE, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(SlotRange(slot).Offset) << Encode(contents);
}

void StorePlayer(int slot, const PlayerRec& player) {
  StoreSlot(slot, {player});
}

SlotRec StoredSlot(int slot) {
  return StoredRecord<SlotRec>(PLAYERS_FILE, SlotRange(slot));
}

PlayerRec StoredPlayer(int slot) {
  return StoredSlot(slot).Player;
}

void StoreTourney(const TourneyRec& tourney) {
  WriteFile(TOURNEY_FILE, Encode(tourney).append(TourneyEndMark));
}

TourneyRec StoredTourney() {
  return StoredRecord<TourneyRec>(TOURNEY_FILE, TOURNEY_RANGE);
}

void StoreConfig(const ConfigRec& config) {
  WriteFile(CONFIG_FILE, Encode(config));
}

StatsRec StoredStats(const std::string& file, int hole) {
  return StoredRecord<StatsRec>(file, StatsRange(hole));
}

PlayerRec RegularPlayer(std::string_view name, std::string_view password,
                        const TourneyRec& tourney) {
  return {.Password = password,
          .PlayerName = name,
          .TourneyNumber = tourney.TourneyNumber,
          .TourneyStamp = tourney.StartStamp,
          .Sessions = 1,
          .FirstDate = "01/02/2026",
          .LastDate = "01/02/2026",
          .Colour = true};
}

fs::path SourcePath(std::string_view relative) {
  return fs::path(TALVERN_SOURCE_DIR) / relative;
}

Unprivileged::Unprivileged() : wasRoot_(geteuid() == 0) {
  // Only the effective user changes. The real one stays root, which is what lets the destructor
  // switch back.
  if (wasRoot_ && seteuid(NOBODY) != 0) throw std::runtime_error("cannot become nobody");
}

Unprivileged::~Unprivileged() {
  if (wasRoot_ && seteuid(0) != 0) std::abort();
}

void MakeFolderReadOnly() {
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    // Setting permissions follows a link, so this would otherwise change a file outside the
    // folder.
    if (!entry.is_symlink()) fs::permissions(entry, fs::perms(0555));
  }
  fs::permissions(".", fs::perms(0555));
}

}  // namespace talvern::testing
