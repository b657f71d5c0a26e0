// Forms: boxes of labelled fields. Each FORM_ constant is a blank one, to be copied and filled in.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "maint/frame/field_editor.h"
#include "maint/frame/notices.h"

namespace talvern::grevman {

struct FormFieldRec {
  FixedText<40> Label;
  int Width = 0;
  FieldKind Kind = FieldKind::Free;
  std::string_view Help;
  FixedText<40> Value;  // an edit cuts it to the width
};

using FormFields = std::span<FormFieldRec>;

// True when the operator has gone past the last field, false at Esc. Either way the fields keep
// what was typed.
[[nodiscard]] bool EditForm(const Utility& utility, FormFields form,
                            const BoxStyle& style = ColorTable::FORM);

// Draws the form with the values it holds, as a caller that has changed them wants it seen.
void ShowForm(const Utility& utility, FormFields form, const BoxStyle& style = ColorTable::FORM);

// Edits the form again and again until `check` has nothing against it. False at Esc.
[[nodiscard]] bool EditFormUntilValid(const Utility& utility, FormFields form,
                                      std::string_view instruction,
                                      const std::function<Outcome()>& check);

}  // namespace talvern::grevman
