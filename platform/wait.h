// The only places where a program stands still. Each first brings the terminal up to date and sends
// what is queued for the caller.
#pragma once

#include "platform/clock.h"

namespace talvern {

// Whether there is nobody left to work for: the terminal has vanished, the caller's line is lost,
// or the program was told to stop. From then on no wait takes any time.
bool IsHungUp();

void SleepUntil(Instant deadline);

// Like SleepUntil, but a key from the keyboard or the caller ends it early.
void WaitForInput(Instant deadline);

// Sleeps even after a hang-up, for the last few tries at a lock on the way out.
void Linger(Duration pause);

}  // namespace talvern
