#pragma once
// The word lists the sample players are made from: common American first and
// last names, and real college football programs.

#include <string_view>
#include <vector>

namespace vexa::sampledata {

struct WeightedName {
  std::string_view name;
  int weight;  // how often it is drawn, relative to the others
};

std::vector<WeightedName> FirstNames();
std::vector<WeightedName> LastNames();

// College names in the order of the college table (index 1 first), each at
// most 20 characters; the weight favours the big programs.
std::vector<WeightedName> Colleges();

// Names of well-known real players of the time, "LAST, FIRST", that an
// invented player must not carry.
bool IsReservedName(std::string_view fullName);

}  // namespace vexa::sampledata
