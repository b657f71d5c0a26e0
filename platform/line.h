// The serial line to a caller. A program has at most one. Its loss shows in IsHungUp().
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace talvern {

enum class Framing { EightNone, SevenEven };

struct LineMode {
  int Port = 1;              // the n of COMn
  std::optional<int> Speed;  // empty keeps the device's own
  Framing Bits = Framing::EightNone;
  Duration CarrierTimeout{};
};

// COMn is the entry of that name in the current folder, else the machine's serial port n.
[[nodiscard]] bool OpenLine(const LineMode& mode);

// Sends what is still queued and puts the device back as it was found.
void CloseLine();

// Queues bytes for the caller; they leave at the next wait. A lost line swallows them.
void SendToLine(std::string_view bytes);

// All that the caller has typed since the last call, without waiting.
std::string ReceiveFromLine();

// Drops all that the caller has typed, and the rest of a burst of it that the line is still
// handing on. A caller who never stops is given up on after a second.
void DropFromLine();

}  // namespace talvern
