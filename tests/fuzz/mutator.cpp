#include "tests/fuzz/mutator.h"

#include <algorithm>

namespace talvern::testing {
namespace {

// As text: the edges of 16 and 32 bits, of the course, and what no parser expects.
const std::vector<std::string> ODD_NUMBERS = {
    "0",          "-1",          "1",          "18",    "19",
    "99",         "100",         "255",        "32767", "32768",
    "-32768",     "-32769",      "65535",      "65536", "2147483647",
    "2147483648", "-2147483648", "4294967296", "-",     "99999999999999999999999",
    "1e30",       "+7",          "",           "0x10"};

// As bytes: the same edges, and floats that are not a number, infinite or too big for an int.
const std::vector<std::uint32_t> ODD_WORDS = {
    0,          0x7FFF,     0x8000,     0xFFFF,     0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
    0x7FC00000, 0x7F800000, 0xFF800000, 0x7F7FFFFF, 0x4F000000, 0xCF000000, 0xBF800000};

const std::string_view SPECIAL_BYTES("\0\r\n\x1a\x1b \x7f\xff\x80\t\b:\\/.", 16);

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

Mutator::Mutator(std::uint64_t seed, std::vector<std::string> words,
                 std::vector<std::size_t> fields)
    : random_(seed), words_(std::move(words)), fields_(std::move(fields)) {}

int Mutator::Below(int limit) {
  if (limit <= 1) return 0;
  return static_cast<int>(random_() % static_cast<std::uint64_t>(limit));
}

char Mutator::AnyByte() {
  if (OneIn(2)) return SPECIAL_BYTES[Below(static_cast<int>(SPECIAL_BYTES.size()))];
  return static_cast<char>(Below(256));
}

std::string Mutator::Mutate(std::string bytes) {
  const int count = 1 + Below(4) * Below(3);
  for (int i = 0; i < count; ++i) MutateOnce(bytes);
  return bytes;
}

void Mutator::MutateOnce(std::string& bytes) {
  const auto at = [&] {
    return static_cast<std::size_t>(Below(static_cast<int>(bytes.size()) + 1));
  };
  switch (Below(fields_.empty() ? 9 : 11)) {
    case 0: return FlipBit(bytes);
    case 1:
      if (!bytes.empty()) bytes[at() % bytes.size()] = AnyByte();
      return;
    case 2: return bytes.resize(at());
    case 3: bytes.insert(at(), 1 + Below(OneIn(8) ? 5000 : 40), AnyByte()); return;
    case 4: return ChangeNumber(bytes);
    case 5:
    case 9:
    case 10: return OverwriteBinaryValue(bytes);
    case 6: return ChangeLines(bytes);
    case 7: return Splice(bytes);
    default:
      if (!words_.empty()) bytes.insert(at(), Pick(words_));
      return;
  }
}

void Mutator::FlipBit(std::string& bytes) {
  if (bytes.empty()) return;
  bytes[Below(static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << Below(8));
}

// Finds a run of digits near a random place and writes an odd number in its stead.
void Mutator::ChangeNumber(std::string& bytes) {
  std::size_t start = Below(static_cast<int>(bytes.size()) + 1);
  while (start < bytes.size() && !IsDigit(bytes[start])) ++start;
  if (start == bytes.size()) return;
  std::size_t end = start;
  while (end < bytes.size() && IsDigit(bytes[end])) ++end;
  if (start > 0 && bytes[start - 1] == '-' && OneIn(2)) --start;
  bytes.replace(start, end - start, Pick(ODD_NUMBERS));
}

// Two or four bytes of a binary record, little-endian, mostly at the start of a field.
void Mutator::OverwriteBinaryValue(std::string& bytes) {
  const int width = OneIn(2) ? 2 : 4;
  if (std::ssize(bytes) < width) return;
  std::size_t offset = Below(static_cast<int>(bytes.size()) - width + 1);
  if (!fields_.empty() && !OneIn(4)) offset = std::min(Pick(fields_), bytes.size() - width);
  const std::uint32_t value = Pick(ODD_WORDS);
  for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

// Inserts, drops, doubles or swaps whole lines.
void Mutator::ChangeLines(std::string& bytes) {
  std::vector<std::size_t> starts = {0};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') starts.push_back(i + 1);
  }
  const std::size_t first = starts[Below(static_cast<int>(starts.size()))];
  const std::size_t end = bytes.find('\n', first);
  const std::size_t length = end == std::string::npos ? bytes.size() - first : end + 1 - first;
  const std::string line = bytes.substr(first, length);
  switch (Below(4)) {
    case 0:
      if (!words_.empty()) bytes.insert(first, Pick(words_) + (OneIn(2) ? "\r\n" : "\n"));
      return;
    case 1: bytes.erase(first, length); return;
    case 2: bytes.insert(first, line); return;
    default: {
      const std::size_t other = starts[Below(static_cast<int>(starts.size()))];
      if (other >= first) return;
      bytes.erase(first, length);
      bytes.insert(other, line);
    }
  }
}

// Copies a piece of the input over another place, as a misplaced sector would.
void Mutator::Splice(std::string& bytes) {
  if (bytes.empty()) return;
  const int size = static_cast<int>(bytes.size());
  const int from = Below(size);
  const int length = 1 + Below(std::min(size - from, 600));
  const std::string piece = bytes.substr(from, length);
  const int to = Below(size);
  if (OneIn(2)) {
    bytes.insert(to, piece);
  } else {
    bytes.replace(to, std::min(length, size - to), piece);
  }
}

}  // namespace talvern::testing
