#pragma once
// The run-time errors of a damaged data file: each names the file and, where
// it is known, the field or record at fault, so that the user learns which
// file to restore ("Range check error in RAND.FL5: the number of teams 57 is
// outside 0..20").

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/RunError.h"

namespace vexa {

// The file name of a path, without its directory.
std::string BaseName(std::string_view path);

// "Range check error in FILE: WHAT VALUE WHERE is outside LO..HI", where
// WHERE names the record when there are many ("the team 21 of kitty entry 2").
[[noreturn]] void ThrowStoredOutOfRange(std::string_view file, std::string_view what, int value, int lo,
                                        int hi, std::string_view where = {});

// Refuses a stored value outside lo..hi with the error above.
inline void CheckStored(std::string_view file, std::string_view what, int value, int lo, int hi) {
  if (value < lo || value > hi) ThrowStoredOutOfRange(file, what, value, lo, hi);
}

// The same with the record named by `where()`, which is only called for a
// value out of range: Open checks thousands of values and must stay fast.
template <class Where>
void CheckStored(std::string_view file, std::string_view what, int value, int lo, int hi, Where&& where) {
  if (value < lo || value > hi) ThrowStoredOutOfRange(file, what, value, lo, hi, where());
}

// "Read beyond end of file in FILE: it has SIZE bytes, WHAT needs NEEDED",
// followed by `consequence` where one is given.
[[noreturn]] void ThrowFileTooShort(const std::string& file, std::size_t size, std::size_t needed,
                                    const std::string& what, std::string_view consequence = {});

// Refuses a file shorter than `needed` bytes with the error above.
inline void CheckFileHolds(const std::string& file, std::size_t size, std::size_t needed,
                           const std::string& what) {
  if (size < needed) ThrowFileTooShort(file, size, needed, what);
}

// "Wrong size of FILE: SIZE bytes is not WHAT" for a file whose length is not
// one its records can have (a byte too many as much as a byte too few).
[[noreturn]] void ThrowWrongFileSize(const std::string& file, std::size_t size, const std::string& what);

// The error with the file named, when it carries only the bare message of a
// read beyond the end or of a range check; any other error as it is.
RunError NamingFile(const RunError& error, const std::string& file);

// Why a file operation in `folder` failed with the system error `err`, in
// words that tell the user what to do: "the disk is full", "the folder
// /data/leagues is read-only", "there is no permission to write in the
// folder /data/leagues"...
std::string FileErrorReason(int err, const std::string& folder);

// Why the file at `path` could not be read, in words: "L.KM5 does not exist",
// "there is no permission to read L.KM5", "the name L.KM5 is too long for
// the file system"...
std::string ReadErrorReason(int err, const std::string& path);

// "VERB LEAGUE: REASON" ("Cannot open L.FL5: there is no permission to read
// L.KM5", with `verb` "Cannot open ") for an error of a failed read of `path` that carries only its bare
// message; any other error as it is.
RunError ReadingFile(const RunError& error, const std::string& verb, const std::string& league,
                     const std::string& path);

// "Cannot save FILE: REASON" for an error of a failed write that carries
// only its bare message; any other error (one that names its file already)
// as it is. `path` is the file saved; its folder is named where that helps.
RunError SavingFile(const RunError& error, const std::string& path);

// Runs `read`, naming `file` in the bare read and range errors it throws.
template <class F>
decltype(auto) ReadNamingFile(const std::string& file, F&& read) {
  try {
    return std::forward<F>(read)();
  } catch (const RunError& e) {
    throw NamingFile(e, file);
  }
}

}  // namespace vexa
