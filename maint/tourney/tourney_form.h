// The forms in which a tournament is described.
#pragma once

#include "common/tourney_file.h"
#include "maint/frame/form_editor.h"

namespace talvern::grevman {

using TourneyForm = std::array<FormFieldRec, 13>;

// A running tournament keeps its rounds and its course.
enum class TourneyMode { Edit, New };

TourneyForm FilledTourneyForm(const TourneyRec& tourney);

// The tournament as the operator has described and confirmed it, hole sponsors included; empty at
// Esc. The form keeps what was typed.
std::optional<TourneyRec> TourneyFormLoop(const Utility& utility, TourneyForm& form,
                                          const TourneyRec& current, TourneyMode mode);

// On purpose, Esc only ends the form: what was typed is kept.
void EditHoleSponsors(const Utility& utility, TourneyRec& tourney);

}  // namespace talvern::grevman
