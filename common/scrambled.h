// Texts that are plain in the source and scrambled in the program file, so that nobody can put
// another name on the product with a hex editor: "TALVERN"_scrambled.
#pragma once

#include "common/text.h"

namespace talvern {

inline constexpr std::string_view TEXT_KEY = "\xA7\xD3\x9E\xC5\xB1";

template <std::size_t N>
struct ScrambledLiteral {
  std::array<char, N - 1> Codes{};

  consteval ScrambledLiteral(const char (&plain)[N]) {
    for (std::size_t i = 0; i < Codes.size(); ++i) {
      Codes[i] = static_cast<char>(plain[i] ^ TEXT_KEY[i % TEXT_KEY.size()]);
    }
  }
};

template <ScrambledLiteral TEXT>
std::string operator""_scrambled() {
  return XorString({TEXT.Codes.data(), TEXT.Codes.size()}, TEXT_KEY);
}

inline std::string ProductName() {
  return "TALVERN TOURNAMENT GOLF"_scrambled;
}

inline std::string ProductVersion() {
  return "1.01"_scrambled;
}

inline std::string ProductTitle() {
  return ProductName() + " " + ProductVersion();
}

}  // namespace talvern
