// A game folder for one test, and quick ways to prepare and inspect its files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "common/config_file.h"
#include "common/players_file.h"
#include "common/stats_file.h"
#include "common/tourney_file.h"

namespace talvern::testing {

// A new, empty folder that is the current one for as long as it lives.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

class InFolder : public ::testing::Test {
 protected:
  TempFolder folder_;
};

// These go past the locks.
std::string ReadFile(const std::filesystem::path& name);
void WriteFile(const std::filesystem::path& name, std::string_view contents);

// A drop file's lines by their numbers, from 1, each ending in CR LF. Those left out are empty.
using DropLines = std::map<int, std::string>;
void WriteDropFile(const std::string& name, const DropLines& lines);

// Creates the players file first if there is none.
void StoreSlot(int slot, const SlotRec& contents);
void StorePlayer(int slot, const PlayerRec& player);
SlotRec StoredSlot(int slot);
PlayerRec StoredPlayer(int slot);

void StoreTourney(const TourneyRec& tourney);
TourneyRec StoredTourney();
void StoreConfig(const ConfigRec& config);
StatsRec StoredStats(const std::string& file, int hole);

// A player who has been here before and has seen this tournament's announcement.
PlayerRec RegularPlayer(std::string_view name, std::string_view password,
                        const TourneyRec& tourney);

// Another station's lock, for as long as it lives.
struct OtherStation {
  OtherStation(std::string_view name, ByteRange range) : File(name), Lock(File, range) {
    EXPECT_TRUE(Lock) << "cannot lock " << name;
  }

  SharedFile File;
  RangeLock Lock;
};

// A file of the source tree.
std::filesystem::path SourcePath(std::string_view relative);

// Makes the process an ordinary user for as long as it lives, since root may write anything.
class Unprivileged {
 public:
  Unprivileged();
  ~Unprivileged();
  Unprivileged(const Unprivileged&) = delete;

 private:
  bool wasRoot_;
};

inline constexpr int NOBODY = 65534;

// Takes the right to write from the current folder and its files, and lets everyone read them.
void MakeFolderReadOnly();

}  // namespace talvern::testing
