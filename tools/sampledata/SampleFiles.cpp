#include "sampledata/SampleFiles.h"

#include <cstdint>
#include <span>
#include <string>

#include "engine/BinaryIO.h"
#include "engine/FileIO.h"
#include "engine/ScheduleTemplates.h"
#include "sampledata/Templates.h"
#include "sampledata/Texts.h"

namespace vexa::sampledata {
namespace {

void WriteText(const std::string& path, const std::string& text) {
  WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace

void WriteSampleData(const std::string& dir) {
  WriteFileAtomic(dir + kScheduleTemplateFileName, EncodeRecord(BuildScheduleTemplates()));
  WriteText(dir + "PRESEAS.F95", PreseasonScheduleText());
  WriteText(dir + "VEXAW95A.DOC", ReleaseNotesText());
}

}  // namespace vexa::sampledata
