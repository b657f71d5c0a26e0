#include "maint/players/maintain_players.h"

#include "maint/frame/sub_menu.h"
#include "maint/players/player_changes.h"
#include "maint/players/player_form.h"
#include "maint/players/player_page.h"
#include "maint/players/players_upkeep.h"

namespace talvern::grevman {

void MaintainPlayers(Utility& utility) {
  if (!PreparePlayersFile(utility)) return;
  RunSubMenu(utility,
             {{"A) VIEW A PLAYER          ", ViewPlayer},
              {"B) ADD A NEW PLAYER       ", AddPlayer},
              {"C) EDIT A PLAYER          ", EditPlayer},
              {"D) DELETE A PLAYER        ", DeletePlayer},
              {"E) START A NEW PLAYER FILE", StartNewPlayerFile},
              {"F) CHANGE ON-LINE STATUS  ", TogglePlayerOnline}},
             WaitForPlayersFile);
}

}  // namespace talvern::grevman
