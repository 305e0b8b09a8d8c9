/*
 * Turns failed file operations and bad stored values into sentences a user can act on. The Throw
 * functions build a complete message from the values they are given. ReadingFile, SavingFile and
 * NamingFile instead take an error already caught and return either it or a reworded one of the
 * same kind. The first two act only on an error that holds an errno value, and get their reason
 * from ReadErrorReason or FileErrorReason; NamingFile goes by the text of the message.
 */
#include "engine/FileErrors.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/FileIO.h"

namespace vexa {

// With "data/RAND.FL5" the last slash is at 4, so the result starts at 5: "RAND.FL5". A path that
// ends in '/' gives an empty string.
std::string BaseName(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void ThrowStoredOutOfRange(std::string_view file, std::string_view what, int value, int lo, int hi,
                           std::string_view where) {
  // `where` follows the value with nothing between them, so it must bring its own leading space:
  // 21 and " of kitty entry 2" give "21 of kitty entry 2".
  throw RunError(RunErrorKind::RangeCheck, "Range check error in " + BaseName(file) + ": " +
                                               std::string(what) + " " + std::to_string(value) +
                                               std::string(where) + " is outside " + std::to_string(lo) +
                                               ".." + std::to_string(hi));
}

void ThrowFileTooShort(const std::string& file, std::size_t size, std::size_t needed, const std::string& what,
                       std::string_view consequence) {
  throw RunError(RunErrorKind::ReadBeyondEndOfFile,
                 "Read beyond end of file in " + BaseName(file) + ": it has " + std::to_string(size) +
                     " bytes, " + what + " needs " + std::to_string(needed) + std::string(consequence));
}

void ThrowWrongFileSize(const std::string& file, std::size_t size, const std::string& what) {
  throw RunError(RunErrorKind::FileError,
                 "Wrong size of " + BaseName(file) + ": " + std::to_string(size) + " bytes is not " + what);
}

namespace {

std::string ShownFolder(const std::string& folder) {
  if (folder.empty()) return "the current folder";
  // The final '/' that DirectoryPrefix leaves is dropped for display. The root "/" has size 1 and
  // is kept, since nothing would be left of it.
  if (folder.size() > 1 && folder.back() == '/') return "the folder " + folder.substr(0, folder.size() - 1);
  return "the folder " + folder;
}

// A folder with the sticky bit that this user may write in: only the owner
// of a file there may replace it.
bool IsStickyFolderWeMayWrite(const std::string& folder) {
  // An empty folder stands for the current one, as DirectoryPrefix returns for a bare name; stat
  // on an empty path would fail.
  const std::string dir = folder.empty() ? "." : folder;
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && (st.st_mode & S_ISVTX) != 0 && ::access(dir.c_str(), W_OK) == 0;
}

}  // namespace

std::string FileErrorReason(int err, const std::string& folder) {
  switch (err) {
    case ENOSPC:
    case EFBIG:
      return "the disk is full";
    case EDQUOT:
      return "the disk quota is used up";
    case EROFS:
      return ShownFolder(folder) + " is read-only";
    case EACCES:
    case EPERM:
      // In a sticky folder such as /tmp the user can create files, so blaming the folder's write
      // permission would mislead; the refusal comes from who owns the file being replaced.
      if (IsStickyFolderWeMayWrite(folder))
        return ShownFolder(folder) + " does not let this user replace another user's files";
      return "there is no permission to write in " + ShownFolder(folder);
    // A file being saved need not exist beforehand, so here ENOENT is blamed on the folder,
    // whereas ReadErrorReason blames the file itself.
    case ENOENT:
    case ENOTDIR:
      return ShownFolder(folder) + " does not exist";
    case ENAMETOOLONG:
      return "the file name is too long for the file system; choose a shorter name";
    case ELOOP:
      return "a link in its path leads round in a loop";
    default:
      return "the disk reported an error";
  }
}

std::string ReadErrorReason(int err, const std::string& path) {
  const std::string name = BaseName(path);
  switch (err) {
    case ENOENT:
      return name + " does not exist";
    case ENOTDIR:
      return ShownFolder(DirectoryPrefix(path)) + " does not exist";
    case EACCES:
    case EPERM:
      return "there is no permission to read " + name;
    case ENAMETOOLONG:
      return "the name " + name + " is too long for the file system";
    case ELOOP:
      return name + " is a link that leads round in a loop";
    default:
      return "the disk reported an error while reading " + name;
  }
}

RunError ReadingFile(const RunError& error, const std::string& verb, const std::string& league,
                     const std::string& path) {
  if (error.SystemError() == 0) return error;
  return RunError(error.Kind(), verb + BaseName(league) + ": " + ReadErrorReason(error.SystemError(), path));
}

RunError SavingFile(const RunError& error, const std::string& path) {
  if (error.SystemError() == 0) return error;
  // For "/data/L.FL5" and EROFS the folder is "/data/", which gives "Cannot save L.FL5: the folder
  // /data is read-only".
  return RunError(error.Kind(), "Cannot save " + BaseName(path) + ": " +
                                    FileErrorReason(error.SystemError(), DirectoryPrefix(path)));
}

RunError NamingFile(const RunError& error, const std::string& file) {
  const RunErrorKind kind = error.Kind();
  // Bare means that the text is exactly the standard one for its kind. Once a file name has been
  // added the text differs, so an error that passes through nested ReadNamingFile calls keeps the
  // innermost name and gets no second one.
  const bool bare = (kind == RunErrorKind::ReadBeyondEndOfFile || kind == RunErrorKind::RangeCheck) &&
                    std::strcmp(error.what(), RunError::StandardMessage(kind)) == 0;
  if (!bare) return error;
  return RunError(kind, std::string(error.what()) + " in " + BaseName(file));
}

}  // namespace vexa
