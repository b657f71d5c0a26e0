#include "tests/maint/fixture.h"

#include <csignal>

#include "maint/frame/main_menu.h"
#include "maint/players/maintain_players.h"
#include "maint/tourney/maintain_courses.h"
#include "maint/tourney/maintain_tourney.h"

namespace talvern::testing {

using namespace grevman;

AtUtility::AtUtility() {
  WriteFile("GREVIN.EXE", "");
  WriteFile("HOLLYMER.SCR", "Name of course: Hollymer Links\nEND GLOBAL VARIABLES\n");
  StoreConfig({});
  StoreTourney(DefaultTourney());
  StorePlayer(0, RegularPlayer("ANN", "APPLE", StoredTourney()));
  StorePlayer(1, RegularPlayer("BOB", "BERRY", StoredTourney()));
}

void AtUtility::Start(std::string_view keys, const std::string& commandTail) {
  station_.emplace([=] {
    RunUtility(commandTail, {MaintainPlayers, MaintainTourney, MaintainCourses});
  });
  Type(keys);
}

void AtUtility::Type(std::string_view keys) {
  station_->Type(keys);
  Press({});
}

void AtUtility::Press(std::initializer_list<Key> keys) {
  for (Key key : keys) station_->Press(key);
  station_->RunUntil([&] { return station_->IsWaitingForKey(); }, 500ms);
}

bool IsLocked(std::string_view name, ByteRange range) {
  return SharedFile(name).Read(range) == FileStatus::Held;
}

FullDisk::FullDisk(rlim_t offset) {
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &before_);
  const rlimit limit{offset, before_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &before_);
}

}  // namespace talvern::testing
