/*
 * Creates, rebuilds and copies data files that several stations share. RebuildDataFile keeps a
 * copy of a damaged file before emptying it, and CopyFile fills a draft before it replaces the
 * target. Both rely on CopyToNewFile, which opens with CreateNew and so does not write into a file
 * that is already there. A failed step returns its result before the next one can destroy
 * anything.
 */
#include "common/data_files.h"

#include <string>

#include "common/dates.h"
#include "platform/folder.h"

namespace talvern {
namespace {

constexpr int COPY_BUFFER_BYTES = 4096;
constexpr int MOST_KEPT_COPIES = 100;

// The name needs a dot: "A.GRV" becomes "A.BAD", but without one only the extension is left.
std::string WithExtension(std::string_view name, std::string_view extension) {
  return std::string(name.substr(0, name.rfind('.') + 1)).append(extension);
}

FileResult CopyContents(const SharedFile& source, SharedFile& copy) {
  const Result<std::int64_t> size = source.Size();
  if (!size) return size;
  // The last block is cut to what remains: 10000 bytes go as 4096, 4096 and 1808.
  for (std::int64_t offset = 0; offset < *size; offset += COPY_BUFFER_BYTES) {
    Result<std::string> buffer =
        source.Read({offset, std::min<std::int64_t>(COPY_BUFFER_BYTES, *size - offset)});
    if (!buffer) return buffer;
    if (const FileResult written = copy.Extend(offset, *buffer); !written) return written;
  }
  // Comes after the last write, which would otherwise set a new time on the copy.
  if (const FileResult dated = copy.CopyTimeFrom(source); !dated) return dated;
  return copy.Sync();
}

// Leaves nothing behind when it fails.
FileResult CopyToNewFile(const SharedFile& source, std::string_view name) {
  SharedFile copy(name, OpenMode::CreateNew);
  // Returning here spares a file that already had this name; the removal below only meets one that
  // this call created.
  if (!copy.Opened()) return copy.Opened();
  const FileResult copied = CopyContents(source, copy);
  if (!copied) (void)RemoveFile(name);
  return copied;
}

FileResult KeepDamagedFile(const SharedFile& file, std::string_view name) {
  FileResult kept = CopyToNewFile(file, WithExtension(name, "BAD"));
  // Only a name already taken leads to the next number; other failures end the search. If B99 is
  // taken too, Exists goes back to the caller, which then leaves the damaged file alone.
  for (int number = 1; number < MOST_KEPT_COPIES && kept == FileStatus::Exists; ++number) {
    kept = CopyToNewFile(file, WithExtension(name, 'B' + PutTwoDigits(number)));
  }
  return kept;
}

}  // namespace

FileResult CreateDataFile(std::string_view name, std::string_view contents) {
  SharedFile file(name, OpenMode::CreateNew);
  if (file.Opened() == FileStatus::Exists) return {};
  const FileResult written = file.Extend(0, contents);
  // Left in place, the stump would keep every station waiting for a builder that has given up.
  if (!written && file.Opened()) (void)RemoveFile(name);
  return written;
}

// Creating first leaves no gap between a test and the creation in which another station could make
// the file.
SharedFile OpenOrCreate(std::string_view name) {
  SharedFile created(name, OpenMode::CreateNew);
  if (created.Opened() == FileStatus::Exists) return SharedFile(name);
  return created;
}

FileResult TestWriteAccess(SharedFile& file) {
  return file.Write(0, "");
}

FileResult ReplaceContents(SharedFile& file, std::string_view contents) {
  if (const FileResult emptied = file.SetLength(0); !emptied) return emptied;
  return file.Extend(0, contents);
}

FileResult RebuildDataFile(std::string_view name, std::string_view contents) {
  SharedFile file(name, OpenMode::Exclusive);
  const Result<std::int64_t> size = file.Size();
  if (size == FileStatus::Missing) return CreateDataFile(name, contents);
  // Only the length is compared; contents of the right size are not looked at.
  if (!size || *size == std::ssize(contents)) return size;
  // Tested before the copy is made, so a station that may not write leaves no stray BAD file.
  if (const FileResult access = TestWriteAccess(file); !access) return access;
  if (const FileResult kept = KeepDamagedFile(file, name); !kept) return kept;
  return ReplaceContents(file, contents);
}

FileResult CopyFile(const SharedFile& source, std::string_view target) {
  if (!source.Opened()) return source.Opened();
  const std::string draft = WithExtension(target, "TMP");
  (void)RemoveFile(draft);  // a copy that was killed may have left one
  if (const FileResult copied = CopyToNewFile(source, draft); !copied) return copied;
  const FileResult replaced = ReplaceFile(draft, target);
  if (!replaced) (void)RemoveFile(draft);
  return replaced;
}

}  // namespace talvern
