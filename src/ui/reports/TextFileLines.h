#pragma once
// Text files as the report viewer reads and saves them: lines ended by CR LF,
// LF or CR alone, saved with CR LF.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileSystem.h"

namespace vexa::ui {

// The lines of the text, without their line ends. A text that ends with a line
// end has no empty line after it; one that does not still has its last line.
std::vector<std::string_view> SplitTextLines(std::string_view text);

// Writes the text of a saved report to `target`. A file is written under a
// temporary name beside it and renamed into place only when all of it is
// written, so a failure (a full disk) leaves an existing target as it was; a
// device or a pipe is written directly, and a named pipe that no program
// reads is refused at once ("Cannot save OUT.TXT: no program is reading from
// the pipe"). A read-only target is refused and kept ("OUT.TXT is read-only,
// so the report was not saved; choose another name").
void SaveReportText(const std::string& target, std::span<const std::uint8_t> bytes,
                    FileSystem& fs = DefaultFileSystem());

// Writes `lines` to `target`, each line whole and ended by CR LF, with
// SaveReportText. A target that is the file shown, `shown` (under any name),
// is refused with "File access denied", so that saving never replaces the
// file on view.
void SaveTextLines(const std::vector<std::string>& lines, const std::string& shown, const std::string& target,
                   FileSystem& fs = DefaultFileSystem());

}  // namespace vexa::ui
