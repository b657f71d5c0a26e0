// Damages good input at random, the way a broken disk, a careless editor or a hostile caller would.
// The same seed gives the same damage.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/record.h"

namespace talvern::testing {

class Mutator {
 public:
  // `words` are pieces that mean something to the reader (keywords, whole lines), to be inserted.
  // `fields` are the offsets where the numbers and texts of a binary record begin.
  Mutator(std::uint64_t seed, std::vector<std::string> words = {},
          std::vector<std::size_t> fields = {});

  // One to a few mutations of the bytes.
  std::string Mutate(std::string bytes);

  int Below(int limit);
  bool OneIn(int chances) { return Below(chances) == 0; }
  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Below(static_cast<int>(choices.size()))];
  }
  // Any byte, with the ones that readers treat specially more often.
  char AnyByte();

 private:
  void MutateOnce(std::string& bytes);
  void FlipBit(std::string& bytes);
  void ChangeNumber(std::string& bytes);
  void OverwriteBinaryValue(std::string& bytes);
  void ChangeLines(std::string& bytes);
  void Splice(std::string& bytes);

  std::mt19937_64 random_;
  std::vector<std::string> words_;
  std::vector<std::size_t> fields_;
};

// Where each number and text of the record begins.
template <class Rec>
std::vector<std::size_t> FieldStarts() {
  Rec record{};
  std::vector<std::size_t> starts;
  std::size_t at = 0;
  ForEachValue(record, [&]<class T>(T&) {
    starts.push_back(at);
    at += ValueBytes<T>();
  });
  return starts;
}

}  // namespace talvern::testing
