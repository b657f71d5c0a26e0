// GREVMAN, the operator's utility.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "maint/frame/main_menu.h"
#include "maint/players/maintain_players.h"
#include "maint/tourney/maintain_courses.h"
#include "maint/tourney/maintain_tourney.h"

int main(int argc, char** argv) {
  using namespace talvern;
  using namespace talvern::grevman;

  // In a form, Ctrl-C ends a field like any other control key, and must not lose the form.
  const Terminal terminal(ControlC::IsAKey);
  if (!HasTerminal()) {
    std::fputs("GREVMAN needs a terminal for its input and output.\n", stderr);
    return EXIT_FAILURE;
  }
  std::string commandTail;
  for (int i = 1; i < argc; ++i) commandTail.append(" ").append(argv[i]);
  RunUtility(commandTail, {MaintainPlayers, MaintainTourney, MaintainCourses});
  return EXIT_SUCCESS;
}
