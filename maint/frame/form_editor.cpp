/*
 * Lays out labelled fields in a centred box and leads the operator through them. EditForm pads
 * each value to its width, lends it to EditField, stores the result and lets the key that ended
 * the edit choose the next field. EditFormUntilValid repeats this around a check supplied by the
 * caller, which reads the fields through the same span.
 */
#include "maint/frame/form_editor.h"

#include <algorithm>

#include "maint/frame/keyboard.h"

namespace talvern::grevman {
namespace {

int Count(FormFields form) {
  return static_cast<int>(form.size());
}

std::string FieldText(const FormFieldRec& field) {
  return Padded(field.Value.View(), field.Width);
}

int ValueColumn(Rect area, const FormFieldRec& field) {
  // The label starts two columns inside the box, and one blank follows it.
  return area.Left + Length(field.Label.Trimmed()) + 3;
}

// Centres on row 12 and column 39. Four fields give rows 10 to 15, borders included. A label of 21
// and a field of 30 give a width of 52, hence columns 13 to 68.
Rect FormArea(FormFields form) {
  int longestLabel = 0;
  int widestField = 0;
  for (const FormFieldRec& field : form) {
    longestLabel = std::max(longestLabel, Length(field.Label.Trimmed()));
    widestField = std::max(widestField, field.Width);
  }
  const int width = longestLabel + 1 + widestField;
  const int top = Round(12.0f - Real(Count(form)) / 2.0f);
  const int left = Round(39.0f - Real(width) / 2.0f);
  return {top, left, top + Count(form) + 1, left + width + 3};
}

void DrawForm(const Utility& utility, FormFields form, Rect area, const BoxStyle& style) {
  DrawBox(utility, area, style);
  int row = area.Top;
  for (const FormFieldRec& field : form) {
    PrintAt(++row, area.Left + 2, field.Label.Trimmed(), Attr(utility, style.Text));
    PrintAt(row, ValueColumn(area, field), ShownText(FieldText(field), field.Kind),
            Attr(utility, style.Value));
  }
}

}  // namespace

bool EditForm(const Utility& utility, FormFields form, const BoxStyle& style) {
  const Rect area = FormArea(form);
  DrawForm(utility, form, area, style);
  // Passing the last field ends the form: in a form of five, Enter takes current from 4 to 5.
  for (int current = 0; current < Count(form);) {
    FormFieldRec& field = form[current];
    ShowStatus(utility, field.Help);
    std::string text = FieldText(field);
    const Key key = EditField(text, field.Kind, area.Top + 1 + current, ValueColumn(area, field),
                              Attr(utility, style.Active));
    field.Value = text;
    // Puts the field just left back into its normal colours.
    DrawForm(utility, form, area, style);
    if (key == KEY_ESC) return false;
    // On purpose, every other key goes on: Left, Backspace and Up on the first field as well.
    current += MeansUp(key) && current > 0 ? -1 : 1;
  }
  return true;
}

void ShowForm(const Utility& utility, FormFields form, const BoxStyle& style) {
  DrawForm(utility, form, FormArea(form), style);
}

bool EditFormUntilValid(const Utility& utility, FormFields form, std::string_view instruction,
                        const std::function<Outcome()>& check) {
  for (;;) {
    ShowInstruction(utility, instruction);
    // Each round starts at the first field again, with the refused entries still in place.
    if (!EditForm(utility, form)) return false;
    const Outcome refusal = check();
    if (!refusal) return true;
    ShowNotice(utility, refusal);
  }
}

}  // namespace talvern::grevman
