#include "maint/frame/sub_menu.h"

#include "maint/frame/lists.h"

namespace talvern::grevman {

void RunSubMenu(Utility& utility, const std::vector<SubMenuItem>& items,
                bool (*makeReady)(const Utility&)) {
  Lines labels;
  for (const SubMenuItem& item : items) labels.push_back(item.Label);
  const int exitItem = static_cast<int>(labels.size());
  labels.push_back(Padded("X) EXIT", Length(labels.front())));

  for (int chosen = 0;;) {
    RestoreMainScreen(utility);
    ShowInstruction(utility, MENU_INSTRUCTION);
    ShowStatus(utility, "Select the appropriate function from the menu.");
    chosen = ChooseFromMenu(utility, labels, chosen).value_or(exitItem);
    if (chosen == exitItem) return;
    RestoreMainScreen(utility);
    if (makeReady(utility)) ShowNotice(utility, items[chosen].Action(utility));
  }
}

}  // namespace talvern::grevman
