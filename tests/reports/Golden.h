#pragma once
// Golden-file comparison of report files.
//
//   EXPECT_TRUE(MatchesGolden(out.Path(), "kitty_debit_and_payment"));
//
// compares the report file, line by line, with tests/reports/golden/NAME.txt
// (the same lines, each ending in LF; trailing blanks count). The report file
// must end every line with CR LF. On a mismatch the failure shows a diff in
// which every line is quoted, so that trailing blanks are visible.
//
// With VEXA_UPDATE_GOLDEN=1 in the environment the expected file is
// (re)written from the report instead and the comparison passes: review the
// change in git before committing it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::test {

::testing::AssertionResult MatchesGolden(const std::string& reportPath, const std::string& name);

// The lines of a report file; a file whose lines do not all end in CR LF
// gives a failure message in `error` instead.
std::vector<std::string> ReadReportLines(const std::string& reportPath, std::string* error = nullptr);

}  // namespace vexa::test
