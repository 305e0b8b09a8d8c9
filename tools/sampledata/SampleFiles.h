#pragma once
// Writes every NFL data file of the program directory.

#include <string>

namespace vexa::sampledata {

// `dir` ends in "/". The same bytes on every run.
void WriteSampleData(const std::string& dir);

// "STATS" + the two-digit season + ".F95".
std::string StatsFileName(int season);

}  // namespace vexa::sampledata
