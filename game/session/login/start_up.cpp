/*
 * Brings the program from a blank console to the start of play. The steps build on each other: the
 * configuration comes before the connection, the data files are checked before they are loaded,
 * and the players' slots must be in memory before the display can be chosen to suit the caller.
 * The login comes near the end because it needs the drawn screen, and the course follows it
 * because the player may choose one for practice.
 */
#include "game/session/login/start_up.h"

#include <algorithm>

#include "common/data_files.h"
#include "common/dates.h"
#include "common/scrambled.h"
#include "game/pages/pages.h"
#include "game/play/course/loading.h"
#include "game/session/door.h"
#include "game/session/file_waits.h"
#include "game/session/guard.h"
#include "game/session/layout.h"
#include "game/session/login/claims.h"
#include "game/session/login/login.h"
#include "game/session/slots.h"
#include "game/session/tourney.h"

namespace talvern::grevin {
namespace {

void ReadConfig(Game& game) {
  // The defaults would make this a local game, which is not worth creating a file for.
  if (!HasTerminal() && FileSize(CONFIG_FILE) < CONFIG_RANGE.Length) RefuseWithoutTerminal(game);
  const auto announce = [&] {
    ShowWaitingScreen(game, 15, "Waiting for the configuration file to be unlocked...");
  };
  game.Config = *RetryFileOperation(
      game, LoadOrCreateConfig, announce, [&] { ClearLocalScreen(game); }, RETRY_PAUSE);
}

void CheckShareAndAccess(Game& game) {
  PrintLocalLine(game, "Checking for presense of the TSR SHARE program.");
  // Locks are tried out on the configuration file before the players file is touched, since
  // stations share that file and rely on them.
  if (!LocksWork(CONFIG_FILE)) RefuseWithoutShare(game);
  if (!FileExists(PLAYERS_FILE) && !CreatePlayerFile(game, When::AtStartUp)) {
    RefuseWithoutAccess(game);
  }
  (void)WaitForFile(game, ONE_MOMENT, [&] {
    WaitForPlayersFile(game);
    SharedFile players(PLAYERS_FILE);
    return WriteTailRecord(players);
  });
}

// A known caller sees even the login in their own colours. Anyone else keeps the board's word.
void ChooseDisplay(Game& game) {
  if (!game.Output.RemoteActive) {
    game.MonoDisplay = !IsColourDisplay(GetDisplayType());
    return;
  }
  const auto isCaller = [&](const PlayerRec& slot) {
    return HasPassword(slot, game.CallerPassword);
  };
  // Looks in the slots as loaded at start-up. Nothing is claimed here, so the login searches for
  // the password again.
  if (const auto* own = std::ranges::find_if(game.Slots, isCaller); own != game.Slots.end()) {
    game.MonoDisplay = !own->Colour;
  }
}

}  // namespace

void InitializeGame(Game& game) {
  ClearLocalScreen(game);
  PrintLocalLine(game, ProductTitle());
  PrintLocalLine(game, "");
  PrintLocalLine(game, "Initializing.");
  // Needed before the login, which compares it with the player's last date to count the day's
  // sessions.
  game.Today = DateText(LocalTime());
  game.SessionStart = game.LastKeyTime = Now();

  ReadConfig(game);
  ConnectCaller(game);
  // Tested only after ConnectCaller, because a remote caller can play without a local terminal.
  if (!HasTerminal() && !game.Output.RemoteActive) RefuseWithoutTerminal(game);
  CheckShareAndAccess(game);
  LoadOrCreateTourney(game);
  LoadPlayerSlots(game);

  ChooseDisplay(game);
  BuildScreenLayout(game);
  RedrawScreen(game);
  LoginPlayer(game);
  RefreshTourneyInfo(game, Refresh::Forced);
  LoadCourseGlobals(game);
}

}  // namespace talvern::grevin
