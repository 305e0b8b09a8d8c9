/*
 * Takes the information block from the front of the file; the size is checked before decoding, so
 * DecodeRecord has all the bytes a block needs.
 */
#include "engine/NflDataRecords.h"

#include "engine/FileErrors.h"
#include "engine/FileIO.h"
#include "engine/State.h"

namespace vexa {

NflInfoBlock ReadNflInfoFile(const std::string& programDir) {
  const std::string path = programDir + kNflInfoFileName;
  const auto bytes = ReadWholeFile(path);
  // A longer file's rest is not read.
  CheckFileHolds(path, bytes.size(), NflInfoBlock::kSize, "the NFL information record");
  return DecodeRecord<NflInfoBlock>(bytes);
}

void LoadNflInfo(State& state) {
  state.NflInfo = ReadNflInfoFile(state.ProgramDir);
}

}  // namespace vexa
