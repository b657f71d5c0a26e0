/*
 * Runs the field editor, form editor, question box and lists on a simulated station and checks
 * what each returns and leaves behind. Answer is the common path: it starts a dialog, presses the
 * given keys one by one, expects the dialog to end and hands back its result. The MainMenu tests
 * go through the whole utility instead and look at fixed cells of the screen.
 */
#include "maint/frame/form_editor.h"
#include "maint/frame/lists.h"
#include "platform/wait.h"
#include "tests/maint/fixture.h"

namespace talvern::testing {
namespace {

using namespace grevman;
using Keys = std::vector<Key>;

template <class Dialog>
auto Answer(const Keys& keys, Dialog dialog) {
  // Declared before the station, whose code writes to it by reference, so that it outlives the
  // station. A dialog that fails to end yields the zero value here.
  decltype(dialog()) result{};
  Station station([&] { result = dialog(); });
  for (Key key : keys) station.Press(key);
  EXPECT_TRUE(station.Ends());
  return result;
}

Lines NumberedItems(int count) {
  Lines items;
  for (int index = 0; index < count; ++index) items.push_back(ListNumber(index) + " item");
  return items;
}

TEST(FieldEditor, EditsUntilAKeyEndsIt) {
  using enum FieldKind;
  // The field starts as "abc  ", five wide. Typing overwrites unless Ins is pressed, when c falls
  // off the end: "123ab". A numeric field refuses x and the space but takes - and e. Some edits
  // end without an ending key as such: e fills the last place, and Backspace, Left or Right runs
  // off the edge. Alt-R restores the text but leaves the cursor, so z replaces c.
  const struct {
    FieldKind Kind;
    Keys Typed;  // the last one ends the edit
    std::string_view Text;
  } cases[] = {
      {Free, {'x', KEY_ENTER}, "xbc  "},
      {Upper, {'x', KEY_TAB}, "XBC  "},
      {Numeric, {'x', '-', 'e', ' ', KEY_DOWN}, "-ec  "},
      {Free, {KEY_INSERT, '1', '2', '3', KEY_ESC}, "123ab"},
      {Free, {KEY_END, 'd', 'e'}, "abcde"},
      {Free, {KEY_END, KEY_BACKSPACE, KEY_HOME, KEY_DELETE, KEY_BACKSPACE}, "b    "},
      {Free, {KEY_RIGHT, KEY_ALT_C, 'x', KEY_LEFT, KEY_LEFT}, "x    "},
      {Free, {'x', 'y', KEY_ALT_R, 'z', KEY_F1}, "abz  "},
      {Free, {KEY_END, KEY_RIGHT, KEY_RIGHT}, "abc  "},
  };
  for (const auto& c : cases) {
    std::string text = "abc  ";
    EXPECT_EQ(Answer(c.Typed, [&] { return EditField(text, c.Kind, 1, 1, 7); }), c.Typed.back());
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(GetCursor().Shape, CursorShape::Hidden);
  }
}

// Up in the first field has nothing to go back to and moves on, so b lands in the second field;
// Shift-Tab then goes back and a lands in the first. Visited fields turn to upper case, the third
// stays "low", and Esc returns false.
TEST(FormEditor, GoesBackOnlyAtUpAndKeepsWhatWasTypedAtEsc) {
  const FormFieldRec field{"LABEL:", 3, FieldKind::Upper, "", "low"};
  std::array form{field, field, field};
  const auto edit = [&] { return EditForm({}, form); };
  EXPECT_FALSE(Answer({KEY_UP, 'b', KEY_SHIFT_TAB, 'a', KEY_ESC}, edit));
  EXPECT_EQ(form[0].Value.Trimmed() + form[1].Value.Trimmed() + form[2].Value.Trimmed(),
            "AOWBOWlow");
  // Each of these keys ends a field and moves forward, even those that point backward, so three
  // keys finish three fields.
  EXPECT_TRUE(Answer({KEY_BACKSPACE, KEY_LEFT, KEY_PAGE_UP}, edit));
}

TEST(Question, TakesEnterToConfirmAndIgnoresTypeAhead) {
  const auto ask = [] { return AskChoice({}, "Sure?", ColorTable::QUESTION); };
  EXPECT_TRUE(Answer({'y', 'x', KEY_ENTER}, ask));
  EXPECT_FALSE(Answer({'y', KEY_ESC}, ask));

  // The question opens after a second's sleep. The y pressed during the sleep must be dropped, so
  // that Enter confirms the default answer, no.
  Station station([&] {
    SleepUntil(Now() + 1s);
    EXPECT_FALSE(ask());
  });
  station.PressAhead('y');
  station.Press(KEY_ENTER);
  EXPECT_TRUE(station.Ends());
}

// The bar starts at item 1. A letter chooses its item at once, an unknown letter is ignored, and
// the bar stops at either end instead of wrapping.
TEST(Lists, ChooseTheItemUnderTheBar) {
  const auto menu = [] { return ChooseFromMenu({}, {"A) ONE", "B) TWO", "X) OUT"}, 1); };
  EXPECT_EQ(Answer({'q', 'x'}, menu), 2);
  EXPECT_EQ(Answer({KEY_TAB, KEY_DOWN, ' '}, menu), 2);
  EXPECT_EQ(Answer({KEY_PAGE_UP, KEY_UP, KEY_ENTER}, menu), 0);

  // The results fit a window of eleven rows that pages by ten. Down stops at the window's last
  // row, 10; paging stops at 99 - 11 = 88; Page Up from there gives 78.
  const auto pick = [](Keys keys, int count = 99) {
    keys.push_back(KEY_ENTER);
    return Answer(keys, [&] { return PickFromScrollList({}, NumberedItems(count)); });
  };
  EXPECT_EQ(pick(Keys(15, KEY_DOWN)), 10);
  EXPECT_EQ(pick(Keys(9, KEY_PAGE_DOWN)), 88);
  EXPECT_EQ(pick({KEY_DOWN, KEY_END, KEY_PAGE_UP}), 78);
  EXPECT_EQ(pick({KEY_END, KEY_HOME, KEY_UP}), 0);
  EXPECT_EQ(pick(Keys(9, KEY_DOWN), 3), 2);
}

// Six pages of 14 rows put index 84 at the top, and Down makes it 85, shown as 86. Row 18 would
// then hold index 99, which does not exist, so it is blank until Up brings back item 99.
TEST(Lists, AViewMayPageBeyondTheLastFullWindow) {
  Station station([] { ViewScrollList({}, NumberedItems(99)); });
  for (Key key : Keys(6, KEY_PAGE_DOWN)) station.Press(key);
  station.Press(KEY_DOWN);
  EXPECT_EQ(TextAt(4, 36, 9), "║ 86 item");
  EXPECT_EQ(TextAt(18, 36, 9), "║        ");
  station.Press(KEY_UP);
  EXPECT_EQ(TextAt(18, 36, 9), "║ 99 item");
}

using MainMenu = AtUtility;

TEST_F(MainMenu, KeepsItsSelectionAndLeavesAClearScreen) {
  Start("1t\x1b");
  EXPECT_TRUE(ScreenHas("Press Enter to edit or view tournament"));
  EXPECT_EQ(TextAt(10, 19, 8), "███████│");
  Type("\t\t\t\t\r");
  ASSERT_TRUE(station_->Ends());
  EXPECT_EQ(ScreenText().find_first_not_of(" \n"), std::string::npos);
}

TEST_F(MainMenu, IsMonochromeOnRequest) {
  // The switch counts at the start of the command tail, in either form; after another word it is
  // ignored.
  for (const auto& [tail, mono] : {std::pair{" /b", true}, {"Monochrome", true}, {"x /B", false}}) {
    Start("", tail);
    EXPECT_EQ(GetCell(7, 32), (Cell{'P', Attribute(mono ? 0x8F : 0xFB)})) << tail;
    EXPECT_EQ(TextAt(5, 64, 1), mono ? "█" : "▄") << tail;
  }
}

TEST_F(MainMenu, CentresItsForms) {
  const struct {
    std::string_view Typed;
    Rect Box;
  } forms[] = {{"cf", {12, 26, 14, 54}}, {"pb", {10, 12, 15, 69}},
               {"tb", {6, 10, 20, 71}},  {"f", {10, 4, 16, 76}},
               {"tc", {3, 18, 22, 64}},  {"fy\r\r\r\r", {12, 13, 14, 68}}};
  // Two opposite corners settle both the place and the size of a box. Each may be drawn in either
  // of two frame styles.
  for (const auto& [typed, box] : forms) {
    Start(typed);
    EXPECT_TRUE(Contains("╔╒", TextAt(box.Top, box.Left, 1))) << ScreenText();
    EXPECT_TRUE(Contains("╝╛", TextAt(box.Bottom, box.Right, 1))) << ScreenText();
  }
}

}  // namespace
}  // namespace talvern::testing
