/*
 * Takes over a caller from a bulletin board: finds the drop file, reads who is calling and how the
 * line is set, and opens that line. Each reader turns its own file layout into the same DoorInfo,
 * and gives an empty result if the file is too short. ConnectCaller copies the caller's details
 * into the Game only once the port is open. A local session returns before that, with no port and
 * no time limit taken from the file.
 */
#include "game/session/door.h"

#include <array>
#include <vector>

#include "common/waiting.h"
#include "game/session/output.h"
#include "game/session/refusals.h"
#include "game/session/watchdog.h"
#include "platform/line.h"

namespace talvern::grevin {
namespace {

// No parity, 8 data bits and 1 stop bit; the other is even parity with 7. OpenPort compares
// against this text to choose the framing.
constexpr std::string_view EIGHT_BITS = "N,8,1";
constexpr std::string_view SEVEN_BITS = "E,7,1";
constexpr Duration CARRIER_TIMEOUT = 1500ms;

// A drop file's lines in upper case, numbered from 1 as the boards' manuals number them.
struct DropFile {
  std::vector<std::string> Lines;

  bool Reaches(std::size_t number) const { return Lines.size() >= number; }
  // Unchecked: number must be at least 1, and Reaches(number) must hold.
  const std::string& Line(std::size_t number) const { return Lines[number - 1]; }
  std::string Word(std::size_t number) const { return TrimBoth(Line(number)); }
};

DropFile ReadDropFile(DosFile& file, std::size_t mostLines) {
  DropFile drop;
  while (!drop.Reaches(mostLines) && !DosAtEof(file)) {
    const std::string line = DosReadLine(file);
    // The tail of an overlong line, which the caller may have chosen, must not pass for the next.
    while (file.Error == LibErrorCode::LineTooLong) DosReadLine(file);
    // The line that failed is not kept, but those before it are. The readers' length checks then
    // decide whether they are enough.
    if (LibErrorFlag(file)) break;
    drop.Lines.push_back(Upper(line));
  }
  DosClose(file);
  return drop;
}

// The lines on which the two kinds of file have what they have in common.
struct LineNumbers {
  std::size_t Name, Password, Minutes, DataBits, Port;
};

// The file must reach the highest of these line numbers before this is called. Data bits that do
// not start with 8 count as 7 with even parity.
DoorInfo ReadCaller(const DropFile& drop, LineNumbers lines) {
  return {.CallerName = Printable(drop.Line(lines.Name)).substr(0, 15),
          .CallerPassword = Padded(drop.Line(lines.Password), PasswordText::WIDTH),
          .MinutesLeft = TextToInt(drop.Word(lines.Minutes)),
          .LineSettings =
              std::string(drop.Word(lines.DataBits).starts_with('8') ? EIGHT_BITS : SEVEN_BITS),
          .ComPort = drop.Word(lines.Port)};
}

// The n of "COMn" or "COMn:". Nothing else from a drop file may become the name of a device.
std::optional<int> PortNumber(std::string_view port) {
  if (port.ends_with(':')) port.remove_suffix(1);
  const std::string_view digits = After(port, 3);
  // "COM3:" has lost its colon by now and leaves "3". Three digits at most also keep the number
  // small, and "COM0" passes as 0.
  if (!port.starts_with("COM") || digits.empty() || digits.size() > 3 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return TextToInt(digits);
}

bool OpenPort(const DoorInfo& door) {
  // An unusable name and COM0 both become 0, which the test below turns down before any device is
  // opened.
  const int port = PortNumber(door.ComPort).value_or(0);
  const int speed = TextToInt(door.PortSpeed);
  return port > 0 && OpenLine({.Port = port,
                               .Speed = speed > 0 ? std::optional(speed) : std::nullopt,
                               .Bits = door.LineSettings == EIGHT_BITS ? Framing::EightNone
                                                                       : Framing::SevenEven,
                               .CarrierTimeout = CARRIER_TIMEOUT});
}

std::optional<DoorInfo> FindDoorInfo(Game& game) {
  std::string folder = game.Config.DropFilePath.Trimmed();
  // An empty setting stays empty and means the current directory. "C:" gets no backslash, so it
  // means the current directory of that drive.
  if (!folder.empty() && !IsOneOf(folder.back(), "\\:")) folder += '\\';
  // The order matters: where both files exist, CALLINFO.BBS is used. If it proves too short, the
  // empty result is returned and DOOR.SYS is not tried.
  for (const auto& [name, read] :
       {std::pair("CALLINFO.BBS", &ReadCallInfo), std::pair("DOOR.SYS", &ReadDoorSys)}) {
    if (!FileExists(folder + name)) continue;
    DosFile file = DosOpen(folder + name);
    return read(file);
  }
  // No return follows, so this relies on the call not coming back.
  RefuseWithoutDropFile(game);
}

}  // namespace

std::optional<DoorInfo> ReadCallInfo(DosFile& file) {
  constexpr int LOCAL_CODE = 5;
  constexpr std::array SPEEDS = {"2400", "300", "1200", "9600", "19200", "", "38400", "57400"};
  const DropFile drop = ReadDropFile(file, 29);
  const int speedCode = drop.Reaches(2) ? TextToInt(drop.Word(2)) : 0;
  // Tested before the length, since a local session needs none of the other lines.
  if (speedCode == LOCAL_CODE) return DoorInfo{.IsLocal = true};
  if (!drop.Reaches(29)) return std::nullopt;

  DoorInfo door =
      ReadCaller(drop, {.Name = 1, .Password = 7, .Minutes = 5, .DataBits = 27, .Port = 29});
  door.WantsColour = Contains(drop.Line(6), "COLOR");
  // A code outside the table sets no speed here, and the caller is still accepted.
  if (speedCode >= 0 && speedCode < std::ssize(SPEEDS)) door.PortSpeed = SPEEDS[speedCode];
  return door;
}

std::optional<DoorInfo> ReadDoorSys(DosFile& file) {
  const DropFile drop = ReadDropFile(file, 39);
  // COM0 marks a local session. An empty optional does not equal 0, so an unreadable port is not
  // taken for one.
  if (drop.Reaches(1) && PortNumber(drop.Word(1)) == 0) return DoorInfo{.IsLocal = true};
  if (!drop.Reaches(20)) return std::nullopt;

  DoorInfo door =
      ReadCaller(drop, {.Name = 10, .Password = 14, .Minutes = 19, .DataBits = 3, .Port = 1});
  const bool forcesMono = drop.Reaches(39) && drop.Line(39).starts_with('Y');
  door.WantsColour = Contains(drop.Line(20), "GR") && !forcesMono;
  door.PortSpeed = drop.Word(2).substr(0, 6);
  return door;
}

void ConnectCaller(Game& game) {
  if (game.Config.BbsMode != 'Y') return;
  PrintLocalLine(game, "Reading caller file and initializing port.");
  const std::optional<DoorInfo> door = FindDoorInfo(game);
  // door is dereferenced from here on, so this too relies on the call not returning.
  if (!door) RefuseWithoutPort(game);
  if (door->IsLocal) return;
  if (door->MinutesLeft <= 0) {
    ClearScreen(game);
    PrintAt(game, 12, 8, "Sorry, but your time allowed on this BBS has expired for today.");
    WaitSeconds(10.0f);
    EndSession();
  }
  if (!OpenPort(*door)) RefuseWithoutPort(game);

  // Set only after the port has opened, so that output is not sent to a line that is not there.
  game.Output.RemoteActive = true;
  game.LastLineCheck = Now();
  game.CallerName = door->CallerName;
  game.CallerPassword = door->CallerPassword;
  game.BbsMinutesLeft = door->MinutesLeft;
  game.MonoDisplay = !door->WantsColour;
}

}  // namespace talvern::grevin
