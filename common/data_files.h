// Creating, copying and rebuilding the shared data files without ever losing one.
#pragma once

#include <string_view>

#include "platform/shared_file.h"

namespace talvern {

// Creates a missing file with all its contents in one write. A file that another station has made
// meanwhile is left as it is, which counts as success.
FileResult CreateDataFile(std::string_view name, std::string_view contents);

// Opens for update, creating an empty file if there is none.
SharedFile OpenOrCreate(std::string_view name);

// Whether this station may change the file. Changes nothing.
FileResult TestWriteAccess(SharedFile& file);

// Empties the file and fills it anew, so that it is short until it is complete.
FileResult ReplaceContents(SharedFile& file, std::string_view contents);

// Gives a file that is missing, or whose size is not that of `contents`, those contents. The
// damaged file is first copied to a name not yet in use (X.BAD, then X.B01 to X.B99); if that fails
// nothing is rebuilt. Held while any station has the file open.
FileResult RebuildDataFile(std::string_view name, std::string_view contents);

// The target is replaced only by a complete copy, with the source's date and time, that has reached
// the disk. Open the source Exclusive to keep other stations out of it meanwhile.
FileResult CopyFile(const SharedFile& source, std::string_view target);

}  // namespace talvern
