// Opens a league file set built from arbitrary bytes: the first byte chooses
// which file the rest goes into (an overlay on a valid league record, the
// starter tail, the kitty, scoring, week scores or auction file). Whatever the
// bytes, Open must either succeed or fail with a run-time error, and never read
// or write outside a table.
// fuzz-runs: 3000

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/LeagueFiles.h"
#include "engine/NflDataRecords.h"
#include "engine/State.h"

namespace {

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const std::string& Dir() {
  static const std::string dir = [] {
    std::string d = (std::filesystem::temp_directory_path() / "vexa-fuzz-league").string() + "/";
    std::filesystem::create_directories(d);
    WriteFile(d + "PLAYERS.F95", std::vector<std::uint8_t>(vexa::PlayerFileHeader::kSize, 0));
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string& dir = Dir();
  const std::string league = dir + "FUZZ.FL5";
  for (const char* ext : {"KM5", "SD5", "WR5", "AA5"}) std::filesystem::remove(dir + "FUZZ." + ext);

  vexa::LeagueRecord base;
  base.SavedWeek = 1;
  base.AuctionDraft = true;
  std::vector<std::uint8_t> leagueBytes = vexa::EncodeRecord(base);
  const std::vector<std::uint8_t> payload(data + 1, data + size);
  switch (data[0] % 6) {
    case 0:  // pairs of (offset high, offset low, byte) over the record
      for (std::size_t i = 0; i + 2 < payload.size(); i += 3) {
        leagueBytes[(payload[i] * 256u + payload[i + 1]) % leagueBytes.size()] = payload[i + 2];
      }
      break;
    case 1:
      leagueBytes.insert(leagueBytes.end(), payload.begin(), payload.end());
      break;
    case 2:
      WriteFile(dir + "FUZZ.KM5", payload);
      break;
    case 3:
      WriteFile(dir + "FUZZ.SD5", payload);
      break;
    case 4:
      WriteFile(dir + "FUZZ.WR5", payload);
      break;
    default:
      WriteFile(dir + "FUZZ.AA5", payload);
      break;
  }
  WriteFile(league, leagueBytes);

  vexa::SilentHost host;
  auto state = std::make_unique<vexa::State>(host);
  state->ProgramDir = dir;
  try {
    vexa::LoadLeague(*state, league);
  } catch (const vexa::RunError&) {
  }
  return 0;
}
