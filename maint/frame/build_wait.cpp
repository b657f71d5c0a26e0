#include "maint/frame/build_wait.h"

#include "common/dos_files.h"
#include "common/tourney_file.h"
#include "common/waiting.h"
#include "maint/frame/held_files.h"

namespace talvern::grevman {
namespace {

bool Create(const Utility& utility, const BuiltFile& file) {
  const FileResult created = RetryBriefly([&] { return file.Create(utility); });
  ShowNotice(utility, NoticeOfFailure(created, file.CreateDenial, file.InUse));
  return static_cast<bool>(created);
}

bool WaitOrRebuild(const Utility& utility, const BuiltFile& file) {
  const std::string name = GameFile(utility, file.Name);
  if (FileSize(name) == file.CompleteSize) return true;
  ShowNotice(utility, file.BeingBuilt);
  if (PollForSize(name, file.CompleteSize, TOURNEY_WAIT_POLLS)) return true;
  ShowNotice(utility, file.Corrupted);
  if (FileSize(name) != file.CompleteSize) return Create(utility, file);
  ShowNotice(utility, file.BuiltAfterAll);
  return true;
}

}  // namespace

bool WaitForBuild(const Utility& utility, const BuiltFile& file) {
  const bool complete = WaitOrRebuild(utility, file);
  RestoreMainScreen(utility);
  return complete;
}

bool CreateOrWaitForBuild(const Utility& utility, const BuiltFile& file) {
  if (!FileExists(GameFile(utility, file.Name)) && !Create(utility, file)) return false;
  return WaitForBuild(utility, file);
}

}  // namespace talvern::grevman
