#pragma once
// The two plain-text documents of the program directory: the preseason
// schedule and the release notes. Lines end in CR LF, at most 80 columns.

#include <string>

namespace vexa::sampledata {

std::string PreseasonScheduleText();
std::string ReleaseNotesText();

}  // namespace vexa::sampledata
