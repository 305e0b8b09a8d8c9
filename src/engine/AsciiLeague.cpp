/*
 * Turns the league's identity fields into text with one value per line, and back.
 * ForEachAsciiField alone sets the line order, and both FormatAsciiLeague and ImportAsciiText go
 * through it, so a change there alters both directions. The import splits the text, then parses,
 * checks and stores one field at a time straight into the open league, with no rollback. The
 * division and team counts come before the teams, so they are already stored when a team's
 * division is checked against them.
 */
#include "engine/AsciiLeague.h"

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/FileErrors.h"
#include "engine/FileIO.h"
#include "engine/RunError.h"
#include "engine/State.h"

namespace vexa {

namespace {

// Calls fn(field, team) for each field of the file in the order of its lines;
// team is the team slot of the field, 0 for the league's own fields. A field
// is a PString<N> or a number byte.
template <class Fn>
void ForEachAsciiField(LeagueRecord& league, Fn&& fn) {
  // The order is the file format: 3 lines, 4 division names, the team count and 20 teams of 12
  // lines make 248.
  fn(league.LeagueName, 0);
  fn(league.Commissioner, 0);
  fn(league.NumDivisions, 0);
  for (int d = 1; d <= kMaxDivisions; ++d) fn(league.DivisionNames[d], 0);
  fn(league.NumTeams, 0);
  // Visits unused slots too, so a field's line number does not depend on NumTeams.
  for (int t = 1; t <= kMaxTeams; ++t) {
    TeamRecord& team = league.Teams[t];
    fn(team.TeamName, t);
    fn(team.CoachName, t);
    fn(team.Division, t);
    fn(team.TeamCode, t);
    fn(team.Address1, t);
    fn(team.Address2, t);
    fn(team.Address3, t);
    fn(team.Comment1, t);
    fn(team.Comment2, t);
    fn(team.HomePhone, t);
    fn(team.WorkPhone, t);
    fn(team.FaxPhone, t);
  }
}

// The lines of a text: each ends at CR LF, LF or CR; a last line without an
// end counts.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // The views point into the caller's text, which must outlive them.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    // Blank lines are kept, since position decides the field: "A", a blank line and "B" give three
    // entries.
    lines.push_back(text.substr(start, end - start));
    // CR LF must count as one end; taken as two, it would add a blank line and shift every later
    // field.
    if (end < text.size() && text[end] == '\r') {
      ++end;
      if (end < text.size() && text[end] == '\n') ++end;
    } else if (end < text.size()) {
      ++end;  // LF
    }
    start = end;
  }
  return lines;
}

// A decimal number after optional blanks; the rest of the line is ignored.
std::uint8_t ParseNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  const std::size_t digitsStart = i;
  long value = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    // Stops growing once above 255, so a long run of digits cannot overflow: 99999 stays at 999
    // and still fails the range check.
    if (value <= 255) value = value * 10 + (line[i] - '0');
  }
  // Reached by a blank line, a lone sign or a line that starts with other text.
  if (i == digitsStart) throw RunError(RunErrorKind::InvalidNumericInput);
  // "-0" passes as 0; "-5" is a range error.
  if (negative && value != 0) throw RunError(RunErrorKind::RangeCheck);
  CheckRange(value, 0L, 255L);
  return static_cast<std::uint8_t>(value);
}

[[noreturn]] void Refuse(const std::string& text) {
  throw RunError(RunErrorKind::Other, text);
}

// Refuses the values the rest of the program cannot work with.
void CheckLimits(const LeagueRecord& league, const std::uint8_t& field, int team, int value) {
  // The field is recognized by its address, so the caller must pass the league's own member and
  // not a copy.
  if (&field == &league.NumDivisions) {
    if (value > kMaxDivisions)
      Refuse("The ASCII file gives " + std::to_string(value) + " divisions; a league has at most 4");
  } else if (&field == &league.NumTeams) {
    if (value > kMaxTeams)
      Refuse("The ASCII file gives " + std::to_string(value) + " teams; a league has at most 20");
  } else if (team <= league.NumTeams) {
    // With 10 teams and 2 divisions, division 3 is refused for team 5 but accepted for the unused
    // slot 15. Division 0 passes for both.
    if (value > league.NumDivisions) {
      Refuse("The ASCII file puts team " + std::to_string(team) + " in division " + std::to_string(value) +
             "; the league has " + std::to_string(league.NumDivisions) + " divisions");
    }
  } else if (value > kMaxDivisions) {
    Refuse("The ASCII file puts team " + std::to_string(team) + " in division " + std::to_string(value) +
           "; a league has at most 4 divisions");
  }
}

}  // namespace

std::string AsciiLeagueFileName(const std::string& leagueFileName) {
  return ChangeFileExt(leagueFileName, "ASC");
}

std::string FormatAsciiLeague(const LeagueRecord& league) {
  std::string text;
  // The visit only reads the fields.
  ForEachAsciiField(const_cast<LeagueRecord&>(league), [&text](auto& field, int) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::uint8_t>) {
      // Appending the byte itself would add a character instead of its decimal digits.
      text += std::to_string(field);
    } else {
      text += field.Str();
    }
    text += "\r\n";
  });
  return text;
}

int ImportAsciiText(State& state, std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  LeagueRecord& league = state.Doc.League;
  std::size_t next = 0;
  ForEachAsciiField(league, [&](auto& field, int team) {
    // The visit cannot be stopped early, so once the lines run out the remaining calls leave their
    // fields alone.
    if (next >= lines.size()) return;
    const std::string_view line = lines[next];
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::uint8_t>) {
      const std::uint8_t value = ParseNumber(line);
      // Checked before the store, so a refused value never reaches the league.
      CheckLimits(league, field, team, value);
      field = value;
    } else {
      field = line;  // cut at the field's length
    }
    // Advances only after a store, so it doubles as the count returned. Lines beyond the last
    // field are never looked at.
    ++next;
    // Set per field, not at the end, because an error further on leaves the earlier fields
    // changed.
    state.LeagueChanged = true;
  });
  return static_cast<int>(next);
}

void ExportAscii(const State& state) {
  const std::string path = AsciiLeagueFileName(state.LeagueFileName);
  // Comes first, so a refusal happens before anything is formatted or written.
  RefuseReadOnly(path, "the league was not exported");
  const std::string text = FormatAsciiLeague(state.Doc.League);
  WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void ImportAscii(State& state) {
  const std::string path = AsciiLeagueFileName(state.LeagueFileName);
  // Read in full before the first field is touched, so a failed read leaves the league as it was.
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  ReadNamingFile(path, [&] {
    ImportAsciiText(state, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  });
}

}  // namespace vexa
