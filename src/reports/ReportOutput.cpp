#include "reports/ReportOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "engine/FileIO.h"
#include "engine/Host.h"
#include "engine/RunError.h"
#include "engine/State.h"

namespace vexa {

std::string ReportFilePath(const std::string& programDir) {
  return programDir + kReportFileName;
}

// ---- ReportLine ----

ReportLine& ReportLine::operator=(std::string_view text) {
  text_.assign(text.substr(0, kMaxLength));
  return *this;
}

ReportLine& ReportLine::operator+=(std::string_view text) {
  text_.append(text.substr(0, kMaxLength - text_.size()));
  return *this;
}

ReportLine& ReportLine::operator+=(char c) {
  if (text_.size() < kMaxLength) text_.push_back(c);
  return *this;
}

// ---- Report ----

namespace {

// Opens the report file for writing. A named pipe under its name would hold
// the program until some program read it, and the viewer refuses to show
// one anyway, so it is opened without blocking and refused, as a directory
// is. A device (where a test puts a full disk) is written as ever, its
// writes waiting as usual.
int OpenReportFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat st {};
  if (fd < 0) {
    const int err = errno;
    // A named pipe that no program reads, a directory...
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) ThrowNotAFile(kReportFileName, st.st_mode);
    ThrowFileErrno(err);
  }
  if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
    ::close(fd);
    ThrowNotAFile(kReportFileName, st.st_mode);
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int err = errno;
    ::close(fd);
    ThrowFileErrno(err);
  }
  return fd;
}

}  // namespace

Report::Report(std::string programDir, Host& host, bool decimalScoring)
    : path_(ReportFilePath(programDir)), host_(host), decimalScoring_(decimalScoring) {}

Report::Report(const State& state)
    : Report(state.ProgramDir, state.host, static_cast<bool>(state.Doc.MiscScoring.DecimalScoring)) {}

Report::~Report() {
  if (IsOpen()) Abandon();
}

void Report::Open() {
  if (IsOpen()) Abandon();
  buffer_.clear();
  line.Clear();
  host_.SetBusyCursor(true);
  try {
    fd_ = OpenReportFile(path_);
  } catch (...) {
    host_.SetBusyCursor(false);
    throw;
  }
}

void Report::WriteReportLine(Underline mode) {
  // Every line sets the hourglass, so that it stays up while a long report
  // is written even if something in between restored the cursor.
  host_.SetBusyCursor(true);
  std::string bytes = line.Text();
  const std::size_t n = bytes.size();
  line.Clear();
  bytes += "\r\n";
  if (mode == Underline::Dashes || mode == Underline::Equals) {
    bytes.append(n, mode == Underline::Dashes ? '-' : '=');
    bytes += "\r\n";
  }
  WriteBytes(bytes);
}

void Report::WriteLine(std::string_view text, Underline mode) {
  line = text;
  WriteReportLine(mode);
}

void Report::Close() {
  if (!IsOpen()) return;
  Flush();
  const int fd = fd_;
  fd_ = -1;
  const int rc = ::close(fd);
  const int err = errno;
  host_.SetBusyCursor(false);
  if (rc != 0) ThrowFileErrno(err);
}

void Report::WriteBytes(std::string_view bytes) {
  if (!IsOpen()) throw RunError(RunErrorKind::FileError, "File not open");
  buffer_.append(bytes);
  if (buffer_.size() >= kBufferSize) Flush();
}

void Report::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      const int err = errno;
      if (err == EINTR) continue;
      // What the file took stays; the rest of the buffer is lost with it.
      buffer_.clear();
      Abandon();
      ThrowFileErrno(err);
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void Report::Abandon() noexcept {
  if (fd_ >= 0) {
    // The lines written before the error go to the file as far as it takes them.
    std::size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fd_);
  }
  buffer_.clear();
  fd_ = -1;
  host_.SetBusyCursor(false);
}

std::string Report::ScoreToStr(double value, int width) const {
  return vexa::ScoreToStr(value, width, decimalScoring_);
}

std::string Report::PadRight(std::string_view text, int width) const {
  return vexa::PadRight(text, width, decimalScoring_);
}

// ---- number formats ----

namespace {

std::string AlignRight(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

// The digits of `value` rounded half away from zero to `decimals` places.
// Scaling is done in long double, which holds a double times 10^4 exactly,
// so a value that is exactly halfway (as .5 and .125 are in binary) is seen
// as such and not lost to a rounding of the scaling itself.
std::string FixedDigits(double value, int decimals) {
  char buf[512];
  if (!std::isfinite(value)) {
    std::snprintf(buf, sizeof buf, "%f", value);
    return buf;
  }
  if (decimals > 4) {
    // No caller needs this many; printf's own rounding is close enough.
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
  }
  long double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long double rounded = std::round(static_cast<long double>(value) * scale);
  std::string digits;
  if (rounded == 0) {
    digits = "0";  // no "-0"
  } else {
    std::snprintf(buf, sizeof buf, "%.0Lf", std::fabs(rounded));
    digits = buf;
  }
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
  }
  if (rounded < 0) digits.insert(0, 1, '-');
  return digits;
}

}  // namespace

std::string IntToStrW(long long value, int width) {
  return AlignRight(std::to_string(value), width);
}

std::string RealToStrW(double value, int width, int decimals) {
  return AlignRight(FixedDigits(value, decimals < 0 ? 0 : decimals), width);
}

std::string ScoreToStr(double value, int width, bool decimalScoring) {
  return decimalScoring ? RealToStrW(value, width + 3, 2) : RealToStrW(value, width, 0);
}

std::string PadRight(std::string_view text, int width, bool decimalScoring) {
  return PadToWidth(text, decimalScoring ? width + 3 : width);
}

std::string PadToWidth(std::string_view text, int width) {
  std::string out(text);
  if (width > 0 && out.size() < static_cast<std::size_t>(width)) {
    out.append(static_cast<std::size_t>(width) - out.size(), ' ');
  }
  return out;
}

std::string RepeatChar(char c, int count) {
  return count > 0 ? std::string(static_cast<std::size_t>(count), c) : "";
}

std::string OrdinalStr(int value, int width) {
  int v = value;
  while (v > 100) v %= 100;
  const char* suffix = "th";
  if (v >= 0 && v <= 19) {
    if (v == 1) suffix = "st";
    if (v == 2) suffix = "nd";
    if (v == 3) suffix = "rd";
  } else {
    switch (v % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return IntToStrW(value, width) + suffix;
}

}  // namespace vexa
