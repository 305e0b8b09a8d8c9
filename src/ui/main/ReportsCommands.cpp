// The report items of the Draft, Fantasy and NFL menus: each hands its report
// number to the report runner. History and All Stars are still under
// construction.
#include "engine/RosterReplay.h"
#include "engine/State.h"
#include "ui/main/DialogCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/reports/ReportRunner.h"

namespace vexa::ui {
namespace {

struct ReportItem {
  const char* item;
  std::int8_t number;
  bool replayFirst;  // the report reads the rosters as the replay leaves them
};

constexpr ReportItem kReportItems[] = {
    {"mDraftWorkSheet", -2, false},   {"mDraftPreList", -1, false},       {"mFFLWeeklyResults", 35, false},
    {"mFFLBreakdown", 37, false},     {"mFFLStartingLineups", 43, false}, {"mFFLRosters", 32, true},
    {"mFFLTrans1Week", 34, false},    {"mFFLTransAllWeeks", 33, false},   {"mFFLTeamInfo", 40, false},
    {"mFFLKitty", 44, false},         {"mFFLDraftSummary", 31, false},    {"mFFLSchedTable", 41, false},
    {"mFFLSchedFull", 42, false},     {"mNFLPlayerStats", 15, false},     {"mNFLPlayerProfile", 14, false},
    {"mNFLRosterAlpha", 12, true},    {"mNFLRosterPosition", 13, false},  {"mNFLRosterTeam", 11, false},
    {"mNFLRosterRookies", 10, false}, {"mNFLSchedThisWeek", 1, false},    {"mNFLSchedAllWeeks", 2, false},
    {"mNFLSchedTeam", 3, false},      {"mNFLSchedPreseason", 0, false},
};

}  // namespace

bool ReportIsBuilt(std::int8_t number) {
  for (const ReportEntry& e : ReportTable()) {
    if (e.number == number) return e.write != nullptr || e.document != nullptr;
  }
  return false;
}

void MainWindow::ConnectReports() {
  for (const ReportItem& r : kReportItems) {
    if (!ReportIsBuilt(r.number)) continue;  // stays disabled
    Connect(r.item, [this, r] {
      if (r.replayFirst) RebuildRosterStatus(state_);
      RunReport(state_, *reports_, r.number, this);
    });
  }
  for (const char* item : {"mFFLHistory", "mFFLAllStars"}) Connect(item, [this] { ShowUnderConstruction(); });
}

}  // namespace vexa::ui
