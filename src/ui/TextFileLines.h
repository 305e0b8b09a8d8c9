#pragma once
// Text files as the report viewer reads and saves them: lines ended by CR LF,
// LF or CR alone, copied with CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace vexa::ui {

// The lines of the text, without their line ends. A text that ends with a line
// end has no empty line after it; one that does not still has its last line.
std::vector<std::string_view> SplitTextLines(std::string_view text);

// Copies the text file `source` to `target` line by line, every line whole and
// ended by CR LF; the target is created or emptied first. The source is read
// before the target is touched, and a target that is the source itself (under
// any name) is refused with "File access denied", so that the file shown is
// never emptied by saving it onto itself. A failure while writing keeps what
// was already written.
void CopyTextFileLines(const std::string& source, const std::string& target);

}  // namespace vexa::ui
