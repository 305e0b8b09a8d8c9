#include "engine/Convert1994.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/FileErrors.h"
#include "engine/FileIO.h"
#include "engine/LeagueRanges.h"
#include "engine/RunError.h"
#include "engine/ScoringRules.h"
#include "engine/State.h"

namespace vexa {

namespace {

// Offsets in the previous-season file.
constexpr std::size_t kFormatMark = 50;
constexpr std::size_t kLeagueName = 56;    // String[40]
constexpr std::size_t kCommissioner = 97;  // String[41]
constexpr std::size_t kNumTeams = 139;
constexpr std::size_t kTeams = 142;
constexpr std::size_t kTeamSize = 244;
constexpr std::size_t kNumDivisions = 5021;
constexpr std::size_t kDivisionNames = 5023;  // String[31] each
constexpr std::size_t kSchedule = 5150;       // 100 bytes a week, 5 a team
constexpr std::size_t kDraftOrder = 7250;     // 20 bytes a round
constexpr int kDraftRounds1994 = 30;
constexpr std::size_t kOffenseRules = 7850;  // 994 bytes a group
constexpr std::size_t kOffenseGroupSize = 994;
constexpr std::size_t kRuleSize = 76;
constexpr std::size_t kKickerRules = 12662;
constexpr std::size_t kKickerBonus = 12815;
constexpr std::size_t kDefenseRules = 12820;
constexpr std::size_t kDefenseBonus = 13200;
constexpr std::size_t kSpecialTeamsRules = 13280;
constexpr std::size_t kSpecialTeamsBonus = 13432;
constexpr std::size_t kRosterCount = 14562;
constexpr std::size_t kRosterEntries = 14564;  // 6 bytes each
constexpr int kMaxRosterEntries1994 = 1000;
constexpr std::size_t kSeasonLength = 20592;
constexpr std::size_t kCompetitionType = 20593;
constexpr std::size_t kStarterMax = 20594;  // + slot
constexpr std::size_t kRosterMax = 20612;   // + slot
constexpr std::size_t kNumRounds = 20620;
constexpr std::size_t kTEequalWR = 20681;
constexpr std::size_t kTeamQBConcept = 20682;
constexpr std::size_t kSTequalD = 20683;
constexpr std::size_t kTeamFee = 20685;
constexpr std::size_t kHomeTeamPoints = 21178;
constexpr std::size_t kPlayerMinScore = 21604;
constexpr std::size_t kDefPointsAgainst = 21607;
constexpr std::size_t kYardageCounts = 21683;  // + 5 × slot + kind
constexpr std::size_t kStarterMin = 21726;     // + slot
constexpr std::size_t kStarterTotalMin = 21734;
constexpr std::size_t kStarterTotalMax = 21735;

// The league position of each position slot 1..7 of the file.
constexpr std::array<int, 8> kSlotPosition = {0, kPosQB, kPosRB, kPosWR, kPosTE, kPosK, kPosD, kPosST};

// Categories of the eleven rules of each offense group, in the file's order,
// and of its bonus bytes at +988, +991, +992, +993.
constexpr std::array<int, 11> kOffenseRuleCategories = {0, 8, 12, 1, 3, 4, 9, 11, 13, 15, 16};
constexpr std::array<std::pair<std::size_t, int>, 4> kOffenseBonusCategories = {
    {{988, 6}, {991, 18}, {992, 19}, {993, 20}}};

// A competition type of 3 and above is taken as head to head.
constexpr int kMaxCompetitionType1994 = 127;

constexpr int kRosterKeeper = 1;
constexpr int kRosterDraftPick = 2;

// Bounds-checked reads at fixed offsets of the file image.
class Image {
 public:
  explicit Image(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t U8(std::size_t at) const { return Take(at, 1)[0]; }
  std::int8_t I8(std::size_t at) const { return static_cast<std::int8_t>(U8(at)); }
  std::int16_t I16(std::size_t at) const {
    const auto b = Take(at, 2);
    return static_cast<std::int16_t>(b[0] | (b[1] << 8));
  }
  Bool8 Bool(std::size_t at) const { return Bool8::FromRaw(U8(at)); }
  // A short string of `width` bytes: its length byte, then at most width - 1
  // characters.
  std::string Str(std::size_t at, std::size_t width) const {
    const auto b = Take(at, width);
    const std::size_t n = std::min<std::size_t>(b[0], width - 1);
    return std::string(reinterpret_cast<const char*>(b.data() + 1), n);
  }
  Real6 Real(std::size_t at) const {
    const auto b = Take(at, 6);
    std::array<std::uint8_t, 6> raw{};
    std::copy(b.begin(), b.end(), raw.begin());
    return Real6::FromRaw(raw);
  }

 private:
  std::span<const std::uint8_t> Take(std::size_t at, std::size_t n) const {
    if (at > bytes_.size() || n > bytes_.size() - at) throw RunError(RunErrorKind::ReadBeyondEndOfFile);
    return bytes_.subspan(at, n);
  }

  std::span<const std::uint8_t> bytes_;
};

class NormalCursorAtEnd {
 public:
  explicit NormalCursorAtEnd(Host& host) : host_(host) {}
  ~NormalCursorAtEnd() { host_.SetBusyCursor(false); }
  NormalCursorAtEnd(const NormalCursorAtEnd&) = delete;
  NormalCursorAtEnd& operator=(const NormalCursorAtEnd&) = delete;

