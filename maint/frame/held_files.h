// Getting records and files for this station alone.
#pragma once

#include <functional>
#include <string_view>

#include "common/record.h"
#include "platform/clock.h"

namespace talvern::grevman {

// Repeats the attempt while it gives Held, for just long enough to sit out a game's save. Neither a
// key nor a hang-up breaks it off, so it may come between the writes of one action.
FileResult RetryBriefly(const std::function<FileResult()>& attempt);

// Repeats the attempt while it gives Held, until the deadline or until the operator presses Esc.
FileResult RetryWhileHeld(const std::function<FileResult()>& attempt, Instant deadline = NEVER);

RangeLock TakeLock(SharedFile& file, ByteRange range);

// Keeps every other station out of the file. Held if they do not all close it in a few seconds.
SharedFile OpenAlone(std::string_view name);

// A look at a record, which opens the file only for that.
template <class Rec>
Result<Rec> PeekRecord(std::string_view name, ByteRange range) {
  Result<Rec> record;
  (void)RetryBriefly([&] {
    record = ReadRecord<Rec>(SharedFile(name, OpenMode::Read), range.Offset);
    return FileResult(record);
  });
  return record;
}

// A record that is locked first and read second, so that it stays what the file has until it is
// saved.
template <class Rec>
class HeldRecord {
 public:
  HeldRecord(std::string_view name, ByteRange range)
      : file_(name),
        lock_(TakeLock(file_, range)),
        offset_(range.Offset),
        record_(lock_ ? ReadRecord<Rec>(file_, offset_) : Result<Rec>(lock_.Taken())) {}

  FileResult Taken() const { return record_; }
  explicit operator bool() const { return static_cast<bool>(record_); }

  Rec& operator*() { return *record_; }
  Rec* operator->() { return &*record_; }
  SharedFile& File() { return file_; }

  FileResult Save() { return record_ ? file_.Write(offset_, Encode(*record_)) : Taken(); }

 private:
  SharedFile file_;
  RangeLock lock_;
  std::int64_t offset_;
  Result<Rec> record_;
};

}  // namespace talvern::grevman
