#pragma once
// Everything a league's file set holds, as one value. Open reads it whole and
// New builds it whole before either replaces the league in memory, so that a
// failure part-way leaves the league as it was; Save writes it.

#include "engine/Kitty.h"
#include "engine/LeagueFiles.h"
#include "engine/LeagueRecord.h"
#include "engine/ScoringRules.h"
#include "engine/WeekScores.h"

namespace vexa {

struct LeagueDocument {
  LeagueRecord League;                    // the league file's record
  KittyTable Kitty;                       // the kitty file: entries 1..League.KittyCount
  ScoringRuleBlock ScoringRules;          // the scoring file: the league's 164 scoring rules
  MiscScoringSettings MiscScoring;        //   its scoring options
  CategoryBonusSettings CategoryBonuses;  //   its head-to-head category bonuses (no dialog edits them)
  WeekScoreTable WeekScores;              // the week scores file: every team's week scores
  AuctionTable Auction;                   // the auction file: amounts per draft round and pick
};

}  // namespace vexa
