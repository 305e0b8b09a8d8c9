#pragma once
// Which menu items the main window enables for the league in memory.

#include <array>
#include <string_view>
#include <vector>

namespace vexa::ui {

// What the enabling looks at, with the widths the league record stores (the
// competition type as its raw code).
struct MenuInputs {
  bool leagueOpen = false;
  bool newLeague = false;
  unsigned char numTeams = 0;
  signed char competitionType = 0;
  unsigned char seasonLength = 0;
  std::array<bool, 14> validPositions{};
  signed char numRounds = 0;
  short kittyCount = 0;
  short transCount = 0;
  short playerCount = 0;
};

struct ItemEnabling {
  std::string_view name;  // component name of the item
  bool enabled;
};

// Every managed item with its enabled state (the Draft speed button follows
// mDraftPlayers). Items not listed are always enabled.
std::vector<ItemEnabling> ComputeMenuEnabling(const MenuInputs& in);

// The items that the window disables when it is created, before any league.
std::vector<std::string_view> ItemsDisabledAtCreation();

}  // namespace vexa::ui
