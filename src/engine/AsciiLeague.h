#pragma once
// The league's identity data (name, commissioner, divisions and the 20 team
// slots with their contact details) as a plain text file of 248 lines, one
// value per line, beside the league file.

#include <string>
#include <string_view>

#include "engine/LeagueRecord.h"

namespace vexa {

struct State;

inline constexpr int kAsciiLeagueLines = 248;

// The league file's name with its extension replaced by ".ASC".
std::string AsciiLeagueFileName(const std::string& leagueFileName);

// The 248 lines of the league, each ended by CR LF: texts as they are held,
// numbers in decimal.
std::string FormatAsciiLeague(const LeagueRecord& league);

// Reads the lines of `text` into state.Doc.League field by field, in the order of
// the file, and sets LeagueChanged as soon as the first field is stored. A
// text field takes at most its length of the line. A number field takes a
// decimal number after optional blanks and ignores the rest of the line: no
// number is "Invalid numeric input", one outside 0..255 "Range check error".
// More than 4 divisions, more than 20 teams, a team in use placed in a
// division above the league's count, or an unused slot placed above
// division 4, are refused with a message. An error ends the import where it
// stands: the fields read before keep their new values. A text of fewer than
// 248 lines ends the import at its end. Returns the number of lines stored.
int ImportAsciiText(State& state, std::string_view text);

// Writes the ASCII league file of the open league (replacing it whole). A
// read-only file is refused and kept: "X.ASC is read-only, so the league was
// not exported".
void ExportAscii(const State& state);

// Reads the ASCII league file of the open league into it (ImportAsciiText);
// a missing file is "File not found" and changes nothing.
void ImportAscii(State& state);

}  // namespace vexa
