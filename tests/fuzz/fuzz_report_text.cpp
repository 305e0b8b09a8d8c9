// The report viewer's side of a report file built from arbitrary bytes: its
// loading (the whole file split into lines at CR LF, LF or CR) and its Save
// of the lines onto an existing file. The saved file must hold exactly the
// lines shown, each ended by CR LF, so that saving the saved file's lines
// changes nothing; a save onto the shown file itself under another name is
// refused and leaves it whole.
// fuzz-runs: 2000

#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileIO.h"
#include "engine/RunError.h"
#include "fuzz/FuzzSupport.h"
#include "ui/reports/TextFileLines.h"

namespace {

std::string_view Text(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<std::string> LinesOf(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> lines;
  for (std::string_view line : vexa::ui::SplitTextLines(Text(bytes))) lines.emplace_back(line);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vexa::fuzz::Require;
  const std::string& dir = vexa::fuzz::FuzzDir();
  const std::string shown = dir + "TEMP$REP.$$$";
  const std::string saved = dir + "saved.txt";
  const std::string again = dir + "again.txt";
  const std::string alias = dir + "alias.txt";
  const std::vector<std::uint8_t> input(data, data + size);
  vexa::fuzz::WriteFile(shown, input);
  vexa::fuzz::WriteFile(saved, std::vector<std::uint8_t>(64, 'x'));  // an older file the save replaces

  const std::vector<std::string> lines = LinesOf(vexa::ReadWholeFile(shown));
  vexa::ui::SaveTextLines(lines, shown, saved);
  const std::vector<std::uint8_t> copy = vexa::ReadWholeFile(saved);
  std::string expected;
  for (const std::string& line : lines) {
    Require(line.find_first_of("\r\n") == std::string_view::npos);
    expected.append(line);
    expected.append("\r\n");
  }
  Require(Text(copy) == expected);
  Require(LinesOf(copy) == lines);

  vexa::ui::SaveTextLines(LinesOf(copy), saved, again);
  Require(vexa::ReadWholeFile(again) == copy);

  vexa::RemoveFileIfExists(alias);
  Require(::link(shown.c_str(), alias.c_str()) == 0);
  try {
    vexa::ui::SaveTextLines(lines, shown, alias);
    Require(false);
  } catch (const vexa::RunError& e) {
    Require(e.Kind() == vexa::RunErrorKind::FileAccessDenied);
  }
  Require(vexa::ReadWholeFile(shown) == input);
  return 0;
}
