// What the probe, a small program on the real devices, and its tests agree on.
#pragma once

namespace talvern::testing {

inline constexpr int PROBE_NO_LINE = 2;  // exit statuses
inline constexpr int PROBE_HUNG_UP = 3;

}  // namespace talvern::testing