 private:
  Host& host_;
};

ScoringRule ConvertRule(const Image& f, std::size_t at) {
  ScoringRule r;
  r.UseTable = f.U8(at);
  for (std::size_t i = 0; i <= 21; ++i) {
    r.Steps[i].Qty = f.I16(at + 1 + 3 * i);
    r.Steps[i].Pts = f.I8(at + 3 + 3 * i);
  }
  r.Formula.BaseQty = f.I16(at + 67);
  r.Formula.BasePts = f.I8(at + 69);
  r.Formula.IncQty = f.I16(at + 70);
  r.Formula.IncPts = f.I8(at + 72);
  return r;
}

// A bonus byte b: b points for each unit of the quantity; 0 leaves the rule empty.
ScoringRule BonusRule(std::int8_t b) {
  ScoringRule r;
  if (b != 0) {
    r.Formula.IncQty = 1;
    r.Formula.IncPts = b;
  }
  return r;
}

// Every value that the conversion copies into a field of the league which
// Open checks is checked against that field's range as it is read, naming
// the old file and the field the value came from.

void ConvertLeagueInfo(const Image& f, const std::string& file, LeagueRecord& league) {
  league.LeagueName = f.Str(kLeagueName, 41);
  league.Commissioner = f.Str(kCommissioner, 42);
  const std::int8_t type = f.I8(kCompetitionType);
  CheckStored(file, "the competition type", type, 0, kMaxCompetitionType1994);
  league.CompetitionType =
      type >= 3 ? CompetitionTypeCode::HeadToHead : static_cast<CompetitionTypeCode>(type);
  league.SeasonLength = f.U8(kSeasonLength);
  league.TeamFee = f.Real(kTeamFee);
  const std::uint8_t teams = f.U8(kNumTeams);
  CheckStored(file, "the number of teams", teams, kNumTeamsRange);
  league.NumTeams = teams;
}

void ConvertTeams(const Image& f, const std::string& file, LeagueRecord& league) {
  for (int t = 1; t <= league.NumTeams; ++t) {
    const std::size_t at = kTeams + kTeamSize * static_cast<std::size_t>(t - 1);
    TeamRecord& team = league.Teams[t];
    team.CoachName = f.Str(at, 31);
    team.TeamName = f.Str(at + 31, 31);
    team.HomePhone = f.Str(at + 62, 14);
    team.WorkPhone = f.Str(at + 76, 14);
    team.Address1 = f.Str(at + 90, 33);
    team.Address2 = f.Str(at + 123, 33);
    team.Address3 = f.Str(at + 156, 33);
    team.Comment1 = f.Str(at + 189, 41);
    const std::uint8_t division = f.U8(at + 230);
    CheckStored(file, "the division", division, kDivisionFieldRange,
                [&] { return " of team " + std::to_string(t); });
    team.Division = division;
  }
}

void ConvertDivisions(const Image& f, const std::string& file, LeagueRecord& league) {
  const std::uint8_t divisions = f.U8(kNumDivisions);
  CheckStored(file, "the number of divisions", divisions, kNumDivisionsRange);
  league.NumDivisions = divisions;
  for (int d = 1; d <= divisions; ++d)
    league.DivisionNames[d] = f.Str(kDivisionNames + 32 * static_cast<std::size_t>(d - 1), 32);
}

void ConvertPositions(const Image& f, LeagueRecord& league) {
  for (std::size_t s = 1; s < kSlotPosition.size(); ++s) {
    const int p = kSlotPosition[s];
    league.StarterMax[p] = f.I8(kStarterMax + s);
    league.ValidPositions[p] = league.StarterMax[p] > 0;
    league.StarterMin[p] = f.I8(kStarterMin + s);
    league.RosterMax[p] = f.I8(kRosterMax + s);
  }
  league.StarterTotalMin = f.I8(kStarterTotalMin);
  league.StarterTotalMax = f.I8(kStarterTotalMax);
}

// Each game is taken once, from the side of the lower team number, which is
// the home team; the slots after a week's converted games keep what they held.
// An opponent that makes no game (0, or a team number below the team's own)
// is not copied.
void ConvertSchedule(const Image& f, const std::string& file, LeagueRecord& league) {
  for (int w = 1; w <= kMaxWeeks; ++w) {
    int n = 0;
    for (int g = 1; g <= kMaxTeams && n < kMaxGamesPerWeek; ++g) {
      const std::int8_t o =
          f.I8(kSchedule + 100 * static_cast<std::size_t>(w - 1) + 5 * static_cast<std::size_t>(g - 1));
      if (g >= o) continue;
      CheckStored(file, "the opponent", o, kTeamFieldRange,
                  [&] { return " of team " + std::to_string(g) + " in week " + std::to_string(w); });
      league.Schedule[w][++n] = {static_cast<std::int8_t>(g), o};
    }
  }
}

void ConvertScoring(const Image& f, ScoringRuleBlock& rules, MiscScoringSettings& misc) {
  rules.Clear();
  misc.HomeTeamPoints = f.I8(kHomeTeamPoints);
  misc.PlayerMinScore = f.I8(kPlayerMinScore);
  misc.DefPointsAgainst = f.Bool(kDefPointsAgainst);
  for (std::size_t s = 1; s <= 5; ++s)
    for (std::size_t k = 0; k <= 4; ++k) misc.YardageCounts[s - 1][k] = f.Bool(kYardageCounts + 5 * s + k);

  for (int p = kPosQB; p <= kPosTE; ++p) {
    const std::size_t group = kOffenseRules + kOffenseGroupSize * static_cast<std::size_t>(p - kPosQB);
    for (std::size_t i = 0; i < kOffenseRuleCategories.size(); ++i)
      rules.At(p, kOffenseRuleCategories[i]) = ConvertRule(f, group + kRuleSize * i);
    for (const auto& [offset, category] : kOffenseBonusCategories)
      rules.At(p, category) = BonusRule(f.I8(group + offset));
  }
  rules.At(kPosK, 0) = ConvertRule(f, kKickerRules);
  rules.At(kPosK, 1) = ConvertRule(f, kKickerRules + kRuleSize);
  rules.At(kPosK, 3) = BonusRule(f.I8(kKickerBonus));
  rules.At(kPosK, 4) = BonusRule(f.I8(kKickerBonus + 1));
  for (std::size_t i = 0; i <= 4; ++i)
    rules.At(kPosD, static_cast<int>(i)) = ConvertRule(f, kDefenseRules + kRuleSize * i);
  for (std::size_t i = 0; i <= 3; ++i)
    rules.At(kPosD, 7 + static_cast<int>(i)) = BonusRule(f.I8(kDefenseBonus + i));
  // The previous edition had one touchdown rule for punt and kickoff returns.
  rules.At(kPosST, 0) = ConvertRule(f, kSpecialTeamsRules);
  rules.At(kPosST, 1) = ConvertRule(f, kSpecialTeamsRules);
  rules.At(kPosST, 2) = ConvertRule(f, kSpecialTeamsRules + kRuleSize);
  rules.At(kPosST, 3) = BonusRule(f.I8(kSpecialTeamsBonus));
  rules.At(kPosST, 4) = BonusRule(f.I8(kSpecialTeamsBonus + 1));
}

void ConvertDraftOrder(const Image& f, const std::string& file, LeagueRecord& league) {
  const std::uint8_t rounds = f.U8(kNumRounds);
  CheckStored(file, "the number of draft rounds", rounds, 0, kDraftRounds1994);
  league.NumRounds = static_cast<std::int8_t>(rounds);
  const int teams = f.U8(kNumTeams);  // at most 20: checked with the league information
  for (int r = 1; r <= rounds; ++r) {
    DraftRound& round = league.DraftRounds[r];
    round.PickCount = static_cast<std::int8_t>(teams);
    for (int k = 1; k <= teams; ++k) {
      const std::int8_t team =
          f.I8(kDraftOrder + 20 * static_cast<std::size_t>(r - 1) + static_cast<std::size_t>(k - 1));
      CheckStored(file, "the team", team, kTeamFieldRange,
                  [&] { return " of pick " + std::to_string(k) + " in draft round " + std::to_string(r); });
      round.Picks[k].Team = team;
    }
  }
}

// The current id of the player with the previous-season id, the last such
// player of the table; 0 for no player and for the id 0 (no previous id).
class PreviousIdMap {
 public:
  explicit PreviousIdMap(const State& state) {
    for (int i = 1; i <= state.PlayerCount; ++i) {
      const PlayerRecord& p = state.Players[i];
      if (p.PrevId != kNoPlayerId) idOf_[p.PrevId] = p.Id;
    }
  }
  std::int16_t CurrentId(std::int16_t previousId) const {
    const auto it = idOf_.find(previousId);
    return it == idOf_.end() ? std::int16_t{kNoPlayerId} : it->second;
  }

