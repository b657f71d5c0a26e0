// The whole utility on the test devices, in a game folder of its own.
#pragma once

#include <sys/resource.h>

#include <initializer_list>
#include <optional>

#include "tests/support/folder.h"
#include "tests/support/station.h"

namespace talvern::testing {

inline constexpr char ACCESS_BOX[] = "necessary access rights";
inline constexpr char MODIFIED_BOX[] = "being modified by someone else";
inline constexpr char SUB_MENU[] = "Select the appropriate function";
inline constexpr char MAIN_MENU[] = "Press Enter to ";

// The folder starts with a configuration, a tournament, its script, and two players.
class AtUtility : public InFolder {
 protected:
  AtUtility();

  // Ends the last run first.
  void Start(std::string_view keys = "", const std::string& commandTail = "");
  // Both run on until the utility wants another key.
  void Type(std::string_view keys);
  void Press(std::initializer_list<Key> keys);
  ::testing::AssertionResult Shows(std::string_view text) { return station_->Shows(text); }

  std::optional<Station> station_;
};

bool IsLocked(std::string_view name, ByteRange range);

// For as long as it lives, no write gets past that offset of any file.
class FullDisk {
 public:
  explicit FullDisk(rlim_t offset);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;

 private:
  rlimit before_{};
};

}  // namespace talvern::testing
