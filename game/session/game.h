// The game's state: one block for the whole run, which every procedure is handed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/announcement.h"
#include "common/config_file.h"
#include "common/hole.h"
#include "common/players_file.h"
#include "common/random.h"
#include "common/stats_file.h"
#include "common/tourney_file.h"
#include "game/session/colors.h"
#include "game/session/receive_buffer.h"
#include "platform/clock.h"

namespace talvern::grevin {

inline constexpr std::array<std::string_view, CLUB_COUNT> ClubNames = {
    "DR", "3W", "5W", "2I", "3I", "4I", "5I", "6I", "7I", "8I", "9I", "PW", "SW"};

// What the output layer knows of the two screens.
struct Screens {
  Colors Local;
  bool RemoteActive = false;  // a caller's line is open and gets a copy of everything
  int RemoteRow = 1;
  int RemoteCol = 1;
  int LastForeground = BLACK;
  int LastBackground = BLACK;
  std::string LastColorCode;
};

// One piece of the play screen's frame.
struct LayoutRec {
  int Row = 0;
  int Col = 0;
  Colors Color;
  std::string Text;
};

// The last stroke: what the player chose and what chance added, enough to play it again.
struct Replay {
  bool ReplayReady = false;
  PlayerRec ShotBackup;  // the player just before it
  int PrevClub = 0;
  std::string_view PrevClubCode;
  int PrevAim = 0;  // of a shot after its push or pull, of a putt before its alignment
  int PrevFlight = 0;
  int PrevPower = 0;
  int PrevWind = 0;
  int PrevShotDistance = 0;
  bool PrevHitTree = false;
  float PrevTravelled = 0.0f;
  bool PrevDropped = false;  // into the cup
};

struct Game {
  // The data files, as last read.
  ConfigRec Config;
  TourneyRec Tourney;
  int CurrentTourneyNumber = 0;
  Announcement TourneyInfoLines;
  std::array<PlayerRec, MAX_PLAYERS> Slots;  // this station's own is the live one
  bool FreeSlotFound = false;

  // The player.
  std::optional<int> CurrentSlot;  // set only while this station has claimed it
  ScoreCard HoleScores{};
  int SavedTimeLimit = 0;  // the player's own limits; those in the slot are the session's
  int SavedSessionsPerDay = 0;
  bool PracticeRound = false;  // the slot is played on in memory, but not saved
  int SavedToPar = 0;          // the place in the tournament during a practice round
  int SavedRound = 0;
  int SavedHole = 0;

  // The session.
  std::string Today;
  Instant SessionStart;
  Instant LastKeyTime;
  Instant LastLineCheck;
  ReceiveBuffer CallerKeys;
  std::string CallerName;
  std::string CallerPassword;
  long BbsMinutesLeft = 0;
  bool QuitRequested = false;

  // The screen.
  Screens Output;
  bool MonoDisplay = false;
  std::vector<LayoutRec> ScreenLayout;
  int ViewTop = -1;  // the corner of what the view pane shows; -1 asks for a new view
  int ViewLeft = -1;
  bool HoldViewRows = true;  // only a forced draw paints the first view

  // The course and the hole.
  std::string CurrentCourseFile;
  std::string ScriptStamp;  // the files' stamps after this station last built an index
  std::string IndexStamp;
  ClubDistances ClubDistance = {255, 230, 220, 200, 190, 180, 170, 160, 150, 140, 130, 120, 90};
  std::array<HoleRec, HOLES_PER_ROUND> Holes;
  Description HoleText;
  MapGrid MapRows;
  GreenGrid GreenRows;
  MapGrid PrevMapRows;  // the hole before, for a replay of the stroke that ended it
  GreenGrid PrevGreenRows;
  int WindSpeed = 0;
  StatsRec CourseStats;
  StatsRec TourneyStats;

  // Play.
  Random Dice;
  Replay Last;
};

// These two are for use after the login.
inline auto& CurrentPlayer(auto& game) {
  return game.Slots[game.CurrentSlot.value()];
}

inline auto& CurrentHole(auto& game) {
  return game.Holes[CurrentPlayer(game).Hole - 1];
}

}  // namespace talvern::grevin
