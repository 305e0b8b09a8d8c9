/*
 * Decides from a snapshot of league values which menu items are available, without touching a
 * widget. One function gives the state for the current values, the other the names to switch off
 * before any league is loaded; the window applies both by item name.
 */
#include "ui/main/MenuEnabling.h"

#include "engine/LeagueRecord.h"

namespace vexa::ui {

std::vector<ItemEnabling> ComputeMenuEnabling(const MenuInputs& in) {
  const bool exists = in.leagueOpen || in.newLeague;
  // A single team is not enough: 1 gives false, 2 gives true.
  const bool teams = in.numTeams > 1;
  const bool rounds = in.numRounds > 0;
  const bool headToHead = PlaysHeadToHead(static_cast<CompetitionTypeCode>(in.competitionType));
  bool anyPosition = false;
  // Only slots 1 to 12 count. A league with just slot 0 or 13 set has no position here, so
  // mDraftPlayers stays off.
  for (int p = 1; p <= 12; ++p) anyPosition = anyPosition || in.validPositions[p];
  const bool players = in.playerCount > 0;

  // Rules for a submenu and its items are separate, and a disabled submenu keeps its items out of
  // reach whatever their own state.
  return {
      {"mFileSave", in.leagueOpen},
      {"mFileSaveAs", exists},
      {"mFileUpdate", in.leagueOpen},
      {"mImportASCII", in.leagueOpen},
      {"mExportASCII", in.leagueOpen},
      {"mFileConvert1994", exists},
      {"mManageKitty", teams},
      {"mKittyEdit", in.kittyCount > 0},
      {"mLeagueNotes", teams},
      {"mLeagueSetup", exists},
      {"mSetupTeams", teams},
      {"mSetupPositions", teams},
      {"mSetupStarters", teams},
      {"mSetupSchedule", headToHead && in.seasonLength > 0},
      {"mLeagueDraft", teams},
      {"mDraftWorkSheet", rounds},
      {"mDraftOrder", rounds},
      {"mDraftEdit", rounds},
      {"mLeagueOptions", exists},
      {"mLeagueInfo", exists},
      {"mDraftPlayers", anyPosition && rounds},
      {"mScoring", teams},
      {"mPlayers", players},
      {"mPlayerMaintain", players},
      {"mPlayerStarters", teams},
      {"mPlayerTrade", teams},
      {"mPlayerDrop", teams},
      {"mPlayerPickUp", teams},
      {"mPlayerInjuries", teams},
      {"mPlayerProtect", teams},
      {"mPlayerProtectActivate", teams},
      {"mPlayerZapTrans", in.transCount > 0},
      {"mFantasy", exists},
      {"mNFL", players},
  };
}

// Each name here also has a rule above, which can switch it on again. mDraftWorkSheet, mDraftOrder
// and mPlayerProtectActivate are left out, but their submenus are listed and so block them.
std::vector<std::string_view> ItemsDisabledAtCreation() {
  return {"mFileSave",
          "mFileSaveAs",
          "mFileUpdate",
          "mFileConvert1994",
          "mExportASCII",
          "mImportASCII",
          "mLeagueInfo",
          "mLeagueOptions",
          "mLeagueSetup",
          "mSetupTeams",
          "mSetupPositions",
          "mSetupStarters",
          "mSetupSchedule",
          "mLeagueDraft",
          "mDraftPlayers",
          "mDraftEdit",
          "mManageKitty",
          "mKittyEdit",
          "mLeagueNotes",
          "mScoring",
          "mPlayers",
          "mPlayerStarters",
          "mPlayerTrade",
          "mPlayerDrop",
          "mPlayerPickUp",
          "mPlayerInjuries",
          "mPlayerProtect",
          "mPlayerMaintain",
          "mPlayerZapTrans",
          "mFantasy",
          "mNFL"};
}

}  // namespace vexa::ui
