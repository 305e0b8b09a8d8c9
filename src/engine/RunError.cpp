/*
 * Builds run-time errors from a kind, with either its standard text or the caller's own, and sorts
 * the kinds into file errors and the rest.
 */
#include "engine/RunError.h"

namespace vexa {

RunError::RunError(RunErrorKind kind) : std::runtime_error(StandardMessage(kind)), kind_(kind) {}

RunError::RunError(RunErrorKind kind, const std::string& message)
    : std::runtime_error(message), kind_(kind) {}

RunError RunError::FromSystemError(RunErrorKind kind, int systemError) {
  // The constructor leaves the system error at 0, so the number is filled in afterwards, and the
  // text stays the standard one of the kind.
  RunError error(kind);
  error.systemError_ = systemError;
  return error;
}

bool RunError::IsFileError() const {
  switch (kind_) {
    case RunErrorKind::FileNotFound:
    case RunErrorKind::ReadBeyondEndOfFile:
    case RunErrorKind::DiskFull:
    case RunErrorKind::FileAccessDenied:
    case RunErrorKind::FileError:
      return true;
    default:
      return false;
  }
}

const char* RunError::StandardMessage(RunErrorKind kind) {
  switch (kind) {
    case RunErrorKind::FileNotFound:
      return "File not found";
    case RunErrorKind::ReadBeyondEndOfFile:
      return "Read beyond end of file";
    case RunErrorKind::RangeCheck:
      return "Range check error";
    case RunErrorKind::InvalidNumericInput:
      return "Invalid numeric input";
    case RunErrorKind::DiskFull:
      return "Disk full";
    case RunErrorKind::FileAccessDenied:
      return "File access denied";
    case RunErrorKind::FileError:
      return "File I/O error";
    case RunErrorKind::Other:
      break;
  }
  // Reached for Other and for a value outside the enumeration, so the constructor gets a text for
  // whatever kind it is given.
  return "Run-time error";
}

}  // namespace vexa
