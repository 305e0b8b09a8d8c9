// Any text, read as an ASCII league file, either imports or ends with a
// run-time error, and never leaves the league with more divisions or teams
// than it can hold. A complete import exports to the same lines it read back.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AsciiLeague.h"
#include "engine/RunError.h"
#include "engine/State.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

vexa::LeagueRecord BaseLeague() {
  vexa::LeagueRecord l;
  l.LeagueName = "Base";
  l.NumDivisions = 2;
  l.NumTeams = 6;
  for (int t = 1; t <= vexa::kMaxTeams; ++t) {
    l.Teams[t].Division = static_cast<std::uint8_t>(1 + t % 2);
    l.Teams[t].TeamName = "Team " + std::to_string(t);
  }
  return l;
}

// The base league's file with its first lines replaced by those of `text`.
std::string Overlay(const std::string& base, std::string_view text) {
  std::string out;
  std::size_t at = 0;
  std::size_t baseAt = 0;
  while (baseAt < base.size()) {
    const std::size_t baseEnd = base.find("\r\n", baseAt);
    if (at < text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(at, end - at);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      out += std::string(line) + "\r\n";
      at = end + 1;
    } else {
      out += base.substr(baseAt, baseEnd + 2 - baseAt);
    }
    baseAt = baseEnd + 2;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vexa::SilentHost host;
  static const auto state = std::make_unique<vexa::State>(host);
  static const vexa::LeagueRecord base = BaseLeague();
  static const std::string baseText = vexa::FormatAsciiLeague(base);
  if (size == 0) return 0;

  // The first byte chooses the text as it stands or laid over a whole file.
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string text = data[0] & 1 ? Overlay(baseText, input) : std::string(input);
  state->Doc.League = base;
  state->LeagueChanged = false;
  int lines = 0;
  bool failed = false;
  try {
    lines = vexa::ImportAsciiText(*state, text);
  } catch (const vexa::RunError&) {
    failed = true;
  }
  const vexa::LeagueRecord& l = state->Doc.League;
  Require(l.NumDivisions <= vexa::kMaxDivisions && l.NumTeams <= vexa::kMaxTeams);
  Require(lines >= 0 && lines <= vexa::kAsciiLeagueLines);
  // Lines 1 and 2 are texts, so an import that fails has stored fields.
  Require(state->LeagueChanged == (failed || lines > 0));
  if (failed || lines < vexa::kAsciiLeagueLines) return 0;

  for (int t = 1; t <= l.NumTeams; ++t) Require(l.Teams[t].Division <= l.NumDivisions);
  const vexa::LeagueRecord imported = l;
  const std::string exported = vexa::FormatAsciiLeague(imported);
  state->Doc.League = base;
  Require(vexa::ImportAsciiText(*state, exported) == vexa::kAsciiLeagueLines);
  Require(state->Doc.League == imported);
  return 0;
}
