/*
 * Carries a tournament between its record and a form on the screen, and leads the operator through
 * filling it in. FilledTourneyForm makes the form from a record; TourneyFormLoop then edits it,
 * turns it back into a record, checks that, and asks for confirmation until the operator agrees or
 * presses Esc. The form outlives each pass, so a refused entry can be corrected instead of typed
 * again. The hole sponsors have a form of their own, which comes up once the rest is confirmed.
 */
#include "maint/tourney/tourney_form.h"

#include "maint/tourney/course_scripts.h"

namespace talvern::grevman {
namespace {

constexpr std::string_view INFORMATION_HELP =
    "Enter other information that should be known about the tournament (optional).";

// The rows are found by position through TourneyField, so a row added or moved here needs the same
// change there. The values are left out; FilledTourneyForm puts them into a copy.
constexpr TourneyForm FORM_TOURNEY{{
    {"TOURNAMENT NAME       :", 34, FieldKind::Free,
     "Enter the name of the tournament (EX: U.S. Open)."},
    {"NAME OF SPONSOR       :", 30, FieldKind::Free, "Enter the name of the sponsor (optional)."},
    {"FIRST PRIZE           :", 23, FieldKind::Free,
     "Enter what the first place winner will win (optional)."},
    {"SECOND PRIZE          :", 23, FieldKind::Free,
     "Enter what the second place winner will win (optional)."},
    {"THIRD PRIZE           :", 23, FieldKind::Free,
     "Enter what the third place winner will win (optional)."},
    {"FOURTH PRIZE          :", 23, FieldKind::Free,
     "Enter what the fourth place winner will win (optional)."},
    {"NUMBER OF ROUNDS (1-4):", 1, FieldKind::Numeric,
     "Enter the number of rounds players must finish to complete the tournament."},
    {"DATE TOURNAMENT ENDS  :", 20, FieldKind::Free,
     "Enter the date the tournament is scheduled to end (EX: Jan. 15, 1992)."},
    {"TIME TOURNAMENT ENDS  :", 8, FieldKind::Upper,
     "Enter the time the tournament is scheduled to end (EX: 10:00 PM)."},
    {"COURSE FILENAME       :", 8, FieldKind::Upper, COURSE_FILE_HELP},
    {"ADDITIONAL INFORMATION:", 34, FieldKind::Free, INFORMATION_HELP},
    {"(continued)           :", 34, FieldKind::Free, INFORMATION_HELP},
    {"(continued)           :", 34, FieldKind::Free, INFORMATION_HELP},
}};
// Indexes into FORM_TOURNEY. The prizes take one row per place: with four places they are rows 2
// to 5, ROUNDS is 6, COURSE_FILE is 9 and the information lines start at 10.
enum TourneyField {
  NAME,
  SPONSOR,
  FIRST_PRIZE,
  ROUNDS = FIRST_PRIZE + PRIZE_PLACES,
  END_DATE,
  END_TIME,
  COURSE_FILE,
  FIRST_INFO_LINE
};

// Every text but the information lines, which keep their indentation, with its field.
void ForEachTrimmedText(auto& form, auto& tourney, auto visit) {
  // One list of pairs serves both directions: the visitor decides whether the field or the record
  // is written, so the two conversions cannot disagree about which belongs to which.
  visit(form[NAME].Value, tourney.TourneyName);
  visit(form[SPONSOR].Value, tourney.Sponsor);
  for (int place = 0; place < PRIZE_PLACES; ++place) {
    visit(form[FIRST_PRIZE + place].Value, tourney.Prize[place]);
  }
  visit(form[END_DATE].Value, tourney.EndDate);
  visit(form[END_TIME].Value, tourney.EndTime);
  visit(form[COURSE_FILE].Value, tourney.CourseFile);
}

// Works on a copy of the record passed in, so whatever the form does not show, such as the hole
// sponsors, comes through unchanged.
TourneyRec WithFormValues(TourneyRec tourney, const TourneyForm& form) {
  ForEachTrimmedText(form, tourney, [](const auto& field, auto& text) { text = field.Trimmed(); });
  tourney.Rounds = TextToInt(form[ROUNDS].Value.View());
  int field = FIRST_INFO_LINE;
  for (auto& line : tourney.InfoLine) line = form[field++].Value.View();
  return tourney;
}

// Reports only the first thing that is wrong. The blank test on the course comes before the search
// for its script, so that an empty name gets its own message.
Outcome CheckTourney(const Utility& utility, const TourneyRec& tourney) {
  if (tourney.TourneyName.IsBlank()) {
    return Refusal("The name of the tournament is required (EX: U.S. Open).",
                   "Please enter the name of the tournament.");
  }
  if (tourney.CourseFile.IsBlank()) {
    return Refusal("The course script filename is required (they have .SCR extensions).",
                   "Please enter the course script filename.");
  }
  if (Outcome refusal = RefuseIfNoScript(utility, tourney.CourseFile.Trimmed())) return refusal;
  if (tourney.Rounds < 1 || tourney.Rounds > MAX_ROUNDS) {
    return Refusal(
        "The number of rounds to complete must be from 1 to 4.  Press a key to continue.",
        "Please enter the number of rounds (1-4).");
  }
  return NO_NOTICE;
}

void WarnOfFixedRoundsAndCourse(const Utility& utility) {
  ShowNoticeOverForm(
      utility,
      {"Changing the rounds or course during a tournament would cause some problems.",
       {"               ATTENTION!            ", "", "   You will not be able to change the",
        "number of rounds or course after the ", "tournament is started.  One round is ",
        "equal to 18 holes.  Most Tournaments ", "have 4 rounds (72 HOLES).            "}});
}

// Puts the running values back into both the record and the form; otherwise a "no" at the
// confirmation would bring the refused entry up again. If 4 rounds are running and 2 was typed,
// both go back to 4, and the form is redrawn before the notice appears over it.
void KeepRoundsAndCourse(const Utility& utility, TourneyForm& form, TourneyRec& edited,
                         const TourneyRec& running) {
  if (edited.Rounds != running.Rounds) {
    edited.Rounds = running.Rounds;
    form[ROUNDS].Value = IntToText(running.Rounds);
    ShowForm(utility, form, ColorTable::TOURNEY_FORM);
    ShowNoticeOverForm(
        utility, {"Changing the number of rounds during a tournament would cause some problems.",
                  {"   You may not change the number of", "rounds in a tournament once the    ",
                   "tournament has been started.       "}});
  }
  // WithFormValues has stored the typed name trimmed, so the running name is trimmed too before
  // they are compared.
  if (const std::string course = running.CourseFile.Trimmed(); edited.CourseFile != course) {
    edited.CourseFile = course;
    form[COURSE_FILE].Value = course;
    ShowForm(utility, form, ColorTable::TOURNEY_FORM);
    ShowNoticeOverForm(
        utility, {"Changing the course during a tournament would cause some problems.",
                  {"You may not change the course once", "the tournament has been started.  "}});
  }
}

}  // namespace

TourneyForm FilledTourneyForm(const TourneyRec& tourney) {
  TourneyForm form = FORM_TOURNEY;
  ForEachTrimmedText(form, tourney, [](auto& field, const auto& text) { field = text.Trimmed(); });
  form[ROUNDS].Value = IntToText(tourney.Rounds);
  int field = FIRST_INFO_LINE;
  for (const auto& line : tourney.InfoLine) form[field++].Value = line.View();
  return form;
}

std::optional<TourneyRec> TourneyFormLoop(const Utility& utility, TourneyForm& form,
                                          const TourneyRec& current, TourneyMode mode) {
  for (;;) {
    ShowInstruction(utility,
                    "Enter the information for the tournament or press the Esc key to cancel.");
    if (!EditForm(utility, form, ColorTable::TOURNEY_FORM)) return std::nullopt;
    // Each pass starts again from the untouched current record, so nothing from a refused or
    // unconfirmed pass is carried over except through the form.
    TourneyRec tourney = WithFormValues(current, form);
    if (const Outcome refusal = CheckTourney(utility, tourney)) {
      ShowNoticeOverForm(utility, *refusal);
      continue;
    }
    if (mode == TourneyMode::New) {
      WarnOfFixedRoundsAndCourse(utility);
    } else {
      // This comes before the question, so what the operator confirms already has the running
      // rounds and course.
      KeepRoundsAndCourse(utility, form, tourney, current);
    }
    const bool confirmed = AskChoiceAt(utility, "Is everything OK (Y or N) ? :", 'Y',
                                       {21, 25, 23, 59}, ColorTable::QUESTION);
    // Needed for both answers: after a "no" the form is drawn anew, and after a "yes" the hole
    // sponsors' form follows.
    RestoreMainScreen(utility);
    if (confirmed) {
      EditHoleSponsors(utility, tourney);
      return tourney;
    }
  }
}

void EditHoleSponsors(const Utility& utility, TourneyRec& tourney) {
  std::array<FormFieldRec, HOLES_PER_ROUND> form;
  for (int hole = 0; hole < HOLES_PER_ROUND; ++hole) {
    // The holes are stored from 0 but shown from 1, so index 0 is labelled as hole 1.
    form[hole] = {"HOLE #" + Padded(IntToText(hole + 1), 2) + " SPONSOR:", 25, FieldKind::Free,
                  "Enter the name of the sponsor for this hole (optional).",
                  tourney.HoleSponsor[hole].View()};
  }
  ShowInstruction(utility, "");
  (void)EditForm(utility, form);
  for (int hole = 0; hole < HOLES_PER_ROUND; ++hole) {
    tourney.HoleSponsor[hole] = form[hole].Value.View();
  }
}

}  // namespace talvern::grevman