 private:
  std::unordered_map<std::int16_t, std::int16_t> idOf_;
};

void ConvertKeepersAndPicks(const Image& f, const std::string& file, const State& state, LeagueRecord& league,
                            std::int16_t& keeperCount) {
  const std::int16_t count = f.I16(kRosterCount);
  CheckStored(file, "the number of roster entries", count, 0, kMaxRosterEntries1994);
  const PreviousIdMap players(state);
  league.TransCount = 0;
  keeperCount = 0;
  for (int n = 1; n <= count; ++n) {
    const std::size_t at = kRosterEntries + 6 * static_cast<std::size_t>(n - 1);
    const std::int16_t player = players.CurrentId(f.I16(at + 1));
    const auto ofEntry = [&] { return " of roster entry " + std::to_string(n); };
    switch (f.U8(at + 3)) {
      case kRosterKeeper: {
        const std::int8_t team = f.I8(at + 4);
        CheckStored(file, "the team", team, kTeamFieldRange, ofEntry);
        TransactionRecord& t = league.Transactions[league.TransCount + 1];
        t = TransactionRecord{};
        t.PlayerId = player;
        t.Week = 0;
        t.Team = team;
        t.Kind = TransactionKind::Keeper;
        ++league.TransCount;
        ++keeperCount;
        break;
      }
      case kRosterDraftPick: {
        const int round = f.I8(at);
        const int pick = f.I8(at + 5);
        CheckStored(file, "the draft round", round, 1, kMaxDraftRounds, ofEntry);
        CheckStored(file, "the pick", pick, 1, kMaxPicksPerRound, ofEntry);
        league.DraftRounds[round].Picks[pick].PlayerId = player;
        break;
      }
      default:
        break;
    }
  }
}

void ConvertImage(State& state, std::span<const std::uint8_t> bytes, const std::string& file,
                  bool importDraftOrder, bool importKeepersAndPicks) {
  if (bytes.size() < kLeague1994FileSize) throw RunError(RunErrorKind::ReadBeyondEndOfFile);
  const Image f(bytes.first(kLeague1994FileSize));
  if (f.U8(kFormatMark) != 0) {
    state.host.Beep();
    state.host.Error("Not a valid 1994 VEXA League File!");
    return;
  }
  // The conversion fills copies and replaces the league only once it has
  // completed: a value beyond the league's tables changes nothing.
  const auto converted = std::make_unique<LeagueRecord>(state.Doc.League);
  LeagueRecord& league = *converted;
  const auto rules = std::make_unique<ScoringRuleBlock>(state.Doc.ScoringRules);
  MiscScoringSettings misc = state.Doc.MiscScoring;
  std::int16_t keeperCount = state.KeeperCount;
  league.FormatTag = kLeagueFormatTag;

  ConvertLeagueInfo(f, file, league);
  ConvertTeams(f, file, league);
  ConvertDivisions(f, file, league);
  league.TEequalWR = f.Bool(kTEequalWR);
  league.TeamQBConcept = f.Bool(kTeamQBConcept);
  league.STequalD = f.Bool(kSTequalD);
  ConvertPositions(f, league);
  ConvertSchedule(f, file, league);
  ConvertScoring(f, *rules, misc);
  if (importDraftOrder) {
    ConvertDraftOrder(f, file, league);
    if (importKeepersAndPicks) ConvertKeepersAndPicks(f, file, state, league, keeperCount);
  }
  // What the conversion accepts, Open takes back once the league is saved:
  // the league built passes the check Open makes of a league file.
  CheckLeagueInMemory(league, file);
  state.Doc.League = league;
  state.Doc.ScoringRules = *rules;
  state.Doc.MiscScoring = misc;
  state.KeeperCount = keeperCount;
  state.LeagueChanged = true;
  state.ScoringChanged = true;
  state.host.Notice("Conversion is Complete!");
}

}  // namespace

void ConvertLeague1994(State& state, const std::string& fileName, bool importDraftOrder,
                       bool importKeepersAndPicks) {
  NormalCursorAtEnd cursor(state.host);
  const std::vector<std::uint8_t> bytes = ReadWholeFile(fileName);
  CheckFileHolds(fileName, bytes.size(), kLeague1994FileSize, "a 1994 league");
  ReadNamingFile(fileName,
                 [&] { ConvertImage(state, bytes, fileName, importDraftOrder, importKeepersAndPicks); });
}

void ConvertLeague1994Bytes(State& state, std::span<const std::uint8_t> bytes, const std::string& fileName,
                            bool importDraftOrder, bool importKeepersAndPicks) {
  NormalCursorAtEnd cursor(state.host);
  ConvertImage(state, bytes, fileName, importDraftOrder, importKeepersAndPicks);
}

}  // namespace vexa
