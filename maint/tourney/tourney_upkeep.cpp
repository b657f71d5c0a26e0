/*
 * Makes sure that the tournament file can be used before anything reads it. TourneyBuild describes
 * the file once, with its full size, how to create it and what to tell the operator, and both
 * loading and waiting hand that description to the shared build code. Loading goes in a fixed
 * order: create or wait, read the record, report a failure, then write the end mark.
 */
#include "maint/tourney/tourney_upkeep.h"

#include "maint/frame/build_wait.h"
#include "maint/frame/held_files.h"

namespace talvern::grevman {
namespace {

FileResult CreateTourneyFile(const Utility& utility) {
  return RebuildTourneyFile(GameFile(utility, TOURNEY_FILE));
}

// The size given here is what a complete file is measured by, so it has to agree with what
// RebuildTourneyFile writes.
BuiltFile TourneyBuild() {
  return {.Name = TOURNEY_FILE,
          .CompleteSize = TOURNEY_FILE_BYTES,
          .Create = CreateTourneyFile,
          .CreateDenial = MAY_NOT_START_TOURNEY,
          .InUse = TourneyBeingModified(),
          .BeingBuilt = {.Status = "Please wait until the new tournament file is fully built.",
                         .Text = {"Just a moment.  Apparently, another person is",
                                  "starting a new tournament file.  Let's wait for",
                                  "a maximum of 30 seconds for the file to be ", "built."},
                         .WaitsForKey = false},
          .Corrupted = {.Status = "A new tournament file will be created.",
                        .Text = {"The tournament file is apparently corrupted.",
                                 "Press a key to build a new one.         "}},
          .BuiltAfterAll = {.Text = {"HOLD THE PHONE!  The tournament file has",
                                     "finally been built.  It sure took   ",
                                     "long enough, though.                "},
                            .WaitsForKey = false}};
}

// Only the size counts, so a station that may not write the mark can go on without it.
void MarkTourneyComplete(std::string_view name) {
  (void)SharedFile(name).Write(TOURNEY_REC_BYTES, TourneyEndMark);
}

}  // namespace

Notice TourneyBeingModified() {
  return {TRY_AGAIN_LATER,
          {"Sorry, but the tournament is currently", "being modified by someone else."}};
}

std::optional<TourneyRec> LoadOrCreateTourney(const Utility& utility) {
  if (!CreateOrWaitForBuild(utility, TourneyBuild())) return std::nullopt;
  const std::string name = GameFile(utility, TOURNEY_FILE);
  const Result<TourneyRec> tourney = PeekRecord<TourneyRec>(name, TOURNEY_RANGE);
  ShowNotice(utility, NoticeOfFailure(tourney, "The tournament file could not be read.",
                                      TourneyBeingModified()));
  // The operator has been given the notice by now, so callers can simply stop when the result is
  // empty.
  if (!tourney) return std::nullopt;
  // Reached only once the record has been read; a failed read leaves the file without a new mark.
  MarkTourneyComplete(name);
  return *tourney;
}

bool WaitForTourneyBuild(const Utility& utility) {
  return WaitForBuild(utility, TourneyBuild());
}

}  // namespace talvern::grevman
