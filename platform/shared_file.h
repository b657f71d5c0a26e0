// Files that many stations use at once, with mandatory byte-range locks.
//
// Two SharedFiles act as two stations, even in one process. A read or write that touches another
// station's lock fails at once with Held, and no read sees half of a write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_result.h"

namespace talvern {

// Offsets count from 0.
struct ByteRange {
  std::int64_t Offset = 0;
  std::int64_t Length = 0;
};

enum class OpenMode {
  Read,       // shared
  Update,     // shared; a station that may only read the file opens it too, and its writes fail
  Exclusive,  // like Update, but Held while anyone has the file open, and keeps everyone out
  CreateNew,  // like Update, on a new file; Exists if the name is taken
};

class SharedFile {
 public:
  // A file that failed to open answers every operation with that failure.
  explicit SharedFile(std::string_view name, OpenMode mode = OpenMode::Update);
  SharedFile(SharedFile&& other) noexcept;
  ~SharedFile() { Close(); }

  FileResult Opened() const { return opened_; }
  void Close();

  Result<std::int64_t> Size() const;

  // Exactly these bytes, or TooShort.
  Result<std::string> Read(ByteRange range) const;
  // As many of these bytes as the file has.
  Result<std::string> ReadSome(ByteRange range) const;

  // Replaces bytes that the file has already, or gives TooShort: a file's size says whether it is
  // complete, so only Extend and SetLength change it.
  FileResult Write(std::int64_t offset, std::string_view bytes);
  FileResult Extend(std::int64_t offset, std::string_view bytes);
  FileResult SetLength(std::int64_t length);

  FileResult CopyTimeFrom(const SharedFile& other);
  // Returns when all that was written has reached the disk.
  FileResult Sync();

 private:
  friend class RangeLock;

  FileResult Open(const std::string& path, OpenMode mode);
  FileResult WithRange(short gateType, ByteRange range, auto operation) const;

  int descriptor_ = -1;
  bool writable_ = false;
  FileResult opened_;
};

// Holds bytes of a file, which must outlive it, against all other stations. It does not wait for
// them, and it dies with its process.
class RangeLock {
 public:
  RangeLock(SharedFile& file, ByteRange range);
  RangeLock(RangeLock&& other) noexcept;
  ~RangeLock();

  FileResult Taken() const { return taken_; }
  explicit operator bool() const { return static_cast<bool>(taken_); }

 private:
  int descriptor_ = -1;
  ByteRange range_;
  FileResult taken_;
};

// Whether byte-range locks work where this file lies, or would lie.
bool LocksWork(std::string_view name);

}  // namespace talvern
