// The keys that have come from the caller's line and wait to be read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace talvern::grevin {

// Holds as much as a serial port's receive buffer, and what arrives while it is full is lost, as
// there: a paste, line noise or a flood costs a node neither time nor memory. Taking keys costs
// the same however many wait.
class ReceiveBuffer {
 public:
  // Far more than anybody types ahead.
  static constexpr std::size_t ROOM = 1024;

  // Keeps what fits.
  void Receive(std::string_view bytes) {
    held_.erase(0, std::exchange(taken_, 0));
    held_.append(bytes.substr(0, ROOM - held_.size()));
  }

  // In the order they came.
  std::string_view Waiting() const { return std::string_view(held_).substr(taken_); }

  void Take(std::size_t count) { taken_ = std::min(held_.size(), taken_ + count); }

  void Clear() {
    held_.clear();
    taken_ = 0;
  }

 private:
  std::string held_;
  std::size_t taken_ = 0;  // from the front of held_
};

}  // namespace talvern::grevin
