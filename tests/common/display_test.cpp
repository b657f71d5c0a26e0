/*
 * Feeds GetDisplayType a table of hardware reports and compares the resulting types as numbers,
 * from 1 to 11.
 */
#include "common/display.h"

#include <gtest/gtest.h>

namespace talvern::testing {
namespace {

TEST(Display, TypeFollowsFromTheReport) {
  using Ega = DisplayReport::EgaInformation;
  // The first flag tells colour from mono and the second marks the switched variants. With a mono
  // controller a switched EGA changes nothing, so the type stays 1. One combination code can mean
  // several types: 8 gives 2 with the Hercules retrace, otherwise 6 with a mono controller and 7
  // with colour EGA.
  constexpr Ega MONO{false, false}, COLOUR{true, false};
  constexpr Ega SWITCHED_MONO{false, true}, SWITCHED_COLOUR{true, true};
  const std::pair<DisplayReport, int> cases[] = {
      {{.MonoController = true}, 1},
      {{.MonoController = true, .Ega = SWITCHED_MONO}, 1},
      {{.MonoController = true, .CombinationCode = 11}, 1},
      {{.MonoController = true, .HerculesRetrace = true, .CombinationCode = 8}, 2},
      {{.HerculesRetrace = true}, 3},
      {{.Ega = SWITCHED_MONO}, 3},
      {{.MonoController = true, .Ega = MONO}, 4},
      {{.CombinationCode = 4, .Ega = COLOUR}, 5},
      {{.MonoController = true, .CombinationCode = 7}, 6},
      {{.MonoController = true, .CombinationCode = 8}, 6},
      {{.CombinationCode = 8, .Ega = COLOUR}, 7},
      {{.CombinationCode = 11}, 8},
      {{.CombinationCode = 12}, 9},
      {{.Ega = SWITCHED_COLOUR}, 10},
      {{.CombinationCode = 7, .Ega = COLOUR}, 11}};
  for (const auto& [report, type] : cases) {
    EXPECT_EQ(static_cast<int>(GetDisplayType(report)), type);
  }
}

}  // namespace
}  // namespace talvern::testing
