// What a real terminal would show of a stream of bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct VTerm;

namespace talvern::testing {

class Emulator {
 public:
  // A caller's terminal takes code page 437 and puts the cursor home when it clears the screen.
  enum class Kind { Local, Caller };

  struct Look {
    int Foreground = -1;  // palette numbers; -1 is the terminal's own
    int Background = -1;
    bool Bold = false;
    bool Blinks = false;

    bool operator==(const Look&) const = default;
  };

  explicit Emulator(Kind kind = Kind::Local, int rows = 25, int cols = 80);

  void Feed(std::string_view bytes);
  void Resize(int rows, int cols);

  // Text is UTF-8; rows and columns count from 1.
  std::string Text() const;
  std::string TextAt(int row, int col, int length) const;
  Look LookAt(int row, int col) const;

 private:
  Kind kind_;
  std::unique_ptr<VTerm, void (*)(VTerm*)> terminal_;
  std::string recent_;
  std::string unfed_;
};

}  // namespace talvern::testing
