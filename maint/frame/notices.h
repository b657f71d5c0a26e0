// What the utility has to tell the operator: a status line with a box.
#pragma once

#include <optional>

#include "maint/frame/boxes.h"

namespace talvern::grevman {

struct Notice {
  std::string Status;  // an empty one leaves the status line as it was
  Lines Text;
  BoxStyle Style = ColorTable::MESSAGE;
  bool WaitsForKey = true;  // one that doesn't stays until the screen is restored
};

// An action does not show the notice that it ends with, but returns it. By the time the operator
// reads it, the action's files are closed and no other station is kept waiting.
using Outcome = std::optional<Notice>;
inline constexpr std::nullopt_t NO_NOTICE = std::nullopt;

inline constexpr char TRY_AGAIN_LATER[] = "Try again a little later.  Press a key to continue.";

// On the main screen.
void ShowNotice(const Utility& utility, const Outcome& notice);
// Over a form, which comes back after the key.
void ShowNoticeOverForm(const Utility& utility, const Notice& notice);

// One line, such as what is wrong with a form.
Notice Refusal(const std::string& status, const std::string& text);

// `denial` is the status line, and says what the operator may not do.
Notice AccessRefusal(const std::string& denial);

Notice RecordBeingModified();

// Nothing if all went well, `whenHeld` if another station was in the way, else the access refusal.
Outcome NoticeOfFailure(FileResult result, const std::string& denial,
                        const Notice& whenHeld = RecordBeingModified());

}  // namespace talvern::grevman
