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
  // A failed file operation: the standard message of `kind`, and the system's
  // error number, from which the caller that knows the file words the reason.
  static RunError FromSystemError(RunErrorKind kind, int systemError);

  RunErrorKind Kind() const { return kind_; }
  // The errno value of a failed file operation whose message does not yet
  // name the file; 0 for any other error.
  int SystemError() const { return systemError_; }
  // File errors are announced with a beep before their box.
  bool IsFileError() const;

  static const char* StandardMessage(RunErrorKind kind);

 private:
  RunErrorKind kind_;
  int systemError_ = 0;
};

// Throws the range-check error unless lo <= value <= hi.
template <class T, class U>
void CheckRange(T value, U lo, U hi) {
  if (value < lo || value > hi) throw RunError(RunErrorKind::RangeCheck);
}

}  // namespace vexa
