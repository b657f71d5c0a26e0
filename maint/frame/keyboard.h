// Waiting for keys. Each of these throws HungUp when the operator is gone.
#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/keys.h"

namespace talvern::grevman {

// Empty if none comes in time.
std::optional<Key> ReadKeyUntil(Instant deadline);
Key ReadKey();

// Drops the keys typed ahead first: one pressed during a long wait must not answer what follows.
Key WaitKey();

constexpr bool MeansUp(Key key) {
  return key == KEY_UP || key == KEY_SHIFT_TAB;
}

constexpr bool MeansDown(Key key) {
  return key == KEY_DOWN || key == KEY_TAB;
}

constexpr bool MeansChoose(Key key) {
  return key == KEY_ENTER || key == ' ';
}

}  // namespace talvern::grevman
