/*
 * Builds both lists from the engine's name tables in code order, adding each name in turn so that
 * index and code stay equal.
 */
#include "ui/players/PlayerChoices.h"

#include "engine/NameTables.h"
#include "engine/NflTeams.h"
#include "engine/PlayerRecord.h"
#include "ui/platform/Cp1252.h"

namespace vexa::ui {

QStringList PositionItems() {
  QStringList items;
  for (int p = kPosUnassigned; p <= kPosDB; ++p) items << FromCp1252(PositionTable()[p].Name.Str());
  return items;
}

QStringList NflTeamItems() {
  // "(none)" takes index 0, which puts team 1 at 1.
  QStringList items{QStringLiteral("(none)")};
  for (int t = 1; t <= kNflTeamCount; ++t) items << FromCp1252(NflTeamTable()[t].FullName.Str());
  return items;
}

}  // namespace vexa::ui
