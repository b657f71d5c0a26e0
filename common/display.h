// The local display and keyboard, as far as both programs share them.
#pragma once

#include "platform/console.h"

namespace talvern {

enum class DisplayType {
  ForcedMono = 0,  // never detected: the operator asked for it
  Mono = 1,
  Hercules = 2,
  Cga = 3,
  EgaMono = 4,
  EgaColour = 5,
  VgaMono = 6,
  VgaColour = 7,
  McgaMono = 8,
  McgaColour = 9,
  EgaSwitched = 10,
  VgaMonoOnColourPort = 11,
};

DisplayType GetDisplayType(const DisplayReport& report = ReportDisplay());

bool IsColourDisplay(DisplayType type);

// Drops the keys typed ahead at the local keyboard.
void ClearKeyBuffer();

// Something that a colour display and a monochrome one each have their own of.
template <class T>
struct PerDisplay {
  T Colour;
  T Mono;

  constexpr const T& For(bool mono) const { return mono ? Mono : Colour; }
};

}  // namespace talvern
