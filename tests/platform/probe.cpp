// Puts the real clock, terminal and line through their paces, and reports in its parting message.
//
//   probe console              shows a test card and obeys the keys in Obey
//   probe echo [SPEED]         sends the caller all 256 bytes, then the code of each key up to "q"
//   probe flood                sends to the caller until the line is lost
//   probe pause COUNT SECONDS  pauses that many times
#include "tests/platform/probe.h"

#include <cstdlib>
#include <ctime>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "common/waiting.h"
#include "platform/console.h"
#include "platform/line.h"

namespace talvern::testing {
namespace {

void Print(int row, int col, std::string_view text) {
  for (char glyph : text) PutCell(row, col++, {glyph});
}

int Leave(int status, std::string_view message) {
  ClearConsole();
  Print(3, 1, message);
  return status;
}

// Every code, in the attribute of the same number, on the first four rows.
void ShowTestCard() {
  for (int code = 0; code < 256; ++code) {
    PutCell(code / 64 + 1, code % 64 + 1, {static_cast<char>(code), static_cast<Attribute>(code)});
  }
  Print(6, 1, HasTerminal() ? "READY" : "");
  Print(SCREEN_ROWS, 1, "BOTTOM");
  Print(SCREEN_ROWS, SCREEN_COLS - 5, "CORNER");
}

int Descend(int depth) {
  volatile char ballast[1024] = {};
  return depth < 0 ? 0 : Descend(depth + 1) + ballast[depth % 1024];
}

void Obey(Key key, std::string& typed) {
  switch (key) {
    case 'a': std::abort();
    case 'o': std::exit(Descend(0));
    case 'b': SoundBell(); break;
    case 'x': Print(6, 2, "EX"); break;
    case 'c':
      MoveCursor(20, 70);
      SetCursorShape(CursorShape::Block);
      break;
    case 'l':
      Print(9, 1, "LINGERING");
      Linger(1h);
      break;
    default: Print(8, 1, typed += '<' + IntToText(key) + '>');
  }
}

int RunConsole() {
  ShowTestCard();
  for (std::string typed; !IsHungUp(); WaitForInput(NEVER)) {
    while (const std::optional<Key> key = TakeKey()) {
      if (key == 'q') return Leave(0, "Farewell ░"_cp);
      Obey(*key, typed);
    }
  }
  return Leave(PROBE_HUNG_UP, "Hung up");
}

int RunEcho() {
  for (int code = 0; code < 256; ++code) SendToLine(std::string(1, static_cast<char>(code)));
  for (; !IsHungUp(); WaitForInput(NEVER)) {
    for (char key : ReceiveFromLine()) {
      SendToLine('<' + IntToText(CodeOf(key)) + '>');
      if (key == 'q') return 0;
    }
  }
  return PROBE_HUNG_UP;
}

int RunFlood() {
  const Instant start = Now();
  for (; !IsHungUp(); SleepUntil(Now())) SendToLine(Blanks(65536));
  return Leave(PROBE_HUNG_UP, LongToText((Now() - start) / 1s));
}

// Reports, in milliseconds, the time that has passed by the steady clock, by the time of day, and
// on the processor.
int RunPauses(int count, float seconds) {
  const Instant start = Now();
  const std::int64_t startOfDay = TimeOfDay();
  const std::clock_t startOfWork = std::clock();
  for (int done = 0; done < count; ++done) WaitSeconds(seconds);
  const Duration byDay = ((TimeOfDay() - startOfDay) * TICK + 24h) % 24h;
  return Leave(0, LongToText((Now() - start) / 1ms) + ' ' + LongToText(byDay / 1ms) + ' ' +
                      LongToText((std::clock() - startOfWork) * 1000 / CLOCKS_PER_SEC));
}

int Run(const std::vector<std::string>& words) {
  if (words.at(0) == "console") return RunConsole();
  if (words[0] == "pause") return RunPauses(std::stoi(words.at(1)), std::stof(words.at(2)));
  LineMode mode;
  if (words.size() > 1) mode.Speed = std::stoi(words[1]);
  if (!OpenLine(mode)) return PROBE_NO_LINE;
  const int status = words[0] == "flood" ? RunFlood() : RunEcho();
  CloseLine();
  return status;
}

}  // namespace
}  // namespace talvern::testing

int main(int count, char** words) {
  const talvern::Terminal terminal;
  return talvern::testing::Run({words + 1, words + count});
}
