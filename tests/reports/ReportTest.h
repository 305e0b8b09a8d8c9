#pragma once
// A fixture for report writer tests: a fresh state with an empty league, a
// temporary program directory and a report into it.
//
//   TEST_F(ReportTest, Something) {
//     state.Doc.League.NumTeams = 2;
//     ReportSomething(state, out);
//     EXPECT_TRUE(Golden("something_two_teams"));
//   }

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/State.h"
#include "reports/Golden.h"
#include "reports/ReportOutput.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa::test {

class ReportTest : public ::testing::Test {
 protected:
  // The report file compared with tests/reports/golden/NAME.txt.
  ::testing::AssertionResult Golden(const std::string& name) const { return MatchesGolden(out.Path(), name); }
  // The lines of the report file.
  std::vector<std::string> FileLines() const {
    std::string error;
    auto lines = ReadReportLines(out.Path(), &error);
    EXPECT_EQ(error, "");
    return lines;
  }

  RecordingHost host;
  TempDir dir;
  std::unique_ptr<State> statePtr = std::make_unique<State>(host);  // large: keep it off the stack
  State& state = *statePtr;
  Report out{dir.Path(), host, false};
};

}  // namespace vexa::test
