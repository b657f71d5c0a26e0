/*
 * Runs the utility from the choice of display to the cleared screen at the end. RunUtility reads
 * the configuration, draws and saves the main screen, checks that file locks work and then stays
 * in the menu until the exit item is chosen. One Utility is passed through all of it, and a HungUp
 * thrown anywhere below ends up in RunUtility.
 */
#include "maint/frame/main_menu.h"

#include <algorithm>

#include "common/players_file.h"
#include "common/waiting.h"
#include "maint/frame/configuration.h"
#include "maint/frame/keyboard.h"
#include "maint/frame/main_screen.h"
#include "maint/frame/sub_menu.h"

namespace talvern::grevman {
namespace {

// The last item has no action, so its index is also the number of actions in RunMainMenu.
constexpr int EXIT_ITEM = MAIN_MENU.size() - 1;

DisplayType ChooseDisplay(std::string_view commandTail) {
  // Leading blanks and lower case make no difference, and only the beginning counts: " /bw" forces
  // monochrome as well.
  const std::string tail = Upper(TrimLeft(commandTail));
  const bool forced = tail.starts_with("/B") || tail.starts_with("MONO");
  return forced ? DisplayType::ForcedMono : GetDisplayType();
}

void CheckShareLoaded(const Utility& utility) {
  // Tries out locking on the players file itself. The operator is only warned, and the utility
  // goes on.
  if (LocksWork(GameFile(utility, PLAYERS_FILE))) return;
  const Lines warning = {
      "   WARNING !  WARNING!   WARNING!   WARNING!  ",
      "",
      "The TSR SHARE program is not present.  Grevman",
      "may not be able to fully function properly.   ",
      "",
      "Before running Grevman and Grevin, please run ",
      "the 'SHARE' program that comes with DOS.  This",
      "program allows the Grevin and Grevman software",
      "to work in a multi-user environment.  To run  ",
      "the program, simply type SHARE from DOS.  If ",
      "you get a 'bad command' message, try running  ",
      "the program from your DOS directory.  If you  ",
      "don't have a copy of the 'SHARE.EXE.' program,",
      "you can get a copy of the file from your local",
      "dealer.  We attempted to get permission to    ",
      "include copies of the TSR SHARE program with  ",
      "the Grevin software, but were not successful. ",
      "",
      "                   THANK YOU                  ",
  };
  ShowNotice(utility,
             Notice{"Both Grevin and Grevman need the TSR SHARE program to be running.", warning});
}

int ChooseMainItem(const Utility& utility, int selected) {
  ClearKeyBuffer();
  for (;;) {
    // Wipes out the highlight of the previous pass before the new one is drawn.
    RestoreMainScreen(utility);
    ShowInstruction(utility, MENU_INSTRUCTION);
    HighlightMainItem(utility, selected);
    ShowStatus(utility, MAIN_MENU[selected].Help);
    const Key key = Upper(ReadKey());
    if (key == KEY_ESC) return EXIT_ITEM;
    if (MeansChoose(key)) return selected;
    if (MeansUp(key)) selected = std::max(selected - 1, 0);
    if (MeansDown(key)) selected = std::min(selected + 1, EXIT_ITEM);
    for (int item = 0; item <= EXIT_ITEM; ++item) {
      if (key == MAIN_MENU[item].HotKey) return item;
    }
  }
}

void RunMainMenu(Utility& utility, const Maintenance& maintenance) {
  // Must follow the order of MAIN_MENU, since the chosen index picks the action. An item added to
  // the menu without an action here would leave a null pointer in the array.
  const std::array<void (*)(Utility&), EXIT_ITEM> actions = {
      maintenance.Players, maintenance.Tourney, maintenance.Courses, EditConfiguration};
  // item keeps its value, so the menu comes back with the highlight on the item just run.
  for (int item = 0; (item = ChooseMainItem(utility, item)) != EXIT_ITEM;) {
    RestoreMainScreen(utility);
    actions[item](utility);
  }
}

// Whatever stayed on the screen would be printed as a parting message.
void ExitUtility() {
  SetCursorShape(CursorShape::Hidden);
  ClearConsole();
}

}  // namespace

void RunUtility(std::string_view commandTail, const Maintenance& maintenance) {
  // Comes first, because ReadConfig may already show notices that need the colours of the display.
  Utility utility{.VideoAdapter = ChooseDisplay(commandTail)};
  try {
    if (ReadConfig(utility)) {
      DrawMainScreen(utility);
      // Taken before a warning or a highlight is drawn, so that neither becomes part of the saved
      // image.
      utility.MainScreenImage = SaveScreen();
      CheckShareLoaded(utility);
      RunMainMenu(utility, maintenance);
    }
  } catch (const HungUp&) {  // the way here has released every lock and file
  }
  // Reached on all three ways out: no configuration, the exit item and a hang-up.
  ExitUtility();
}

}  // namespace talvern::grevman
