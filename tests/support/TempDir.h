#pragma once
// A fresh directory under the system's temporary directory, removed with its
// contents when the object goes away. Path() ends with '/'.

#include <cstdint>
#include <string>
#include <vector>

namespace vexa::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + name; }
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  std::vector<std::uint8_t> Read(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace vexa::test
