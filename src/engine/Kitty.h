#pragma once
// The kitty: the league's money ledger of fees, debits and payments per team.
// A KittyEntry is also the record of the kitty file, so its byte layout is
// fixed. The entry count lives in the league record (KittyCount).

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/BinaryIO.h"
#include "engine/LeagueRecord.h"

namespace vexa {

struct State;

inline constexpr int kKittyCapacity = 1000;

// One ledger entry, 41 bytes in the file.
struct KittyEntry {
  static constexpr std::size_t kSize = 41;

  std::uint8_t Team = 0;        // fantasy team 1..20
  std::uint8_t Week = 0;        // week 1..21 it was entered; 0 for a season entry
  TransactionKind TransKind{};  // roster-move kind 1..8 it was charged for; 0 otherwise
  std::int16_t PlayerId = 0;    // player of the roster move; 0 otherwise
  PString<30> Description;
  float Amount = 0.0f;       // dollars
  std::uint8_t Payment = 0;  // 0 a debit (charge to the team), 1 a payment

  friend bool operator==(const KittyEntry&, const KittyEntry&) = default;
};

template <class Io>
void Transfer(Io& io, KittyEntry& r) {
  io(r.Team, r.Week, r.TransKind, r.PlayerId, r.Description, r.Amount, r.Payment);
}

// Entries 1..KittyCount in the order entered. Entry 0 exists only so that the
// table is indexed like the ledger; nothing reads it.
struct KittyTable {
  std::array<KittyEntry, kKittyCapacity + 1> Entries{};

  // Entry n, 1..capacity; any other n is a range-check error.
  KittyEntry& operator[](int n) {
    CheckRange(n, 1, kKittyCapacity);
    return Entries[static_cast<std::size_t>(n)];
  }
  const KittyEntry& operator[](int n) const {
    CheckRange(n, 1, kKittyCapacity);
    return Entries[static_cast<std::size_t>(n)];
  }
};

// Appends `entry` (every field but the week) as entry KittyCount + 1, filed
// under week 0 for a season entry (the team fees) and under the current week
// otherwise, and sets KittyChanged. A full kitty refuses the entry with a
// message and changes nothing; the result says whether the entry was added.
bool AddKittyEntry(State& state, const KittyEntry& entry, bool seasonEntry);

// Removes entry n (1..KittyCount); the entries behind it move down by one.
// Callers set KittyChanged themselves.
void DeleteKittyEntry(State& state, int n);

}  // namespace vexa
