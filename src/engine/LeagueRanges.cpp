#include "engine/LeagueRanges.h"

#include "engine/NflTeams.h"
#include "engine/SeasonStats.h"

namespace vexa {

// The stored counts, and the stored values that later reads use as indexes,
// are checked against the tables they index, not against the league's
// current counts. Every slot of the tables that the league keeps beyond its
// counts (teams, games, rounds) is checked, since a larger count takes them
// into use; the transaction log and the trade records only up to their
// counts, since an entry beyond them is written before it is read.
void CheckLeagueInMemory(const LeagueRecord& league, const std::string& file) {
  CheckStored(file, "the number of teams", league.NumTeams, kNumTeamsRange);
  CheckStored(file, "the number of draft rounds", league.NumRounds, 0, kMaxDraftRounds);
  for (int r = 1; r <= kMaxDraftRounds; ++r) {
    CheckStored(file, "the pick count of a draft round", league.DraftRounds[r].PickCount, 0,
                kMaxPicksPerRound);
  }
  CheckStored(file, "the number of league-defined players", league.ManualPlayerCount, 0, kMaxManualPlayers);
  CheckStored(file, "the number of transactions", league.TransCount, 0, kMaxTransactions);
  CheckStored(file, "the number of trade records", league.TradeCount, 0, kMaxTrades);
  CheckStored(file, "the number of divisions", league.NumDivisions, kNumDivisionsRange);
  for (int t = 1; t <= kMaxTeams; ++t) {
    CheckStored(file, "the division", league.Teams[t].Division, kDivisionFieldRange,
                [&] { return " of team " + std::to_string(t); });
  }
  for (int w = 1; w <= kMaxWeeks; ++w) {
    for (int g = 1; g <= kMaxGamesPerWeek; ++g) {
      const ScheduleGame& game = league.Schedule[w][g];
      const auto where = [&] { return " of game " + std::to_string(g) + " in week " + std::to_string(w); };
      CheckStored(file, "the home team", game.HomeTeam, kTeamFieldRange, where);
      CheckStored(file, "the away team", game.AwayTeam, kTeamFieldRange, where);
    }
  }
  for (int r = 1; r <= kMaxDraftRounds; ++r) {
    for (int k = 1; k <= kMaxPicksPerRound; ++k) {
      CheckStored(file, "the team", league.DraftRounds[r].Picks[k].Team, kTeamFieldRange,
                  [&] { return " of pick " + std::to_string(k) + " in draft round " + std::to_string(r); });
    }
  }
  for (int k = 1; k <= kMaxManualPlayers; ++k) {
    const ManualPlayer& slot = league.ManualPlayers[k];
    if (slot.Name.Empty()) continue;  // a free slot
    const auto which = [&] { return " of league-defined player " + std::to_string(k); };
    CheckStored(file, "the NFL team", slot.NflTeam, 0, kNflTeamCount, which);
    CheckStored(file, "the position", slot.Position, 0, kMaxPositionCode, which);
  }
  // The roster replay makes a transaction's team, and a trade's receiving
  // team, the player's fantasy team, which every player list names.
  for (int i = 1; i <= league.TransCount; ++i) {
    CheckStored(file, "the team", league.Transactions[i].Team, kTeamFieldRange,
                [&] { return " of transaction " + std::to_string(i); });
  }
  for (int i = 1; i <= league.TradeCount; ++i) {
    const TradeRecord& trade = league.Trades[i];
    const auto which = [&] { return " of trade record " + std::to_string(i); };
    CheckStored(file, "the giving team", trade.FromTeam, kTeamFieldRange, which);
    CheckStored(file, "the receiving team", trade.ToTeam, kTeamFieldRange, which);
  }
  const NflStatsReportOptions& stats = league.NflStatsOptions;
  CheckStored(file, "the time frame of the statistics report", stats.TimeFrame, 0, 3);
  const int lastSeasonIndex = kLastStatsSeason - kFirstStatsSeason;
  CheckStored(file, "the starting season of the statistics report", stats.StartingYear, 0, lastSeasonIndex);
  CheckStored(file, "the first season of the statistics report", stats.StartYear, 0, lastSeasonIndex);
  CheckStored(file, "the last season of the statistics report", stats.EndYear, 0, lastSeasonIndex);
  for (int p = 0; p <= kMaxPositionCode; ++p) {
    const auto of = [&] { return " of position " + std::to_string(p) + " in the statistics report"; };
    CheckStored(file, "the first sort key", stats.Sort1[p], 0, kSeasonStatsKeyCount - 1, of);
    CheckStored(file, "the second sort key", stats.Sort2[p], 0, kSeasonStatsKeyCount - 1, of);
    CheckStored(file, "the third sort key", stats.Sort3[p], 0, kSeasonStatsKeyCount - 1, of);
  }
}

void CheckLeagueRecord(const LeagueRecord& league, const std::string& file) {
  CheckStored(file, "the saved week", league.SavedWeek, 1, kMaxWeeks);
  CheckLeagueInMemory(league, file);
}

}  // namespace vexa
