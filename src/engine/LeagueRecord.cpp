/*
 * Turns stored competition and transaction codes into display text by using the code as an index
 * into a constant table, bounds-checked first because a record can hold bytes that match no
 * enumerator.
 */
#include "engine/LeagueRecord.h"

#include <array>

namespace vexa {

std::string_view CompetitionTypeName(CompetitionTypeCode type) {
  static constexpr std::array<std::string_view, 3> kNames = {"Head to Head", "Total Points",
                                                             "Total Points plus Head to Head"};
  const int code = static_cast<int>(type);
  // The enum is a signed byte, so a stored byte of 200 arrives here as -56; without the test below
  // zero it would index far outside the table.
  if (code < 0 || code >= static_cast<int>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(code)];
}

std::string_view TransactionKindName(TransactionKind kind) {
  // The empty entry at 0 keeps each text at its kind's own number, so Trade (9) is the last of
  // ten.
  static constexpr std::array<std::string_view, 10> kNames = {"",
                                                              "Keeper",
                                                              "Picked Up",
                                                              "Dropped",
                                                              "Put on IR",
                                                              "IR Replacement",
                                                              "Reactivated from IR",
                                                              "Put in Protected Pool",
                                                              "Reactivated from Protected Pool",
                                                              "Trade"};
  const int code = static_cast<int>(kind);
  if (code < 1 || code >= static_cast<int>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(code)];
}

}  // namespace vexa
