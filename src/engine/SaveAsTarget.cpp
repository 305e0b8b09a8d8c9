#include "engine/SaveAsTarget.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/FileIO.h"
#include "engine/LeagueFileSet.h"
#include "engine/State.h"

namespace vexa {
namespace {

bool IsLeagueExtensionInAnyCase(std::string_view extension) {
  return extension.size() == 3 && std::toupper(static_cast<unsigned char>(extension[0])) == 'F' &&
         std::toupper(static_cast<unsigned char>(extension[1])) == 'L' && extension[2] == '5';
}

}  // namespace

std::optional<std::string> LeagueInOtherCaseBeside(const std::string& leagueFile) {
  const std::string name = FileNameOf(leagueFile);
  const auto dot = name.find_last_of('.');
  if (dot == std::string::npos || !IsLeagueExtensionInAnyCase(std::string_view(name).substr(dot + 1)))
    return std::nullopt;
  const std::string_view base = std::string_view(name).substr(0, dot + 1);
  const std::string folder = DirectoryPrefix(leagueFile);

  // A folder that cannot be listed holds no league to take over; the save
  // itself then says what is wrong with it.
  std::error_code error;
  std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
  std::vector<std::string> others;
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    std::string entry = entries->path().filename().string();
    if (entry == name || entry.size() != name.size() || !entry.starts_with(base) ||
        !IsLeagueExtensionInAnyCase(std::string_view(entry).substr(base.size())))
      continue;
    const std::string path = folder + entry;
    if (FileExists(path) && !SameFile(path, leagueFile)) others.push_back(std::move(entry));
  }
  if (others.empty()) return std::nullopt;
  // The same answer whatever order the folder lists its entries in.
  return *std::min_element(others.begin(), others.end());
}

bool IsAnotherFileThanTheHeldLeague(const State& state, const std::string& leagueFile) {
  if (!FileExists(leagueFile)) return false;
  const HeldLeagueFiles* held = state.HeldFiles.get();
  if (held == nullptr) return true;
  // The held league's folder may have been renamed since: its lock file is
  // still the same file.
  return held->realPath != CanonicalPath(leagueFile) &&
         !(held->lock && held->lock->Locks(LockFilePath(leagueFile)));
}

}  // namespace vexa
