/*
 * Keeps the players file usable: waits while another station builds or copies it, creates it when
 * it is missing, tells whether a player is on-line, and swaps it for an empty one after a backup.
 * The looks taken before a prompt open the file and let it go again, so what they find can be out
 * of date a moment later. The replacement therefore tests once more on an exclusive handle, and
 * copies and empties the file on that same handle. Creating and waiting for a build are left to
 * the shared build wait, which gets its size, texts and creating function from here.
 */
#include "maint/players/players_upkeep.h"

#include <algorithm>

#include "common/data_files.h"
#include "maint/frame/build_wait.h"
#include "maint/frame/held_files.h"
#include "maint/frame/snapshot.h"

namespace talvern::grevman {
namespace {

constexpr char BACKUP_FILE[] = "PLAYERS.BAK";
constexpr char MAY_NOT_START_FILE[] = "You may not start a new players file.";

Notice PlayersFileInUse() {
  return {"You may not start a new player file until everyone is done using it.",
          {"Sorry, but one or more persons are", "currently using the player file.  "}};
}

void ShowCreation(const Utility& utility) {
  ShowProgress(utility, "Please wait while the player file is being created.",
               "CREATING NEW PLAYER FILE...");
}

// A damaged file is kept under a name of its own: it must not take the place of a good backup.
FileResult CreatePlayerFile(const Utility& utility) {
  ShowCreation(utility);
  return RebuildDataFile(GameFile(utility, PLAYERS_FILE), EmptyPlayersFile());
}

// CreateOrWaitForBuild and WaitForBuild are given this same description, so both hold the file to
// one complete size and show the same texts. CreatePlayerFile goes along as a function and is not
// called here.
BuiltFile PlayersBuild() {
  return {.Name = PLAYERS_FILE,
          .CompleteSize = PLAYERS_FILE_BYTES,
          .Create = CreatePlayerFile,
          .CreateDenial = MAY_NOT_START_FILE,
          .InUse = PlayersFileInUse(),
          .BeingBuilt = {.Status = "Please wait until the new player file is fully built.",
                         .Text = {"Just a moment.  Apparently, another person is",
                                  "starting a new player file.  Let's wait for",
                                  "a maximum of 30 seconds for the file to be ", "built."},
                         .WaitsForKey = false},
          .Corrupted = {.Status = "A new player file will be created.",
                        .Text = {"The player file is apparently corrupted.",
                                 "Press a key to build a new one.         "}},
          .BuiltAfterAll = {.Text = {"HOLD THE PHONE!  The player file has",
                                     "finally been built.  It sure took   ",
                                     "long enough, though.                "},
                            .WaitsForKey = false}};
}

// True once the file can be opened. The waiting text comes up only after a first try has found the
// file held, and the main screen is put back when the retries end, whatever their result.
bool WaitForBackupCopy(const Utility& utility) {
  // Only the result of each try is kept. The file object is a temporary, so nothing stays open
  // between one try and the next.
  const auto tryToOpen = [&] { return SharedFile(GameFile(utility, PLAYERS_FILE)).Opened(); };
  FileResult opened = tryToOpen();
  if (opened == FileStatus::Held) {
    ShowNotice(utility, Notice{.Status = "One moment please...",
                               .Text = {"Just a moment.  Apparently, someone else",
                                        "has just started a new player file and",
                                        "the player file is currently being",
                                        "copied to the PLAYERS.BAK backup file."},
                               .WaitsForKey = false});
    opened = RetryWhileHeld(tryToOpen);
    RestoreMainScreen(utility);
  }
  // A file that is still held after the retries gives false without this refusal, which is for the
  // other failures.
  if (!opened && opened != FileStatus::Held) {
    ShowNotice(utility, AccessRefusal("The player file could not be opened."));
  }
  return static_cast<bool>(opened);
}

// Nobody can log in between the last test and the new file, as all of it is done on one exclusive
// handle. Gives the notice of what stood in the way.
Outcome BackUpAndEmptyPlayersFile(const Utility& utility) {
  SharedFile players = OpenAlone(GameFile(utility, PLAYERS_FILE));
  FileResult result = players.Opened();
  // The operator may have taken long over the prompt, so the roster is read again now that the
  // file is open alone. A login since the first look ends it here, before anything is copied or
  // emptied.
  if (result && IsInUse(ReadRoster(players))) return PlayersFileInUse();
  // Each step needs the one before it. If the copy to PLAYERS.BAK fails, the players are not
  // emptied, and the copy's failure is what the notice reports.
  if (result) result = CopyFile(players, GameFile(utility, BACKUP_FILE));
  if (result) result = ReplaceOrKeepContents(players, EmptyPlayersFile());
  return NoticeOfFailure(result, MAY_NOT_START_FILE, PlayersFileInUse());
}

}  // namespace

// The build comes first, as a file must exist before the second wait can open it. If the first
// part gives false, the second is not tried.
bool PreparePlayersFile(const Utility& utility) {
  ShowProgress(utility, "One moment please...", "READING PLAYER FILE...");
  return CreateOrWaitForBuild(utility, PlayersBuild()) && WaitForBackupCopy(utility);
}

// The other way round from PreparePlayersFile: the copy is waited out first, so the build check
// looks at a file that can be opened again.
bool WaitForPlayersFile(const Utility& utility) {
  return WaitForBackupCopy(utility) && WaitForBuild(utility, PlayersBuild());
}

// Finds out by really writing, and to the tail record, so no player's slot is touched by the test.
Outcome TestPlayersWriteAccess(const Utility& utility, const std::string& denial) {
  SharedFile players(GameFile(utility, PLAYERS_FILE));
  return NoticeOfFailure(WriteTailRecord(players), denial);
}

Roster PeekRoster(const Utility& utility) {
  return ReadRoster(SharedFile(GameFile(utility, PLAYERS_FILE), OpenMode::Read));
}

bool IsInUse(const Roster& roster) {
  // A slot that could not be read counts as in use, since nobody can tell whether its player is
  // on-line. One such slot among otherwise idle ones is enough to give true.
  return std::ranges::any_of(roster, [](const auto& slot) { return !slot || IsOnLine(*slot); });
}

bool IsAnyoneUsingPlayersFile(const Utility& utility) {
  ShowProgress(utility, "Please wait while I check to see if anyone is using the player file.");
  return IsInUse(PeekRoster(utility));
}

Outcome StartNewPlayerFile(const Utility& utility) {
  // Both tests come before the question, so the operator is not asked to confirm something that
  // would be refused anyway. Neither keeps the file open during the prompt.
  if (Outcome refusal = TestPlayersWriteAccess(utility, MAY_NOT_START_FILE)) return refusal;
  if (IsAnyoneUsingPlayersFile(utility)) return PlayersFileInUse();
  if (!Confirm(utility,
               {"Press Y then Enter to start a new player file or press the Esc key to cancel.",
                "Starting a new player file deletes all of the current players.",
                "Start a new player file (Y or N) ? :"})) {
    return NO_NOTICE;
  }
  ShowCreation(utility);
  if (Outcome failure = BackUpAndEmptyPlayersFile(utility)) return failure;
  return Notice{"You can go back to the old players by copying PLAYERS.BAK over PLAYERS.GRV.",
                {"All players have been deleted.", "", "The old PLAYERS.GRV file has",
                 "been copied to PLAYERS.BAK."},
                ColorTable::SUCCESS};
}

}  // namespace talvern::grevman
