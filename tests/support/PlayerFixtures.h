#pragma once
// Small player tables and player database images for the lookup, sort and
// loader tests.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/BinaryIO.h"
#include "engine/NamePacking.h"
#include "engine/NflDataRecords.h"
#include "engine/PlayerRecord.h"
#include "engine/State.h"

namespace vexa::test {

inline PlayerRecord MakePlayer(int id, const std::string& name, int position = 0) {
  PlayerRecord p;
  p.Id = static_cast<std::int16_t>(id);
  p.Name = PackStr(name, kPackedNameBytes);
  p.Position = static_cast<std::int8_t>(position);
  return p;
}

// Puts `players` into entries 1..n of the state's table.
inline void SetPlayers(State& state, const std::vector<PlayerRecord>& players) {
  for (std::size_t i = 0; i < players.size(); ++i) state.Players[static_cast<int>(i + 1)] = players[i];
  state.PlayerCount = static_cast<std::int16_t>(players.size());
  state.PlayerSort.ClearFlags();
}

// The ids of entries 1..PlayerCount, in table order.
inline std::vector<int> TableIds(const State& state) {
  std::vector<int> ids;
  for (int i = 1; i <= state.PlayerCount; ++i) ids.push_back(state.Players[i].Id);
  return ids;
}

inline PlayerFileRecord MakeFileRecord(int id, const std::string& name, int position, int nflTeam,
                                       int lastSeason = 95) {
  PlayerFileRecord r;
  r.Id = static_cast<std::int16_t>(id);
  r.Name = PackStr(name, kPackedNameBytes);
  r.Position = static_cast<std::uint8_t>(position);
  r.NflTeam = static_cast<std::uint8_t>(nflTeam);
  r.LastSeason = static_cast<std::int8_t>(lastSeason);
  return r;
}

// A player database: a header record of its own bytes, then the records.
inline std::vector<std::uint8_t> DatabaseImage(const std::vector<PlayerFileRecord>& records) {
  ByteWriter out;
  PlayerFileHeader header;
  header.Bytes.bytes.fill(0xA5);
  EncodeRecord(header, out);
  for (const auto& r : records) EncodeRecord(r, out);
  return out.Take();
}

}  // namespace vexa::test
