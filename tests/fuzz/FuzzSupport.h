#pragma once
// What the file-based fuzz targets share: a directory of their own for the
// life of the process (so that parallel runs never write into each other's
// files), removed at exit, and a small player database.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/PlayerFixtures.h"

namespace vexa::fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

inline void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh directory ending in "/", made on first use.
inline const std::string& FuzzDir() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    static const std::string made = pattern;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(made, ignored);
    });
    return pattern + "/";
  }();
  return dir;
}

// A player database of a few players at different positions and NFL teams,
// so that a league, its starter tail and a week's statistics have players to
// find.
inline std::vector<std::uint8_t> SmallPlayerDatabase() {
  return test::DatabaseImage({test::MakeFileRecord(1001, "SMITH, BOB", kPosQB, 3),
                              test::MakeFileRecord(1002, "JONES, AL", kPosRB, 7),
                              test::MakeFileRecord(1003, "BROWN, ED", kPosWR, 12),
                              test::MakeFileRecord(1004, "GREEN, TY", kPosK, 30),
                              test::MakeFileRecord(1005, "OLD, MAN", kPosTE, 1, 93)});
}

}  // namespace vexa::fuzz
