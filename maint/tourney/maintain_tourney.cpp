/*
 * Runs the tournament menu: viewing, editing, hole sponsors and starting a new tournament. A visit
 * object carries the last seen record and the form from one action to the next. The actions that
 * change something hold the tournament record first and keep it until they are done, so no other
 * station can alter it behind an open form. Editing and starting anew prepare the record in the
 * same way, but editing saves it in place, while a new tournament goes through a changeover that
 * also records the winners and resets the scores.
 */
#include "maint/tourney/maintain_tourney.h"

#include "common/announcement.h"
#include "common/course_script.h"
#include "common/dates.h"
#include "maint/frame/keyboard.h"
#include "maint/frame/new_limits.h"
#include "maint/frame/sub_menu.h"
#include "maint/players/players_upkeep.h"
#include "maint/tourney/changeover.h"
#include "maint/tourney/course_scripts.h"
#include "maint/tourney/standings.h"
#include "maint/tourney/tourney_form.h"
#include "maint/tourney/tourney_upkeep.h"

namespace talvern::grevman {
namespace {

// What lasts from one action to the next.
struct Visit {
  TourneyRec Tourney;  // as last seen, for a view while another station has it locked
  TourneyForm Form;    // a new tournament starts from whatever this holds
};

HeldRecord<TourneyRec> HoldTourney(const Utility& utility) {
  return {GameFile(utility, TOURNEY_FILE), TOURNEY_RANGE};
}

// Adds the notice for a record that another station holds. The changeover does not use this, as
// being held can there mean that a player is logged in.
Outcome TourneyFailure(FileResult result, const std::string& denial) {
  return NoticeOfFailure(result, denial, TourneyBeingModified());
}

std::string ReadCourseName(const Utility& utility, std::string_view course) {
  DosFile script = OpenScript(utility, course);
  const std::optional<std::string> name = FindCourseName(script);
  // The name is missing both when the script is held by an editor and when the script has none,
  // and this flag tells the two apart. Either way the text "(unknown course)" is used and the
  // saving goes on.
  if (LibErrorFlag(script)) {
    ShowNotice(utility,
               Notice{"The tournament information will be saved except for the name of the course.",
                      {"Excuse me, but someone is currently editing",
                       "that course script file.  I won't be able  ",
                       "to retreive the name of the course at this ",
                       "time.  To have the name of the course the  ",
                       "tournament will be played on included in   ",
                       "the description of the tournament, simply  ",
                       "edit this tournament (keeping everything   ",
                       "the same) when no none is editing that     ",
                       "course script file.                        "}});
  }
  return TrimBoth(name.value_or("(unknown course)"));
}

// The record to be saved; empty at Esc. After this no key is awaited until it is written.
std::optional<TourneyRec> PrepareTourney(const Utility& utility, Visit& visit, TourneyMode mode) {
  std::optional<TourneyRec> tourney = TourneyFormLoop(utility, visit.Form, visit.Tourney, mode);
  // Nothing has been written yet, so at Esc the callers simply return and their hold on the record
  // ends.
  if (!tourney) return std::nullopt;
  tourney->CourseName = ReadCourseName(utility, tourney->CourseFile.Trimmed());
  // Set anew for an edit as well as for a new tournament. The sponsors' action does not come
  // through here and so leaves the stamp alone.
  tourney->StartStamp = StampText(LocalTime());
  // Only a new tournament gets the next number: after number 7 comes 8, while an edit of 7 stays
  // 7.
  if (mode == TourneyMode::New) ++tourney->TourneyNumber;
  RestoreMainScreen(utility);
  ShowProgress(
      utility, "Please wait while the tournament file is being created.",
      mode == TourneyMode::New ? "CREATING NEW TOURNAMENT FILE..." : "UPDATING TOURNAMENT FILE...");
  return tourney;
}

// Passes over a players file that is missing or incomplete, and the slots that others hold.
FileResult NormalizeBlankPasswords(const Utility& utility) {
  const std::string name = GameFile(utility, PLAYERS_FILE);
  // The size is tested first because the slots are then written by position, which makes sense
  // only in a complete file. Giving success here lets the edit end normally.
  if (FileSize(name) != PLAYERS_FILE_BYTES) return {};
  const Roster roster = PeekRoster(utility);
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    // The roster was read without holding the slots, and serves to pick out the few that need a
    // change. The others are not locked at all.
    if (!roster[slot] || !HasUnscrambledBlankPassword(*roster[slot])) continue;
    HeldRecord<PlayerRec> player(name, SlotRange(slot));
    if (player && !HasUnscrambledBlankPassword(*player)) continue;
    player->Password = "";
    if (const FileResult saved = player.Save(); !saved && saved != FileStatus::Held) return saved;
  }
  return {};
}

Outcome ViewTourneyInfo(const Utility& utility, Visit& visit) {
  const auto stored = PeekRecord<TourneyRec>(GameFile(utility, TOURNEY_FILE), TOURNEY_RANGE);
  // If the record cannot be read now, the page shows the one last seen instead, so the view has
  // something to show even while the record is being edited elsewhere.
  if (stored) visit.Tourney = *stored;
  const Announcement page =
      BuildTourneyInfoLines(visit.Tourney, visit.Tourney.CourseName.Trimmed());
  ShowStatus(utility,
             "The current tournament information is shown above.  Press a key to continue.");
  ShowLinesBox(utility, Lines(page.begin(), page.end()), {2, 22, 23, 59}, ColorTable::TOURNEY_PAGE);
  WaitKey();
  return NO_NOTICE;
}

Outcome EditTourneyInfo(const Utility& utility, Visit& visit) {
  const std::string denial = "You may not edit a tournament.";
  HeldRecord<TourneyRec> tourney = HoldTourney(utility);
  if (!tourney) return TourneyFailure(tourney.Taken(), denial);
  // Taken from the held record, so the form starts from what is stored and not from entries left
  // by an earlier action. What is typed now stays in the form and is where a new tournament would
  // start from.
  visit = {*tourney, FilledTourneyForm(*tourney)};
  const std::optional<TourneyRec> edited = PrepareTourney(utility, visit, TourneyMode::Edit);
  if (!edited) return NO_NOTICE;
  *tourney = *edited;
  if (Outcome failure = TourneyFailure(tourney.Save(), denial)) return failure;
  // Only after the save, so that a failed one leaves the visit with what is still in the file.
  visit.Tourney = *edited;
  // The tournament is already saved at this point, so a refusal here is about the players file
  // alone and takes nothing back.
  if (!NormalizeBlankPasswords(utility)) return AccessRefusal(MAY_NOT_EDIT_PLAYERS);
  return Notice{"The changes to the current tournament go into effect immediately.",
                {"The changes to the tournament have been made.", "",
                 "Players will be notified of the changes the", "next time they play."},
                ColorTable::SUCCESS};
}

// The stamp stays as it is: new sponsors are not worth an announcement.
Outcome EditTourneySponsors(const Utility& utility) {
  HeldRecord<TourneyRec> tourney = HoldTourney(utility);
  if (tourney) EditHoleSponsors(utility, *tourney);
  return TourneyFailure(tourney.Save(), "You may not edit hole sponsors.");
}

Outcome StartNewTourney(Utility& utility, Visit& visit) {
  const Notice loggedIn{
      "You may not start a new tournament until everyone is done playing/editing.",
      {"Sorry, but one or more persons are", "currently logged in.              "}};
  // The changeover locks and resets every slot, so the players file must be there and complete
  // first. If it is not, the operator has been told already.
  if (!PreparePlayersFile(utility)) return NO_NOTICE;
  // Held from before the question until the changeover is over, so the tournament that is
  // confirmed is also the one that ends.
  HeldRecord<TourneyRec> tourney = HoldTourney(utility);
  if (!tourney) return TourneyFailure(tourney.Taken(), MAY_NOT_START_TOURNEY);
  visit.Tourney = *tourney;
  // An early look that spares the operator the form. It does not keep players out, so
  // ChangeTourney tests again with all slots locked, and a login in between gives the same notice
  // from there.
  if (IsAnyoneUsingPlayersFile(utility)) return loggedIn;
  if (!Confirm(utility,
               {"Press Y then Enter to start a new tournament or press the Esc key to cancel.",
                "Starting a new tournament ends the current tournament.",
                "Start a new tournament (Y or N) ? :"})) {
    return NO_NOTICE;
  }
  const std::optional<TourneyRec> next = PrepareTourney(utility, visit, TourneyMode::New);
  if (!next) return NO_NOTICE;
  // The held record still has the old tournament, whose number and winners go into the results, so
  // the new one is passed beside it and not assigned to it first.
  const FileResult changed = ChangeTourney(utility, tourney, *next);
  if (!changed) return NoticeOfFailure(changed, MAY_NOT_START_TOURNEY, loggedIn);
  // Reached only when the changeover has succeeded. Until then the visit goes on showing the old
  // tournament, which is the one still in force.
  visit.Tourney = *next;
  return Notice{"The new tournament goes into effect immediately.",
                {"The new tournament is now in effect.", "", "Players will be notified of the end",
                 "of the previous tournament the", "next time they play.  Prize winners",
                 "will be congratulated."},
                ColorTable::SUCCESS};
}

}  // namespace

void MaintainTourney(Utility& utility) {
  const std::optional<TourneyRec> tourney = LoadOrCreateTourney(utility);
  if (!tourney) return;
  Visit visit{*tourney, FilledTourneyForm(*tourney)};
  // Fits an action that needs the visit to the menu, which passes only the utility. The action is
  // copied but the visit is referred to, so changes made by one action are seen by the next, and
  // the visit must outlive the menu.
  const auto inVisit = [&](auto action) {
    return [&visit, action](Utility& state) { return action(state, visit); };
  };
  RunSubMenu(utility,
             {{"A) VIEW TOURNAMENT INFORMATION", inVisit(ViewTourneyInfo)},
              {"B) EDIT TOURNAMENT INFORMATION", inVisit(EditTourneyInfo)},
              {"C) EDIT HOLE SPONSORS         ", EditTourneySponsors},
              {"D) START A NEW TOURNAMENT     ", inVisit(StartNewTourney)}},
             WaitForTourneyBuild);
}

}  // namespace talvern::grevman
