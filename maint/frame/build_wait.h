// Data files that are missing, or that another station is still building.
#pragma once

#include "maint/frame/notices.h"

namespace talvern::grevman {

// A file that is known to be complete by its size, and what the operator is told about it.
struct BuiltFile {
  std::string_view Name;
  int CompleteSize = 0;
  FileResult (*Create)(const Utility&) = nullptr;  // if it is missing or damaged
  std::string CreateDenial;
  Notice InUse;
  Notice BeingBuilt;
  Notice Corrupted;
  Notice BuiltAfterAll;
};

// Gives the builder 30 seconds, then builds the file anew after a key. False, after a notice, if
// that fails.
[[nodiscard]] bool WaitForBuild(const Utility& utility, const BuiltFile& file);

// The same, except that a missing file is created at once.
[[nodiscard]] bool CreateOrWaitForBuild(const Utility& utility, const BuiltFile& file);

}  // namespace talvern::grevman
