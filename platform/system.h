// Small conveniences over the system's calls, for this layer's own use.
#pragma once

#include <cerrno>
#include <ctime>

#include "platform/clock.h"
#include "platform/file_result.h"

namespace talvern {

// The failure that errno describes.
inline FileResult LastFailure() {
  const int error = errno;
  if (error == ENOENT || error == ENOTDIR) return {FileStatus::Missing, error};
  return {error == EEXIST ? FileStatus::Exists : FileStatus::Refused, error};
}

inline DateTime ToDateTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace talvern
