// Taking back a change to a file that could not be finished.
#pragma once

#include <string>
#include <string_view>

#include "platform/shared_file.h"

namespace talvern::grevman {

// All of the file's bytes.
Result<std::string> TakeSnapshot(const SharedFile& file);

// Writes over the file without emptying it first, so that a failure cannot leave it empty.
FileResult Overwrite(SharedFile& file, std::string_view contents);

// Whether the file holds the snapshot afterwards. One that was never changed is not written to.
bool PutBack(SharedFile& file, std::string_view snapshot);

// Either the new contents have reached the disk, or the old are put back. Open the file Exclusive:
// it is never short meanwhile, so its size warns nobody off.
FileResult ReplaceOrKeepContents(SharedFile& file, std::string_view contents);

}  // namespace talvern::grevman
