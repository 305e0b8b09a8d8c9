#pragma once
// The league file set: the league file (FL5, the league record and the
// starter tail) and beside it the kitty (KM5), scoring (SD5), week scores
// (WR5) and auction (AA5) files, sharing one directory and base name.

#include <string>

#include "engine/BinaryIO.h"
#include "engine/IndexedArray.h"
#include "engine/LeagueRecord.h"
#include "engine/ScoringRules.h"

namespace vexa {

struct State;

// Dollars paid for pick k of draft round r in an auction draft; also the
// whole content of the auction file.
struct AuctionTable {
  static constexpr std::size_t kSize = kMaxDraftRounds * kMaxPicksPerRound * 6;         // 6000
  IndexedArray<IndexedArray<Real6, 1, kMaxPicksPerRound>, 1, kMaxDraftRounds> Amounts;  // [round][pick]

  bool AllZero() const;
  friend bool operator==(const AuctionTable&, const AuctionTable&) = default;
};
template <class Io>
void Transfer(Io& io, AuctionTable& t) {
  io(t.Amounts);
}

// The starter tail starts right after the league record.
inline constexpr std::size_t kStarterTailEntrySize = 23;
// A scoring file of exactly this size comes from a preview edition and is not read.
inline constexpr std::size_t kPreviewScoringFileSize = 33762;

// New League: a fresh league without a file name, with the player table
// loaded. All or nothing: on any failure the league in memory, its file name
// and its change flags stay as they were, and the run-time error is thrown.
void CreateNewLeague(State& state);

// Open: reads the file set of `fileName` and loads the player table. All or
// nothing: on any failure the league in memory, its file name and its change
// flags stay exactly as they were, and the run-time error is thrown. A save
// that was cut short is first finished or discarded (LeagueFileAccess), so
// the files read are one whole set.
void LoadLeague(State& state, const std::string& fileName);

// Save: writes the file set named by LeagueFileName as one commit
// (FileSetCommit) under the league's lock: the set on disk is the old one or
// the new one, whatever fails or wherever the program stops. A failed save
// keeps the change flags set.
void SaveLeague(State& state);

// A league is open in one program at a time: Open, and Save or Save As
// under a new name, take the league's lock and keep it until another league
// is opened or created, or this lets go of it (as the end of the program
// does). A second program's Open or Save of the league is refused with
// "LEAGUE.FL5 is in use by another program".
void ReleaseLeagueFiles(State& state);

// Whether any of the rule's 72 singles is non-zero (its method byte does not count).
inline bool IsScoringRuleUsed(const ScoringRule& rule) {
  return !rule.IsEmpty();
}

}  // namespace vexa
