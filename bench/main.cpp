// Measures the installed programs, each figure beside its yardstick: bench GAME_FOLDER
// TALVERN_BENCH_SECONDS sets how long processor time is counted.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "bench/figures.h"

namespace {

using namespace talvern::bench;

// The widths are minimums, so a longer text pushes its line out instead of being cut. The flush
// shows each figure at once, even when the output goes to a pipe.
void Print(const Figure& figure) {
  std::printf("%-42s %-16s %-32s %-18s %s\n", figure.Name.c_str(), figure.Measured.c_str(),
              figure.Yardstick.c_str(), figure.Target.c_str(), figure.Reached ? "" : "MISSED");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench GAME_FOLDER\n");
    return 2;
  }
  // Made absolute before any club changes the current folder, which would give a relative path
  // another meaning.
  Setting setting{.Installed = std::filesystem::absolute(argv[1])};
  if (const char* seconds = std::getenv("TALVERN_BENCH_SECONDS")) {
    setting.Window = std::chrono::seconds(std::atoi(seconds));
  }
  std::printf("The programs of %s, processor time over %lld s\n\n", setting.Installed.c_str(),
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::seconds>(setting.Window).count()));
  // The headings count as reached, so that their last column stays empty.
  Print({"Figure", "Measured", "Yardstick", "Target", true});
  bool reached = true;
  try {
    // The parts run one after another, and each prints its figures when all of them are measured.
    // A missed target does not stop the rest, but an exception does.
    for (auto* part : {Launching, Echoing, Waiting, Crowding}) {
      for (const Figure& figure : part(setting)) {
        Print(figure);
        reached = reached && figure.Reached;
      }
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench: %s\n", failure.what());
    return 1;
  }
  return reached ? 0 : 1;
}
