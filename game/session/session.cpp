#include "game/session/session.h"

#include <cstdlib>
#include <new>

#include "game/session/file_waits.h"
#include "game/session/slots.h"
#include "platform/line.h"

namespace talvern::grevin {
namespace {

constexpr Pen FAREWELL_PEN{{BLINK + BLACK, GREY}, {BLINK + WHITE, BLACK}};
constexpr float FAREWELL_SECONDS = 5.0f;

Ending RunToEnd(const std::function<void()>& session) {
  try {
    session();
    return Ending::Normal;
  } catch (const SessionEnd& end) {
    return end.Why;
  } catch (const HungUp&) {
    return Ending::LineLost;
  } catch (const std::bad_alloc&) {
    return Ending::OutOfMemory;
  }
}

// The play of a practice round is dropped. Only the visit is recorded, in the stored record.
FileResult StorePracticeVisit(const Game& game) {
  const int slot = game.CurrentSlot.value();
  SharedFile players(PLAYERS_FILE);
  const RangeLock lock(players, SlotRange(slot));
  if (!lock) return lock.Taken();
  Result<PlayerRec> stored = ReadPlayer(players, slot);
  if (!stored) return stored;
  AddTo(stored->SessionsToday);
  AddTo(stored->Sessions);
  stored->TimeLimit = game.SavedTimeLimit;
  stored->SessionsPerDay = game.SavedSessionsPerDay;
  stored->LastDate = game.Today;
  if (stored->FirstDate.IsBlank()) stored->FirstDate = game.Today;
  stored->OnLine = Presence::OffLine;
  return WritePlayer(players, slot, *stored);
}

// One save and no more: the moment it is made, the player may log in elsewhere.
FileResult ReleaseSlot(Game& game) {
  if (!game.CurrentSlot) return {};
  CurrentPlayer(game).OnLine = Presence::OffLine;
  const FileResult saved = RetryFor(EXIT_PATIENCE, [&] {
    return game.PracticeRound ? StorePracticeVisit(game) : StoreOwnSlot(game);
  });
  game.CurrentSlot.reset();
  return saved;
}

std::string_view WatchdogMessage(Ending why) {
  switch (why) {
    case Ending::TimeUp: return "            YOUR TIME IS UP!         ";
    case Ending::Idle: return "   EXITING DUE TO LACK OF ACTIVITY.  ";
    case Ending::OutOfMemory: return "   ALMOST OUT OF MEMORY!  GOTTA GO!  ";
    default: return "";
  }
}

void LeaveScreens(Game& game, Ending why) {
  if (why == Ending::LineLost) {
    ClearLocalScreen(game);
    PrintLocalLine(game, "Connection was lost.");
    PrintLocalLine(game, "");
  } else if (why != Ending::Refused) {
    ClearScreen(game);
    LocateCursor(game, 1, 1);
  }
}

}  // namespace

// Nothing after RunToEnd waits for a key or runs the watchdog, so there is no second ending.
int RunSession(Game& game, const std::function<void()>& session) {
  const Ending why = RunToEnd(session);
  if (why == Ending::OutOfMemory) RingBell(game);
  const std::string_view farewell = game.CurrentSlot ? WatchdogMessage(why) : "";
  if (!farewell.empty()) {
    PrintAt(game, MESSAGE_ROW, MESSAGE_COL, FAREWELL_PEN, farewell);
    LocateCursor(game, MESSAGE_ROW, MESSAGE_PARK_COL);
  }
  const FileResult saved = ReleaseSlot(game);
  if (!farewell.empty()) WaitSeconds(FAREWELL_SECONDS);

  LeaveScreens(game, why);
  if (!saved) PrintLocalLine(game, "The player could not be saved to PLAYERS.GRV.");
  CloseLine();
  return saved && why != Ending::Refused ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace talvern::grevin
