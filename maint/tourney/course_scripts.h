// Course scripts, as far as the utility deals with them: asking for one, and indexing it.
#pragma once

#include "common/dos_files.h"
#include "maint/frame/form_editor.h"

namespace talvern::grevman {

inline constexpr std::string_view COURSE_FILE_HELP =
    "Enter the name of the course script file (they have an extension of .SCR).";

inline constexpr std::array<FormFieldRec, 1> FORM_COURSE_RECORD{
    {{"COURSE FILENAME:", 8, FieldKind::Upper, COURSE_FILE_HELP}}};

// `course` is the base name of the script.
Outcome RefuseIfNoScript(const Utility& utility, const std::string& course);
DosFile OpenScript(const Utility& utility, std::string_view course);

// Asks which script, and builds its index even if the one it has is up to date.
Outcome IndexCourseScript(const Utility& utility);

}  // namespace talvern::grevman
