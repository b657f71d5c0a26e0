/*
 * Waits for keys up to a deadline, looking for a hang-up before each look at the keyboard.
 */
#include "maint/frame/keyboard.h"

#include "common/display.h"
#include "common/waiting.h"

namespace talvern::grevman {

std::optional<Key> ReadKeyUntil(Instant deadline) {
  for (;; WaitForInput(deadline)) {
    LeaveIfHungUp();
    const std::optional<Key> key = TakeKey();
    // At the deadline this gives back an empty key.
    if (key || Now() >= deadline) return key;
  }
}

Key ReadKey() {
  return ReadKeyUntil(NEVER).value_or(KEY_ESC);
}

Key WaitKey() {
  ClearKeyBuffer();
  return ReadKey();
}

}  // namespace talvern::grevman
