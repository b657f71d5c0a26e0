// How a file operation ended.
#pragma once

#include <utility>

namespace talvern {

enum class FileStatus {
  Ok,
  Held,      // another station has locked the bytes or has the file to itself: worth a retry
  Missing,   // no such file
  Exists,    // a file that was to be new is there already
  TooShort,  // the bytes lie beyond the end of the file
  Refused,   // anything else: access rights, a full disk, a broken device
};

struct [[nodiscard]] FileResult {
  FileStatus Status = FileStatus::Ok;
  int SystemError = 0;  // errno, where the system gave one

  explicit operator bool() const { return Status == FileStatus::Ok; }
  bool operator==(FileStatus status) const { return Status == status; }
};

// A FileResult that brings a value when all went well.
template <class T>
struct [[nodiscard]] Result : FileResult {
  T Value{};

  Result() = default;
  Result(T value) : Value(std::move(value)) {}
  Result(FileResult failure) : FileResult(failure) {}

  T& operator*() { return Value; }
  const T& operator*() const { return Value; }
  T* operator->() { return &Value; }
  const T* operator->() const { return &Value; }
};

}  // namespace talvern
