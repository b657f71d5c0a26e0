/*
 * Reads the utility's settings at start-up and lets the operator change them later. ReadConfig
 * sits out another station's lock, then fills Config and GamePath in the shared Utility.
 * EditConfiguration runs the forms on a record that stays locked from before the first key until
 * it is saved, and only then takes the new values over and copies them to the game folder. The
 * inner functions hand back file results, and the two public ones turn these into notices.
 */
#include "maint/frame/configuration.h"

#include "common/data_files.h"
#include "common/dos_files.h"
#include "maint/frame/form_editor.h"
#include "maint/frame/held_files.h"
#include "maint/frame/new_limits.h"
#include "maint/frame/snapshot.h"
#include "platform/folder.h"

namespace talvern::grevman {
namespace {

// ConfigField indexes this array, so the rows and the names of that enum must stay in the same
// order. A width of 2 lets the two limits go up to 99.
constexpr std::array<FormFieldRec, 5> FORM_CONFIG{{
    {"PLAY GREVIN ON-LINE ON A BBS (Y or N):", 1, FieldKind::Upper,
     "Enter Y if you are running a BBS, otherwise enter N."},
    {"ALLOW NEW PLAYERS (Y or N)           :", 1, FieldKind::Upper,
     "Enter Y to allow more players, otherwise enter N."},
    {"TIME LIMIT PER SESSION (0=NO LIMIT)  :", 2, FieldKind::Numeric,
     "Enter the number of minutes players may play Grevin per session."},
    {"MAXIMUM SESSIONS PER DAY (0=NO LIMIT):", 2, FieldKind::Numeric,
     "Enter the number of times players may play Grevin per day."},
    {"LOCATION OF ALL GREVIN FILES         :", 30, FieldKind::Upper,
     "Enter the path where the Grevin files are located."},
}};
enum ConfigField { BBS_MODE, ALLOW_NEW_PLAYERS, TIME_LIMIT, SESSIONS_PER_DAY, FILES_PATH };

constexpr std::array<FormFieldRec, 1> FORM_BBS_FOLDER{{
    {"LOCATION OF YOUR BBS:", 30, FieldKind::Upper,
     "Enter the path where the DOOR.SYS or CALLINFO.BBS caller file will be located."},
}};

// Gives a prefix that a file name can be appended to: "C:\GREVIN" becomes "C:\GREVIN\", and a path
// that already ends in a slash of either kind stays as it is. An empty path stays empty, so that
// names built on it are looked for in the current directory and not in the root.
std::string GamePathOf(const ConfigRec& config) {
  std::string path = config.FilesPath.Trimmed();
  if (!path.empty() && !IsOneOf(CodeOf(path.back()), "\\/")) path += '\\';
  return path;
}

bool NamesGameFolder(const ConfigRec& config) {
  return FileExists(GamePathOf(config) + "GREVIN.EXE");
}

// The first attempt is made before the notice, so the notice appears only if there is something to
// wait for. Each retry overwrites config, and with no deadline given the result is still Held only
// if the operator pressed Esc.
Result<ConfigRec> WaitForConfig(const Utility& utility) {
  Result<ConfigRec> config = LoadOrCreateConfig();
  if (config != FileStatus::Held) return config;
  ShowNotice(utility, Notice{.Status = "One moment please.",
                             .Text = {"Just a moment.  Someone is editing the",
                                      "configuration file.  We will have to  ",
                                      "wait until the file is unlocked.      "},
                             .WaitsForKey = false});
  (void)RetryWhileHeld([&] { return FileResult(config = LoadOrCreateConfig()); });
  return config;
}

Notice DefaultsWillBeUsed() {
  // A file long enough to hold the whole record is there but could not be read. Anything shorter
  // is treated as no configuration at all.
  if (FileSize(CONFIG_FILE) >= CONFIG_RANGE.Length) {
    return AccessRefusal("You may not read the configuration.  The system defaults will be used.");
  }
  return {"",
          {"There is no configuration file and you", "don't seem to have the right to create",
           "a new configuration file.  The system ", "defaults will be used.                "}};
}

// Checks in the order of the form and reports only the first entry it refuses. The two limits are
// not checked here. NO_NOTICE is what lets EditFormUntilValid finish.
Outcome CheckConfig(const ConfigRec& config) {
  const std::string yesOrNo = "Please enter Y for Yes or N for No.";
  if (!IsOneOf(config.BbsMode, "YN")) return Notice{yesOrNo, {"Invalid BBS mode entry."}};
  if (!IsOneOf(config.AllowNewPlayers, "YN")) {
    return Notice{yesOrNo, {"Invalid allow new players entry."}};
  }
  if (!NamesGameFolder(config)) {
    return Notice{"Can't find GREVIN.EXE in the specified Grevin files path.",
                  {"Invalid location of Grevin files."}};
  }
  return NO_NOTICE;
}

// Each check first copies the form into config, so refused values are in there too. If this gives
// false, the caller must drop the record and not save it.
bool EditSettings(const Utility& utility, ConfigRec& config) {
  auto form = FORM_CONFIG;
  form[BBS_MODE].Value = std::string{config.BbsMode};
  form[ALLOW_NEW_PLAYERS].Value = std::string{config.AllowNewPlayers};
  form[TIME_LIMIT].Value = IntToText(config.TimeLimit);
  form[SESSIONS_PER_DAY].Value = IntToText(config.SessionsPerDay);
  form[FILES_PATH].Value = config.FilesPath;
  return EditFormUntilValid(
      utility, form, "Enter the configuration information or press the Esc key to cancel.", [&] {
        // front() needs text to be there. The check runs only after EditForm has passed the last
        // field, and by then each field has been stored again at its full width, with blanks if
        // nothing was typed.
        config.BbsMode = form[BBS_MODE].Value.View().front();
        config.AllowNewPlayers = form[ALLOW_NEW_PLAYERS].Value.View().front();
        config.TimeLimit = TextToInt(form[TIME_LIMIT].Value.View());
        config.SessionsPerDay = TextToInt(form[SESSIONS_PER_DAY].Value.View());
        config.FilesPath = form[FILES_PATH].Value;
        return CheckConfig(config);
      });
}

void EditBbsFolder(const Utility& utility, ConfigRec& config) {
  auto form = FORM_BBS_FOLDER;
  form[0].Value = config.DropFilePath;
  // The five-line settings form is still on the screen, and this one-line box is too small to
  // cover it.
  RestoreMainScreen(utility);
  (void)EditForm(utility, form);  // Esc too keeps what was typed
  config.DropFilePath = form[0].Value;
}

// Empty if the operator cancels.
Result<std::optional<ConfigRec>> EditStoredConfig(Utility& utility) {
  // Sees to it that there is a record to lock. What it read is dropped, because another station
  // may change the file before the lock is taken; HeldRecord reads it again under the lock.
  if (const FileResult present = LoadOrCreateConfig(); !present) return present;
  HeldRecord<ConfigRec> config(CONFIG_FILE, CONFIG_RANGE);
  if (!config) return config.Taken();
  // Takes over what the file holds now, even if the operator then cancels. EditConfiguration later
  // compares the new limits with these values, not with those read at start-up.
  utility.Config = *config;
  if (!EditSettings(utility, *config)) return {};
  if (config->BbsMode == 'Y') EditBbsFolder(utility, *config);
  if (const FileResult saved = config.Save(); !saved) return saved;
  return std::optional(*config);
}

// The game's copy is written in place, under its lock. A new file put in its stead would lose its
// access rights, and the work of a utility that is editing it.
FileResult CopyConfigToGameFolder(const Utility& utility) {
  const std::string name = GameFile(utility, CONFIG_FILE);
  // When the utility is started in the game folder both names mean one file, which has just been
  // saved.
  if (IsSameFile(CONFIG_FILE, name)) return {};
  SharedFile copy = OpenOrCreate(name);
  // Declared after the file, so the lock is released before the file is closed.
  const RangeLock lock = TakeLock(copy, CONFIG_RANGE);
  return lock ? Overwrite(copy, Encode(utility.Config)) : lock.Taken();
}

void ReportFailure(const Utility& utility, FileResult result, const std::string& denial) {
  const Notice beingEdited{
      TRY_AGAIN_LATER,
      {"Sorry, but someone else is editing ", "the configuration.                 "}};
  ShowNotice(utility, NoticeOfFailure(result, denial, beingEdited));
}

}  // namespace

bool ReadConfig(Utility& utility) {
  ClearConsole();
  const Result<ConfigRec> config = WaitForConfig(utility);
  // Still Held means that the operator broke off the wait. Other failures go on below with the
  // defaults already in Utility.
  if (config == FileStatus::Held) return false;
  if (!config) {
    ShowNotice(utility, DefaultsWillBeUsed());
    return true;
  }
  utility.Config = *config;
  // The settings are taken over in either case; only GamePath keeps its earlier value if
  // GREVIN.EXE is not found.
  if (NamesGameFolder(*config)) {
    utility.GamePath = GamePathOf(*config);
  } else {
    ShowNotice(utility, Notice{"Please correct the Grevin files location configuration.",
                               {"Can't locate GREVIN.EXE by using the path",
                                "specified in the configuration file.  The",
                                "current directory will be used as the    ",
                                "location of all of the Grevin files.     "}});
  }
  return true;
}

void EditConfiguration(Utility& utility) {
  const Result<std::optional<ConfigRec>> saved = EditStoredConfig(utility);
  ReportFailure(utility, saved, "You may not change the configuration.");
  // Empty after a failure as well as after a cancel, so nothing in memory changes in either case.
  if (!saved.Value) return;

  const ConfigRec before = std::exchange(utility.Config, *saved.Value);
  // Must come before the copy, which gets its target from GameFile.
  utility.GamePath = GamePathOf(utility.Config);
  ReportFailure(utility, CopyConfigToGameFolder(utility),
                "The configuration could not be copied to the location of the Grevin files.");
  // Changing 30 minutes to 45, for example, brings up the offer, even if the copy to the game
  // folder failed. A change of path or mode alone does not.
  if (utility.Config.TimeLimit != before.TimeLimit ||
      utility.Config.SessionsPerDay != before.SessionsPerDay) {
    ShowNotice(utility, OfferNewLimits(utility));
  }
}

}  // namespace talvern::grevman
