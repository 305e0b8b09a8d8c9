// Any 15 packed bytes unpack to a 20-character name that packs back to exactly
// those bytes; any bytes unpack in every alphabet without undefined behaviour.
#include <cstdint>
#include <string>

#include "engine/NamePacking.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string name(vexa::kPackedNameBytes, '\0');
  for (std::size_t i = 0; i < name.size(); ++i) name[i] = static_cast<char>(data[i % size]);
  const std::string text = vexa::UnpackStr(name);
  if (text.size() != 20 || vexa::PackStr(text, vexa::kPackedNameBytes) != name) __builtin_trap();

  const std::string any(reinterpret_cast<const char*>(data), size);
  const auto n = static_cast<std::uint8_t>(size > 255 ? 255 : size);
  (void)vexa::PackStr(any, n);
  (void)vexa::UnpackDigits(vexa::PackDigits(any, n));
  (void)vexa::UnpackLetters(vexa::PackLetters(any, n));
  (void)vexa::UnpackAlphaNum(vexa::PackAlphaNum(any, n));
  (void)vexa::ComplementCopy(any, n);
  return 0;
}
