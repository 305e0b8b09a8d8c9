#pragma once
// The report output routines: the report file with its line buffer, and the
// small formatters from which report writers build their columns.
//
// The report runner makes one Report per report, inside the command's error
// handling, and hands it to the writer, which writes every line through it:
//
//   Report out(state);           // the program directory, host and scoring of the league
//   ReportSomething(state, out);
//
//   void ReportSomething(const State& state, Report& out) {
//     out.Open();
//     out.WriteLine("Title of " + name, Underline::Equals);
//     out.line = "Week #";
//     out.line += IntToStrW(week, 2);
//     out.WriteReportLine();
//     out.Close();
//   }
//
// The file is "TEMP$REP.$$$" in the program directory, rewritten by every
// report: code page 1252 bytes, each line ending in CR LF. Lines are collected
// and written to the file in large pieces (and at Close). Every failure of
// the file is a RunError, raised by the line or the Close that writes the
// piece; what the file took before it stays in the file.
//
// Halfway values are rounded away from zero by RealToStrW and ScoreToStr
// (0.125 with 2 decimals is 0.13, -7.5 with none is -8), not to even.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

class Host;
struct State;

inline constexpr char kReportFileName[] = "TEMP$REP.$$$";

// The report file of a program directory (which ends with '/').
std::string ReportFilePath(const std::string& programDir);

// The line under a report line: a row of "-" or "=" exactly as long as the
// line. Any other value (writers also pass 3) writes no underline.
enum class Underline : std::uint8_t { None = 0, Dashes = 1, Equals = 2 };

// The line buffer: a short string that never holds more than 255 characters;
// text assigned or appended beyond that is cut.
class ReportLine {
 public:
  static constexpr std::size_t kMaxLength = 255;

  ReportLine& operator=(std::string_view text);
  ReportLine& operator+=(std::string_view text);
  ReportLine& operator+=(char c);

  const std::string& Text() const { return text_; }
  std::size_t Length() const { return text_.size(); }
  bool Empty() const { return text_.empty(); }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

class Report {
 public:
  // `programDir` ends with '/'; `decimalScoring` is the league's decimal
  // scoring setting, which widens ScoreToStr and PadRight by 3. Opens nothing.
  Report(std::string programDir, Host& host, bool decimalScoring);
  // The same for the state's program directory, host and decimal scoring
  // setting as they are now.
  explicit Report(const State& state);
  // A report abandoned by an error: closes the file (what was written stays)
  // and restores the normal cursor. Never throws.
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Creates or empties the report file and opens it; empties the line
  // buffer; hourglass cursor. A named pipe or a directory under its name
  // is refused at once, by name.
  void Open();
  // Writes the line buffer as one line, then the underline if asked, and
  // empties the buffer.
  void WriteReportLine(Underline mode = Underline::None);
  // Assigns `text` to the line buffer and writes it.
  void WriteLine(std::string_view text, Underline mode = Underline::None);
  // Closes the report file; normal cursor.
  void Close();

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }
  bool DecimalScoring() const { return decimalScoring_; }

  // ScoreToStr and PadRight with this report's decimal scoring setting.
  std::string ScoreToStr(double value, int width) const;
  std::string PadRight(std::string_view text, int width) const;

  // The line being built; WriteReportLine empties it.
  ReportLine line;

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;

  void WriteBytes(std::string_view bytes);
  // Writes the collected lines to the file.
  void Flush();
  // Writes what is collected as far as the file takes it, closes the file and
  // restores the cursor; never throws.
  void Abandon() noexcept;

  std::string path_;
  Host& host_;
  bool decimalScoring_;
  int fd_ = -1;
  std::string buffer_;  // lines not yet written to the file
};

// The value in decimal, right-aligned in `width` characters; a longer number
// is written whole.
std::string IntToStrW(long long value, int width);

// The value in fixed notation with `decimals` decimals (no point for 0),
// rounded half away from zero, right-aligned in `width`, never cut.
std::string RealToStrW(double value, int width, int decimals);

// A score: with decimal scoring 2 decimals in width + 3, otherwise a whole
// number in width.
std::string ScoreToStr(double value, int width, bool decimalScoring);

// The text followed by blanks up to `width` (width + 3 with decimal
// scoring); a longer text is returned unchanged.
std::string PadRight(std::string_view text, int width, bool decimalScoring);

// The text followed by blanks up to `width` characters, whatever the scoring;
// a longer text is returned unchanged. For left-aligned columns.
std::string PadToWidth(std::string_view text, int width);

// `count` copies of `c`; empty for a count of 0 or less.
std::string RepeatChar(char c, int count);

// IntToStrW(value, width) followed by the English ordinal suffix: 1st, 2nd,
// 3rd, 4th, 11th, 21st, 100th, 101st, 111th.
std::string OrdinalStr(int value, int width);

}  // namespace vexa
