// What the real clock, terminal and line know of each other.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace talvern::devices {

// wait.cpp
void CatchSignals();
void NoteHangUp();
// Whether the window changed its size, or the program was resumed, since the last call.
bool TakeRepaintRequest();
// What has arrived on a device, waiting that long for it at most. Notes a hang-up.
std::string ReadDevice(int descriptor, Duration patience = {});
// Notes a hang-up if the device fails or its output stays stalled.
void WriteDevice(int descriptor, std::string_view bytes);

// terminal.cpp; the descriptor is -1 without a terminal.
int KeyboardDescriptor();
bool HasUnreadKeys();
void RefreshTerminal();

// line.cpp; the descriptor is -1 without a line.
int LineDescriptor();
void FlushLine();

}  // namespace talvern::devices
