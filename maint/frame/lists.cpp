/*
 * Shows menus and lists in centred boxes and turns keys into a choice. Each loop redraws the box
 * on every pass, which wipes out the previous bar, then reads one key and moves the bar or the
 * window. ListWindow holds the scroll position for the two scrolling lists, which share DrawWindow
 * and TurnPage.
 */
#include "maint/frame/lists.h"

#include <algorithm>

#include "maint/frame/keyboard.h"

namespace talvern::grevman {
namespace {

using ColorTable::LIST;

constexpr int VIEW_LIST_LINES = 17;
constexpr int PICK_LIST_LINES = 11;

struct ListWindow {
  // Only a reference: the items must outlive the window.
  const Lines& Items;
  int Height = 0;
  int First = 0;  // the item on the top line
};

int Count(const Lines& items) {
  return static_cast<int>(items.size());
}

// Where the window stands when the last item is on its last line.
int LastFullPage(const ListWindow& window) {
  // 30 items in a window of 11 give 19; a list shorter than the window gives 0.
  return std::max(Count(window.Items) - window.Height, 0);
}

Rect DrawWindow(const Utility& utility, const ListWindow& window) {
  // Needs at least one item, and takes the first one's length for the width of the box.
  const int width = Length(window.Items.front());
  const int top = Round(12.0f - Real(window.Height + 1) / 2.0f);
  const int left = Round(39.0f - Real(width) / 2.0f);
  const Rect area{top, left, top + window.Height + 1, left + width + 3};
  ShowLinesBox(utility, Lines(window.Items.begin() + window.First, window.Items.end()), area, LIST);
  return area;
}

// Page Down moves by a whole window, even if that leaves blank lines below the last item.
void TurnPage(ListWindow& window, Key key) {
  int& first = window.First;
  if (key == KEY_HOME) first = 0;
  // Page Down may already have gone past the last full page, and End must not move back from
  // there. With 30 items and a height of 11, two Page Downs lead to 22, and End stays at 22, not
  // 19.
  if (key == KEY_END) first = std::max(first, LastFullPage(window));
  if (key == KEY_PAGE_UP) first = std::max(first - window.Height, 0);
  // The margin of 2 keeps at least three items in view after the move. With 30 items and a height
  // of 11, the last line it still moves from is 16, which leads to 27.
  if (key == KEY_PAGE_DOWN && first < LastFullPage(window) - 2) first += window.Height;
}

}  // namespace

std::optional<int> ChooseFromMenu(const Utility& utility, const Lines& items, int first) {
  const int last = Count(items) - 1;
  ClearKeyBuffer();
  for (int bar = first;;) {
    const Rect area = ShowMessageLines(utility, items, LIST);
    // Starts one column before the text, so the bar has a blank on either side and the item does
    // not shift.
    PrintAt(area.Top + 1 + bar, area.Left + 1, " " + items[bar] + " ", Attr(utility, LIST.Active));
    const Key key = Upper(ReadKey());
    if (key == KEY_ESC) return std::nullopt;
    if (MeansChoose(key)) return bar;
    if (MeansUp(key)) bar = std::max(bar - 1, 0);
    if (MeansDown(key)) bar = std::min(bar + 1, last);
    if (key == KEY_HOME || key == KEY_PAGE_UP) bar = 0;
    if (key == KEY_END || key == KEY_PAGE_DOWN) bar = last;
    for (int item = 0; item <= last; ++item) {
      // The key is in upper case by now, so the items must begin with capitals. The first match
      // wins.
      if (key == CodeOf(items[item].front())) return item;
    }
  }
}

void ViewScrollList(const Utility& utility, const Lines& items) {
  ClearKeyBuffer();
  for (ListWindow window{items, VIEW_LIST_LINES};;) {
    DrawWindow(utility, window);
    const Key key = ReadKey();
    if (key == KEY_ESC || MeansChoose(key)) return;
    if (MeansUp(key) && window.First > 0) --window.First;
    if (MeansDown(key) && window.First < LastFullPage(window)) ++window.First;
    TurnPage(window, key);
  }
}

std::optional<int> PickFromScrollList(const Utility& utility, const Lines& items) {
  ShowInstruction(utility,
                  "Up/Down Arrows: Highlight  Page Up/Down: Scroll List  Home: Top  End: Bottom");
  ClearKeyBuffer();
  ListWindow window{items, PICK_LIST_LINES};
  for (int bar = 0;;) {
    // bar counts lines within the window, so the item is found by adding the window's first.
    const int item = window.First + bar;
    const Rect area = DrawWindow(utility, window);
    PrintAt(area.Top + 1 + bar, area.Left + 2, items[item], Attr(utility, LIST.Active));
    const Key key = ReadKey();
    if (key == KEY_ESC || MeansChoose(key)) {
      RestoreMainScreen(utility);
      return key == KEY_ESC ? std::nullopt : std::optional(item);
    }
    // The arrows move the bar only; it takes the paging keys to move the window.
    if (MeansUp(key)) --bar;
    if (MeansDown(key)) ++bar;
    TurnPage(window, key);
    bar = std::clamp(bar, 0, std::min(window.Height, Count(items) - window.First) - 1);
  }
}

std::string ListNumber(int index) {
  return Padded(IntToText(index + 1), 2);
}

}  // namespace talvern::grevman
