// Wakes at every tick of the PC's timer and does nothing else: what a program costs that watches
// the clock for a key instead of sleeping until one comes.
#include <thread>

#include "platform/clock.h"

int main() {
  for (;;) std::this_thread::sleep_for(talvern::TICK);
}
