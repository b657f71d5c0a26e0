// Random bytes on the terminals of the real programs, which decode them themselves.
#include <thread>

#include "common/text.h"
#include "tests/fuzz/fuzz.h"
#include "tests/fuzz/sessions.h"
#include "tests/support/process.h"

namespace talvern::testing {
namespace {

// A program that a sanitizer stops exits with status 1, as a refused game does; its report says it.
bool HasSanitizerReport(std::string_view output) {
  return Contains(output, "Sanitizer") || Contains(output, "runtime error");
}

// The bytes go out a few at a time, with pauses that split some Esc sequences as a slow line would,
// and only while the program has the terminal raw: before and after, Ctrl-\ is the terminal's own.
void TypeOnTerminal(const std::string& program, const std::string& bytes, FuzzCase fuzz) {
  LayOutFolder();
  const Files before = ReadFolder();
  Pty terminal;
  // The leak check at the exit of a sanitized program stops it under a tracer of its own, and a
  // hang-up that comes just then can leave it spinning there for good (4 times in some 11,000 runs
  // on a loaded machine; never in 6,000 runs of the plain build). Every other check stays on.
  Process process({.Command = {ProgramPath(program)},
                   .Terminal = &terminal,
                   .Environment = {"ASAN_OPTIONS=detect_leaks=0"}});
  EXPECT_TRUE(terminal.RunUntil([&] { return terminal.IsRaw(); }));
  for (std::size_t at = 0; at < bytes.size() && terminal.IsRaw();) {
    const std::size_t length = 1 + fuzz.Random.Below(4);
    terminal.Send(bytes.substr(at, length));
    at += length;
    terminal.Pump(std::chrono::milliseconds(fuzz.Random.Below(30)));
  }
  terminal.HangUp();
  const std::optional<int> status = process.Wait();
  terminal.Pump(100ms);
  EXPECT_TRUE(status) << program << " does not end on a hang-up:\n" << terminal.Screen().Text();
  EXPECT_GE(status.value_or(0), 0) << program << " was killed by signal " << -status.value_or(0);
  EXPECT_FALSE(HasSanitizerReport(terminal.Received())) << terminal.Received();
  ExpectOnlyAllowedWrites(before, ReadFolder(),
                          program == "grevin" ? GameMayWrite(before) : UtilityMayWrite());
}

TEST(RealPrograms, TakeAnyBytesOnTheirTerminals) {
  Fuzz(
      "terminals", 4,
      [](FuzzCase fuzz) {
        const bool isGame = fuzz.Number % 2 == 0;
        const std::string opening = isGame ? "secret\r1" : "";
        return opening + RandomBytes(fuzz.Random, 200, isGame ? GAME_KEYS : UTILITY_KEYS);
      },
      [](const std::string& bytes, FuzzCase fuzz) {
        TypeOnTerminal(fuzz.Number % 2 == 0 ? "grevin" : "grevman", bytes, fuzz);
      });
}

}  // namespace
}  // namespace talvern::testing
