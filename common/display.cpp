/*
 * Derives one display type from a hardware report and empties the local keyboard's buffer.
 */
#include "common/display.h"

namespace talvern {
namespace {

constexpr int VGA_MONO_DISPLAY = 7;
constexpr int VGA_COLOUR_DISPLAY = 8;
constexpr int MCGA_MONO_DISPLAY = 11;

}  // namespace

// The order of the tests decides, as each one relies on those above having failed.
DisplayType GetDisplayType(const DisplayReport& report) {
  using enum DisplayType;
  const bool monoPort = report.MonoController;
  if (monoPort && report.HerculesRetrace) return Hercules;
  if (report.CombinationCode == VGA_MONO_DISPLAY) return monoPort ? VgaMono : VgaMonoOnColourPort;
  if (report.CombinationCode == VGA_COLOUR_DISPLAY) return monoPort ? VgaMono : VgaColour;
  if (report.Ega) {
    // An EGA with both switches set and no colour mode matches nothing here and goes on to the
    // plain tests below.
    if (!report.Ega->BothSwitchesSet) return report.Ega->ColourMode ? EgaColour : EgaMono;
    if (report.Ega->ColourMode) return EgaSwitched;
  }
  if (monoPort) return Mono;
  if (!report.CombinationCode) return Cga;
  // Any code not handled above counts as a colour MCGA.
  return report.CombinationCode == MCGA_MONO_DISPLAY ? McgaMono : McgaColour;
}

bool IsColourDisplay(DisplayType type) {
  using enum DisplayType;
  return type == Cga || type == EgaColour || type == VgaColour || type == McgaColour ||
         type == EgaSwitched;
}

void ClearKeyBuffer() {
  while (TakeKey()) {
  }
}

}  // namespace talvern
