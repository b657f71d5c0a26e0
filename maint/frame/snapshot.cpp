#include "maint/frame/snapshot.h"

namespace talvern::grevman {
namespace {

bool Holds(const SharedFile& file, std::string_view contents) {
  const Result<std::string> now = TakeSnapshot(file);
  return now && *now == contents;
}

}  // namespace

Result<std::string> TakeSnapshot(const SharedFile& file) {
  const Result<std::int64_t> size = file.Size();
  if (!size) return FileResult(size);
  return file.Read({0, *size});
}

FileResult Overwrite(SharedFile& file, std::string_view contents) {
  if (const FileResult written = file.Extend(0, contents); !written) return written;
  return file.SetLength(std::ssize(contents));
}

bool PutBack(SharedFile& file, std::string_view snapshot) {
  // A write that stops where the failed change stopped has still undone all of it.
  return Holds(file, snapshot) || Overwrite(file, snapshot) || Holds(file, snapshot);
}

FileResult ReplaceOrKeepContents(SharedFile& file, std::string_view contents) {
  Result<std::string> snapshot = TakeSnapshot(file);
  if (!snapshot) return snapshot;
  FileResult replaced = Overwrite(file, contents);
  if (replaced) replaced = file.Sync();
  if (!replaced) PutBack(file, *snapshot);
  return replaced;
}

}  // namespace talvern::grevman
