#include "common/waiting.h"

#include "common/dos_files.h"

namespace talvern {

void LeaveIfHungUp() {
  if (IsHungUp()) throw HungUp{};
}

void WaitSeconds(float seconds) {
  SleepUntil(EndOfPause(std::chrono::round<Duration>(std::chrono::duration<float>(seconds))));
}

bool PollForSize(std::string_view name, std::int64_t completeSize, int polls) {
  for (int count = 0; count <= polls; ++count) {
    WaitSeconds(1.0f);
    LeaveIfHungUp();  // a wait cut short must not pass for a file that never came
    if (FileSize(name) == completeSize) return true;
  }
  return false;
}

}  // namespace talvern
