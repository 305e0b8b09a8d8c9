#pragma once
// The one run-time error of the program: it abandons the current command and
// carries the text the user sees in the error box.

#include <stdexcept>
#include <string>

namespace vexa {

enum class RunErrorKind {
  FileNotFound,
  ReadBeyondEndOfFile,
  RangeCheck,
  InvalidNumericInput,
  DiskFull,
  FileAccessDenied,
  FileError,  // any other failure of a file operation
  Other,
};

class RunError : public std::runtime_error {
 public:
  // An error of one of the standard kinds, with its standard message.
  explicit RunError(RunErrorKind kind);
  // An error with a message of its own; `kind` decides whether it is a file error.
  RunError(RunErrorKind kind, const std::string& message);

  RunErrorKind Kind() const { return kind_; }
  // File errors are announced with a beep before their box.
  bool IsFileError() const;

  static const char* StandardMessage(RunErrorKind kind);

 private:
  RunErrorKind kind_;
};

// Throws the range-check error unless lo <= value <= hi.
template <class T, class U>
void CheckRange(T value, U lo, U hi) {
  if (value < lo || value > hi) throw RunError(RunErrorKind::RangeCheck);
}

}  // namespace vexa
