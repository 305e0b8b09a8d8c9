/*
 * Turns a report file into lines, insisting on CR LF, and compares them with an expected file
 * whose lines end in LF. A mismatch goes through a line diff whose text is quoted, so blanks and
 * odd bytes show in the test output. In update mode the expected file is written from the report
 * instead of being read. Errors in the report's line ends are caught before either path.
 */
#include "reports/Golden.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vexa::test {
namespace {

std::string GoldenPath(const std::string& name) {
  return std::string(VEXA_SOURCE_DIR) + "/tests/reports/golden/" + name + ".txt";
}

bool ReadFile(const std::string& path, std::string& out) {
  // Binary mode keeps CR and LF as they are on disk; text mode on Windows would hide the CR that
  // the report check needs.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// A final LF adds no empty line: "a\n\n" gives "a" and "", and "a" gives the same as "a\n".
std::vector<std::string> SplitLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));  // a last line without LF
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string Quote(const std::string& line) {
  std::string out = "\"";
  // Unsigned, so that byte 0xE9 prints as \xE9; a negative char would be widened to FFFFFFE9.
  for (unsigned char c : line) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// A line diff (longest common subsequence) with two lines of context.
std::string Diff(const std::vector<std::string>& want, const std::vector<std::string>& got) {
  const std::size_t n = want.size(), m = got.size();
  struct Op {
    char kind;  // ' ', '-', '+'
    std::size_t wantLine, gotLine;
  };
  std::vector<Op> ops;
  // The table needs a cell for each pair of lines. Above this size lines are compared by position
  // only, so one inserted line can make all later ones differ.
  if (n * m <= 4'000'000) {
    // lcs[i][j] is the length of the longest common subsequence of want from i and got from j. The
    // extra row and column of zeros stand for an exhausted side, so filling runs backwards.
    std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
      for (std::size_t j = m; j-- > 0;)
        lcs[i][j] = want[i] == got[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
      if (i < n && j < m && want[i] == got[j]) {
        ops.push_back({' ', i++, j++});
      } else if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
        // Ties go to the report line, so a replaced line shows '+' before '-'. The i == n test
        // comes first because lcs[i + 1] would then lie outside the table.
        ops.push_back({'+', i, j++});
      } else {
        ops.push_back({'-', i++, j});
      }
    }
  } else {
    for (std::size_t k = 0; k < std::max(n, m); ++k) {
      if (k < n && k < m && want[k] == got[k]) {
        ops.push_back({' ', k, k});
      } else {
        if (k < n) ops.push_back({'-', k, k});
        if (k < m) ops.push_back({'+', k, k});
      }
    }
  }
  std::ostringstream out;
  std::vector<bool> shown(ops.size(), false);
  for (std::size_t k = 0; k < ops.size(); ++k) {
    if (ops[k].kind == ' ') continue;
    // A difference exists here, so ops is not empty and size() - 1 cannot wrap.
    for (std::size_t c = (k >= 2 ? k - 2 : 0); c <= std::min(ops.size() - 1, k + 2); ++c) shown[c] = true;
  }
  int printed = 0;
  bool gap = true;
  for (std::size_t k = 0; k < ops.size() && printed < 80; ++k) {
    if (!shown[k]) {
      gap = true;
      continue;
    }
    if (gap)
      out << "@@ expected line " << ops[k].wantLine + 1 << ", report line " << ops[k].gotLine + 1 << " @@\n";
    gap = false;
    const std::string& text = ops[k].kind == '-' ? want[ops[k].wantLine] : got[ops[k].gotLine];
    out << ops[k].kind << ' ' << Quote(text) << '\n';
    ++printed;
  }
  if (printed >= 80) out << "(diff cut)\n";
  return out.str();
}

}  // namespace

std::vector<std::string> ReadReportLines(const std::string& reportPath, std::string* error) {
  std::string bytes;
  if (!ReadFile(reportPath, bytes)) {
    if (error) *error = "cannot read the report file " + reportPath;
    return {};
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    const std::size_t stray = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos || stray < end) {
      if (error) *error = "report line " + std::to_string(lines.size() + 1) + " does not end in CR LF";
      return lines;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  if (error) error->clear();
  return lines;
}

::testing::AssertionResult MatchesGolden(const std::string& reportPath, const std::string& name) {
  std::string error;
  const std::vector<std::string> got = ReadReportLines(reportPath, &error);
  // Checked before the update branch, so a report with bad line ends never overwrites the expected
  // file. An empty report is no error: it has zero lines.
  if (!error.empty()) return ::testing::AssertionFailure() << error;

  const std::string path = GoldenPath(name);
  const char* update = std::getenv("VEXA_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& line : got) out << line << '\n';
    // A failed open is also caught here, since the stream stays failed through the writes.
    if (!out) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }

  std::string text;
  if (!ReadFile(path, text)) {
    return ::testing::AssertionFailure()
           << "no expected file " << path << " (run with VEXA_UPDATE_GOLDEN=1 to write it)";
  }
  const std::vector<std::string> want = SplitLf(text);
  if (want == got) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "report differs from golden/" << name << ".txt (expected "
                                       << want.size() << " lines, got " << got.size() << "):\n"
                                       << Diff(want, got);
}

}  // namespace vexa::test
