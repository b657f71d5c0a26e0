// The game as the door of a bulletin board: the board's drop file, and the line it names.
#pragma once

#include <optional>
#include <string>

#include "common/dos_files.h"
#include "game/session/game.h"

namespace talvern::grevin {

struct DoorInfo {
  bool IsLocal = false;  // the caller sits at the board's own keyboard; nothing else is set
  std::string CallerName;
  std::string CallerPassword;
  long MinutesLeft = 0;
  bool WantsColour = false;
  std::string PortSpeed;  // may be empty
  std::string LineSettings;
  std::string ComPort;
};

// Empty if the file ends too early.
std::optional<DoorInfo> ReadCallInfo(DosFile& file);
std::optional<DoorInfo> ReadDoorSys(DosFile& file);

// In BBS mode, reads the drop file and opens the caller's line, or ends the session.
void ConnectCaller(Game& game);

}  // namespace talvern::grevin
