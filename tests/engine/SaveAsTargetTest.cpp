// What a Save As would take over: a league beside the chosen name that
// differs from it only in the case of its extension, and a file that is not
// the league this program holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/SaveAsTarget.h"
#include "engine/State.h"
#include "support/LeagueSetFixture.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

struct Entry {
  enum Kind { File, Directory, HardLink, SymLink } kind;
  const char* name;
  const char* target = nullptr;  // for the links
};

void Make(const TempDir& dir, const Entry& e) {
  switch (e.kind) {
    case Entry::File:
      dir.Write(e.name, {1, 2, 3});
      break;
    case Entry::Directory:
      fs::create_directory(dir.File(e.name));
      break;
    case Entry::HardLink:
      fs::create_hard_link(dir.File(e.target), dir.File(e.name));
      break;
    case Entry::SymLink:
      fs::create_symlink(e.target, dir.File(e.name));
      break;
  }
}

TEST(SaveAsTarget, FindsTheLeagueThatDiffersOnlyInTheCaseOfItsExtension) {
  const struct {
    const char* what;
    std::vector<Entry> entries;
    const char* chosen;
    std::optional<std::string> twin;
  } cases[] = {
      {"lower beside upper", {{Entry::File, "L.FL5"}}, "L.fl5", "L.FL5"},
      {"upper beside lower", {{Entry::File, "L.fl5"}}, "L.FL5", "L.fl5"},
      {"both there already", {{Entry::File, "L.FL5"}, {Entry::File, "L.fl5"}}, "L.fl5", "L.FL5"},
      {"two mixed twins: the same one whatever the listing order",
       {{Entry::File, "L.fL5"}, {Entry::File, "L.Fl5"}},
       "L.FL5",
       "L.Fl5"},
      {"the chosen file alone", {{Entry::File, "L.FL5"}}, "L.FL5", std::nullopt},
      {"another base name case: another league's companions",
       {{Entry::File, "l.FL5"}},
       "L.fl5",
       std::nullopt},
      {"companions without a league file",
       {{Entry::File, "L.KM5"}, {Entry::File, "L.WR5"}},
       "L.fl5",
       std::nullopt},
      {"a directory is no league", {{Entry::Directory, "L.FL5"}}, "L.fl5", std::nullopt},
      {"one file under both names, as on a case-insensitive disk",
       {{Entry::File, "L.FL5"}, {Entry::HardLink, "L.fl5", "L.FL5"}},
       "L.fl5",
       std::nullopt},
      {"the chosen name links to the other",
       {{Entry::File, "L.FL5"}, {Entry::SymLink, "L.fl5", "L.FL5"}},
       "L.fl5",
       std::nullopt},
      {"a folder that is not there", {{Entry::File, "L.FL5"}}, "missing/L.fl5", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    for (const Entry& e : c.entries) Make(dir, e);
    EXPECT_EQ(LeagueInOtherCaseBeside(dir.File(c.chosen)), c.twin);
  }
}

class HeldLeagueTarget : public ::testing::Test, protected test::LeagueSetFixture {
 protected:
  TempDir dir;
};

TEST_F(HeldLeagueTarget, OnlyAFileThatIsNotTheHeldLeagueCounts) {
  auto state = NewState();
  dir.Write("OTHER.FL5", {1});
  EXPECT_TRUE(IsAnotherFileThanTheHeldLeague(*state, dir.File("OTHER.FL5")));  // nothing held yet
  EXPECT_FALSE(IsAnotherFileThanTheHeldLeague(*state, dir.File("NONE.FL5")));

  SaveAs(*state, dir.File("MINE.FL5"));
  fs::create_symlink("MINE.FL5", dir.File("LINK.FL5"));
  fs::create_directory(dir.File("DIR.FL5"));
  const struct {
    const char* name;
    bool another;
  } cases[] = {
      {"MINE.FL5", false},  // the held league itself
      {"LINK.FL5", false},  // another name of it
      {"OTHER.FL5", true},  // another league's file
      {"NONE.FL5", false},  // nothing to replace
      {"DIR.FL5", false},   // not a file: the save itself refuses it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsAnotherFileThanTheHeldLeague(*state, dir.File(c.name)), c.another) << c.name;
  }

  // Its folder renamed since, the held league is still known by its lock file.
  fs::create_directory(dir.File("before"));
  SaveAs(*state, dir.File("before/MOVED.FL5"));
  fs::rename(dir.File("before"), dir.File("after"));
  EXPECT_FALSE(IsAnotherFileThanTheHeldLeague(*state, dir.File("after/MOVED.FL5")));
}

}  // namespace
}  // namespace vexa
