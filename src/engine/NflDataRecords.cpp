#include "engine/NflDataRecords.h"

#include "engine/FileIO.h"
#include "engine/State.h"

namespace vexa {

NflInfoBlock ReadNflInfoFile(const std::string& programDir) {
  const auto bytes = ReadFileBytes(programDir + kNflInfoFileName, 0, NflInfoBlock::kSize);
  return DecodeRecord<NflInfoBlock>(bytes);
}

void LoadNflInfo(State& state) {
  state.NflInfo = ReadNflInfoFile(state.ProgramDir);
}

}  // namespace vexa
