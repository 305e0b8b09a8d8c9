// Generates the NFL data files that ship with the program into the directory
// given as the only argument.

#include <exception>
#include <iostream>
#include <string>

#include "sampledata/SampleFiles.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vexa_sampledata_gen PROGRAM_DIR\n";
    return 2;
  }
  std::string dir = argv[1];
  if (dir.empty() || dir.back() != '/') dir += '/';
  try {
    vexa::sampledata::WriteSampleData(dir);
  } catch (const std::exception& e) {
    std::cerr << "vexa_sampledata_gen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
