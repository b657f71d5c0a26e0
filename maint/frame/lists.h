// Menus and scrolling lists. Items count from 0, and Esc chooses none.
#pragma once

#include <optional>

#include "maint/frame/boxes.h"

namespace talvern::grevman {

// The items are of one length, and each begins with the letter that chooses it at once.
std::optional<int> ChooseFromMenu(const Utility& utility, const Lines& items, int first);

void ViewScrollList(const Utility& utility, const Lines& items);

// Shows its own instruction line, and restores the main screen afterwards.
std::optional<int> PickFromScrollList(const Utility& utility, const Lines& items);

// How a record's line in a list begins.
std::string ListNumber(int index);

}  // namespace talvern::grevman
