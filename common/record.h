// Records and their bytes on disk.
//
// A record names its fields once, in file order, in a static function Fields(record, visit). That
// list serves reading, writing and counting. On disk, with numbers little-endian:
//
//   int, enum   16 bits; a value out of range is stored as the nearest that fits
//   Flag        16 bits, 1 for yes
//   long        32 bits
//   float       IEEE single precision
//   char, FixedText, std::array, a record     their characters or members, one after the other
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/numbers.h"
#include "common/text.h"
#include "platform/shared_file.h"

namespace talvern {

template <class T>
concept TextField = requires {
  T::WIDTH;
};

// A yes or no. Only 1 means yes, but any other value read is kept, so that a record written back as
// it was read keeps its bytes.
class Flag {
 public:
  constexpr Flag(bool yes = false) : stored_(yes) {}
  constexpr operator bool() const { return stored_ == 1; }
  bool operator==(const Flag&) const = default;

  static constexpr void Fields(auto& r, auto visit) { visit(r.stored_); }

 private:
  std::int16_t stored_;
};

// Calls `visit` for every number and text inside a field, in file order.
template <class T>
constexpr void ForEachValue(T& field, auto&& visit) {
  if constexpr (std::is_scalar_v<T> || TextField<T>) {
    visit(field);
  } else if constexpr (requires { field.begin(); }) {
    for (auto& element : field) ForEachValue(element, visit);
  } else {
    T::Fields(field, [&](auto&... members) { (ForEachValue(members, visit), ...); });
  }
}

template <class T>
constexpr int ValueBytes() {
  if constexpr (TextField<T>) return T::WIDTH;
  if (std::is_same_v<T, char>) return 1;
  return std::is_same_v<T, long> || std::is_same_v<T, float> ? 4 : 2;
}

template <class Rec>
inline constexpr int RECORD_BYTES = [] {
  Rec record{};
  int bytes = 0;
  ForEachValue(record, [&]<class T>(T&) { bytes += ValueBytes<T>(); });
  return bytes;
}();

// A text field whose stored form differs from the one in memory offers Stored() and FromStored().
template <class T>
void EncodeValue(const T& value, std::string& bytes) {
  if constexpr (requires { value.Stored(); }) {
    bytes += value.Stored().View();
  } else if constexpr (TextField<T>) {
    bytes += value.View();
  } else {
    std::uint32_t bits = 0;
    if constexpr (std::is_same_v<T, float>) {
      bits = std::bit_cast<std::uint32_t>(value);
    } else if constexpr (std::is_same_v<T, int>) {
      bits = ToWord(value);
    } else {
      bits = static_cast<std::uint32_t>(static_cast<long>(value));
    }
    for (int i = 0; i < ValueBytes<T>(); ++i) bytes += static_cast<char>(bits >> 8 * i);
  }
}

template <class T>
T DecodeValue(std::string_view bytes) {
  if constexpr (requires { T::FromStored(bytes); }) {
    return T::FromStored(bytes);
  } else if constexpr (TextField<T>) {
    return bytes;
  } else {
    std::uint32_t bits = 0;
    for (int i = 0; i < ValueBytes<T>(); ++i) bits |= std::uint32_t(CodeOf(bytes[i])) << 8 * i;
    if constexpr (std::is_same_v<T, float>) return std::bit_cast<float>(bits);
    if constexpr (std::is_same_v<T, long>) return static_cast<std::int32_t>(bits);
    return static_cast<T>(static_cast<std::int16_t>(bits));
  }
}

template <class Rec>
std::string Encode(const Rec& record) {
  std::string bytes;
  ForEachValue(record, [&](const auto& value) { EncodeValue(value, bytes); });
  return bytes;
}

// There must be at least RECORD_BYTES<Rec> bytes.
template <class Rec>
Rec Decode(std::string_view bytes) {
  Rec record;
  ForEachValue(record, [&]<class T>(T& value) {
    value = DecodeValue<T>(bytes.substr(0, ValueBytes<T>()));
    bytes.remove_prefix(ValueBytes<T>());
  });
  return record;
}

// The place of a record, counting from 0, in a file of such records.
template <class Rec>
constexpr ByteRange RecordRange(std::int64_t index) {
  return {index * RECORD_BYTES<Rec>, RECORD_BYTES<Rec>};
}

template <class Rec>
Result<Rec> ReadRecord(const SharedFile& file, std::int64_t offset = 0) {
  const Result<std::string> bytes = file.Read({offset, RECORD_BYTES<Rec>});
  if (!bytes) return FileResult(bytes);
  return Decode<Rec>(*bytes);
}

}  // namespace talvern
