#pragma once
// Conversion of a league run with the previous season's edition (one 21736-byte
// file, extension FFL) into the league in memory: setup, teams, divisions,
// positions, head-to-head schedule and scoring, and on request the draft order
// and, with it, the keepers and draft picks. Nothing is written to disk.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vexa {

struct State;

inline constexpr std::size_t kLeague1994FileSize = 21736;

// Reads the file's first 21736 bytes (a missing or shorter file is a run-time
// error and changes nothing) and converts them (ConvertLeague1994Bytes).
void ConvertLeague1994(State& state, const std::string& fileName, bool importDraftOrder,
                       bool importKeepersAndPicks);

// Converts a previous-season league image of at least 21736 bytes, read from
// `fileName`, which the errors name. A file whose format mark (byte 50) is
// not 0 is refused with a beep and an error box, and nothing changes.
// Otherwise the league and scoring are converted on copies; a value that
// Open would refuse once the league is saved (more than 20 teams or 4
// divisions, a team's division above 4, an opponent above 20, a pick's or a
// keeper's team outside 0..20), or one beyond the previous edition's tables (with
// the draft order, more than 30 rounds; a negative competition type; with
// the keepers, more than 1000 roster entries or a pick outside round 1..50
// or pick 1..20), is a range-check error naming the file and the field it
// came from ("Range check error in OLD.FFL: the division 9 of team 1 is
// outside 0..4"), and the league in memory and its change flags stay as
// they were. A completed conversion replaces the league and marks the
// league and scoring changed. Keepers and picks are taken only together
// with the draft order. "Conversion is Complete!" ends a completed
// conversion; the normal cursor is restored however it ends.
void ConvertLeague1994Bytes(State& state, std::span<const std::uint8_t> bytes, const std::string& fileName,
                            bool importDraftOrder, bool importKeepersAndPicks);

}  // namespace vexa
