#pragma once
// What a Save As onto a chosen league file name would overwrite or take over,
// judged before anything is written.

#include <optional>
#include <string>

namespace vexa {

struct State;

// A league file beside `leagueFile` whose name differs from it only in the
// case of its FL5 extension ("L.FL5" for "L.fl5"), and which is not the same
// file under another name (a case-insensitive disk, a link): its name, or
// nothing. A league saved under such a name could take that league's
// companions, which are found in any case of their extensions.
std::optional<std::string> LeagueInOtherCaseBeside(const std::string& leagueFile);

// Whether a regular file lies at `leagueFile` that is not the league file
// this program holds (compared by the file that holds the data, so that a
// link to the held league is the held league).
bool IsAnotherFileThanTheHeldLeague(const State& state, const std::string& leagueFile);

}  // namespace vexa
