#include "engine/LeagueFiles.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/FileErrors.h"
#include "engine/FileIO.h"
#include "engine/FileSetCommit.h"
#include "engine/LeagueFileSet.h"
#include "engine/LeagueRanges.h"
#include "engine/NflDataFiles.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"

namespace vexa {
namespace {

// Written into the first 42 bytes of every new league record; nothing reads it.
constexpr std::string_view kLeagueBanner = "VEXA for Windows 1995 Fantasy League File.";
static_assert(kLeagueBanner.size() == 42);

constexpr int kCtrlZ = 26;
constexpr std::size_t kStarterTailEntrySize = 23;  // the id's two bytes and 21 week flags

// ------------------------------------------------------------------ checks

void CheckKittyEntry(const KittyEntry& entry, int n, const std::string& file) {
  const auto of = [&] { return " of kitty entry " + std::to_string(n); };
  CheckStored(file, "the team", entry.Team, 0, kMaxTeams, of);
  CheckStored(file, "the week", entry.Week, 0, kMaxWeeks, of);
  CheckStored(file, "the transaction kind", static_cast<int>(entry.TransKind), 0, kMaxKittyKinds, of);
}

// ------------------------------------------------------------------ the parts

// Everything an Open reads from disk, gathered before any of it reaches the
// league in memory.
struct LoadedFileSet {
  LeagueDocument doc;
  std::vector<std::uint8_t> starterTail;
  bool previewScoringFile = false;
};

// The decoders take a file's bytes as the set was read (nothing for a file
// that is not there) and its name for their errors.
using FileBytes = std::optional<std::vector<std::uint8_t>>;

void DecodeKittyFile(const std::string& file, const FileBytes& read, LeagueDocument& doc) {
  doc.League.KittyCount = 0;
  if (!read) return;
  const std::vector<std::uint8_t>& bytes = *read;
  if (bytes.size() % KittyEntry::kSize != 0)
    ThrowWrongFileSize(file, bytes.size(), "a whole number of 41-byte kitty entries");
  const std::size_t records = bytes.size() / KittyEntry::kSize;
  if (records > static_cast<std::size_t>(kKittyCapacity)) {
    CheckStored(file, "the number of kitty entries", static_cast<int>(std::min<std::size_t>(records, 32767)),
                0, kKittyCapacity);
  }
  for (std::size_t i = 0; i < records; ++i) {
    const int n = static_cast<int>(i) + 1;
    doc.Kitty[n] =
        DecodeRecord<KittyEntry>(std::span(bytes).subspan(i * KittyEntry::kSize, KittyEntry::kSize));
    CheckKittyEntry(doc.Kitty[n], n, file);
  }
  doc.League.KittyCount = static_cast<std::int16_t>(records);
}

struct ScoringFileRule {
  static constexpr std::size_t kSize = 292;
  Reserved<1> Unused0;
  ScoringRule Rule;
  std::uint8_t Kind = 0;  // the position group 1..12
  std::int8_t Index = 0;  // the category within the group, from 0
};
template <class Io>
void Transfer(Io& io, ScoringFileRule& r) {
  io(r.Unused0, r.Rule, r.Kind, r.Index);
}

void DecodeScoringFile(const std::string& file, const FileBytes& read, LoadedFileSet& set) {
  if (!read) return;
  const std::vector<std::uint8_t>& bytes = *read;
  if (bytes.size() == kPreviewScoringFileSize) {
    set.previewScoringFile = true;
    return;
  }
  CheckFileHolds(file, bytes.size(), 3 * ScoringFileRule::kSize, "the scoring settings");
  if (bytes.size() % ScoringFileRule::kSize != 0)
    ThrowWrongFileSize(file, bytes.size(), "a whole number of 292-byte scoring records");
  ByteReader in(bytes);
  FieldReader io(in);
  io(set.doc.MiscScoring, set.doc.CategoryBonuses, set.doc.CategoryBonuses);
  for (int n = 4; in.Remaining() > 0; ++n) {
    ScoringFileRule record;
    io(record);
    if (record.Kind < kFirstScoringGroup || record.Kind > kLastScoringGroup) continue;
    CheckStored(file, "the category", record.Index, 0, ScoringCategoryCount(record.Kind) - 1,
                [&] { return " of the scoring rule in record " + std::to_string(n); });
    set.doc.ScoringRules.At(record.Kind, record.Index) = record.Rule;
  }
}

void DecodeWeekScoresFile(const std::string& file, const FileBytes& read, LeagueDocument& doc) {
  if (!read) return;
  CheckFileHolds(file, read->size(), WeekScoreTable::kSize, "the week score table");
  doc.WeekScores = DecodeRecord<WeekScoreTable>(*read);
}

void DecodeAuctionFile(const std::string& file, const FileBytes& read, LeagueDocument& doc) {
  if (!doc.League.AuctionDraft || !read) return;
  CheckFileHolds(file, read->size(), AuctionTable::kSize, "the auction table");
  doc.Auction = DecodeRecord<AuctionTable>(*read);
}

// A file from before the league chose its player-database positions has
// them all off: it takes every one. Returns whether it did.
bool UpgradePlayerDbPositions(LeagueRecord& league) {
  if (std::any_of(league.PlayerDbPositions.begin(), league.PlayerDbPositions.end(),
                  [](Bool8 on) { return static_cast<bool>(on); }))
    return false;
  for (Bool8& on : league.PlayerDbPositions) on = true;
  league.UseTeamQB = true;
  league.UseTeamKicker = true;
  return true;
}

LoadedFileSet DecodeFileSet(const LeagueFileNames& names, const FileSetContents& contents) {
  LoadedFileSet set;
  const std::string& fileName = names.league;
  // A league file that is not there: its read says why ("File not found").
  const std::vector<std::uint8_t> leagueBytes =
      contents.bytes[0] ? *contents.bytes[0] : ReadWholeFile(fileName);
  if (leagueBytes.size() < LeagueRecord::kSize) {
    ThrowFileTooShort(fileName, leagueBytes.size(), LeagueRecord::kSize, "the league record",
                      ", so it is not a league file of this program");
  }
  if ((leagueBytes.size() - LeagueRecord::kSize) % kStarterTailEntrySize != 0) {
    ThrowWrongFileSize(fileName, leagueBytes.size(),
                       "the 31799-byte league record and a whole number of 23-byte starter entries");
  }
  set.doc.League = DecodeRecord<LeagueRecord>(leagueBytes);
  CheckLeagueRecord(set.doc.League, fileName);
  set.starterTail.assign(leagueBytes.begin() + LeagueRecord::kSize, leagueBytes.end());
  DecodeKittyFile(names.kitty, contents.bytes[1], set.doc);
  DecodeScoringFile(names.scoring, contents.bytes[2], set);
  DecodeWeekScoresFile(names.weekScores, contents.bytes[3], set.doc);
  DecodeAuctionFile(names.auction, contents.bytes[4], set.doc);
  return set;
}

// The player id of a tail entry is a 16-bit two's-complement value stored
// high byte first, the one big-endian value of the file set. The tail's
// length was checked when it was read, so this cannot fail.
void ApplyStarterTail(State& state, std::span<const std::uint8_t> tail) {
  for (int p = 1; p <= state.PlayerCount; ++p) state.Players[p].StarterFlags.Fill(0);
  ByteReader in(tail);
  while (in.Remaining() > 0) {
    const std::int16_t id = in.ReadI16BE();
    IndexedArray<std::int8_t, 1, kMaxWeeks> flags;
    for (auto& f : flags) f = in.ReadI8();
    const int index = FindPlayerIndex(state, id);
    if (index != 0) state.Players[index].StarterFlags = flags;  // flags of a player not loaded are dropped
  }
}

std::vector<std::uint8_t> EncodeLeagueFile(const LeagueDocument& doc, const State& state) {
  ByteWriter out(LeagueRecord::kSize);
  EncodeRecord(doc.League, out);
  for (int p = 1; p <= state.PlayerCount; ++p) {
    const PlayerRecord& player = state.Players[p];
    const bool starts = std::any_of(player.StarterFlags.begin(), player.StarterFlags.end(),
                                    [](std::int8_t f) { return f != 0; });
    if (!starts) continue;
    out.WriteI16BE(player.Id);
    for (std::int8_t f : player.StarterFlags) out.WriteI8(f);
  }
  return out.Take();
}

std::vector<std::uint8_t> EncodeKittyFile(const LeagueDocument& doc) {
  ByteWriter out(static_cast<std::size_t>(doc.League.KittyCount) * KittyEntry::kSize);
  for (int n = 1; n <= doc.League.KittyCount; ++n) EncodeRecord(doc.Kitty[n], out);
  return out.Take();
}

std::vector<std::uint8_t> EncodeScoringFile(const LeagueDocument& doc) {
  ByteWriter out;
  EncodeRecord(doc.MiscScoring, out);
  EncodeRecord(doc.MiscScoring, out);
  EncodeRecord(doc.CategoryBonuses, out);
  for (int group = kFirstScoringGroup; group <= kLastScoringGroup; ++group) {
    for (int category = 0; category < ScoringCategoryCount(group); ++category) {
      const ScoringRule& rule = doc.ScoringRules.At(group, category);
      if (!IsScoringRuleUsed(rule)) continue;
      ScoringFileRule record;
      record.Rule = rule;
      record.Kind = static_cast<std::uint8_t>(group);
      record.Index = static_cast<std::int8_t>(category);
      EncodeRecord(record, out);
    }
  }
  return out.Take();
}

int CountKeepers(const LeagueRecord& league) {
  int keepers = 0;
  for (int t = 1; t <= league.TransCount; ++t)
    keepers += league.Transactions[t].Kind == TransactionKind::Keeper;
  return keepers;
}

// The document of a new league; its scoring, kitty, week scores and auction
// amounts are all zero.
LeagueDocument NewLeagueDocument() {
  LeagueDocument doc;
  LeagueRecord& league = doc.League;
  for (std::size_t i = 0; i < kLeagueBanner.size(); ++i) {
    league.LeagueBanner[static_cast<int>(i) + 1] = static_cast<std::uint8_t>(kLeagueBanner[i]);
  }
  league.LeagueBanner[43] = kCtrlZ;
  league.FormatTag = kLeagueFormatTag;

  league.LeagueName = "1995 Fantasy Football League";
  league.SavedWeek = 1;
  for (int t = 1; t <= kMaxTeams; ++t) league.Teams[t].Division = 1;
  league.NumDivisions = 1;
  league.DivisionNames[1] = "Division 1";

  static constexpr std::int16_t kFirstPickSeconds[] = {300, 240, 180, 120};
  for (int r = 1; r <= kMaxDraftRounds; ++r)
    league.DraftRounds[r].PickSeconds = r <= 4 ? kFirstPickSeconds[r - 1] : 60;
  static constexpr std::int16_t kAlarmSeconds[] = {1, 15, 30, 60, 120};
  static constexpr std::int16_t kAlarmBeeps[] = {3, 1, 1, 1, 2};
  for (int a = 1; a <= kNumDraftAlarms; ++a) {
    league.DraftAlarms[a].Seconds = kAlarmSeconds[a - 1];
    league.DraftAlarms[a].Beeps = kAlarmBeeps[a - 1];
  }

  for (Bool8& on : league.PlayerDbPositions) on = true;
  league.UseTeamQB = true;
  league.UseTeamKicker = true;
  return doc;
}

}  // namespace

bool AuctionTable::AllZero() const {
  for (const auto& round : Amounts) {
    for (const Real6& amount : round) {
      if (amount.ToDouble() != 0.0) return false;
    }
  }
  return true;
}

void CreateNewLeague(State& state) {
  BusyCursor busy(state.host);
  // All or nothing, like Open: the new league and its players are built
  // first, so that a player database that cannot be read leaves the league
  // in memory, its file name and its flags as they were.
  LeagueDocument doc = NewLeagueDocument();
  PlayerTableBuilder players = ReadPlayerTable(state.ProgramDir, doc.League);

  state.Doc = std::move(doc);
  state.LeagueChanged = true;
  state.ScoringChanged = true;
  state.NewLeague = true;
  state.LeagueOpen = false;
  state.LeagueFileName.clear();
  state.KeeperCount = 0;
  SetCurrentWeek(state, 1);
  InstallPlayers(state, std::move(players));
  // The new league has no files yet: the one held before is free for others.
  ReleaseLeagueFiles(state);
}

void LoadLeague(State& state, const std::string& fileName) {
  BusyCursor busy(state.host);
  // Everything is read and checked, under the league's lock so that no save
  // of another program is read half done, before the league in memory is
  // replaced whole; the lock stays with the league once it is open.
  LeagueFileAccess access(state, fileName, LeagueFileAccess::Purpose::Open);
  FileSetContents contents = access.ReadContents();
  LoadedFileSet set = DecodeFileSet(access.Names(), contents);
  const bool upgraded = UpgradePlayerDbPositions(set.doc.League);
  if (set.previewScoringFile) {
    state.host.SetBusyCursor(false);
    state.host.Information("Scoring Definition File is From VEXA Preview #1\nIt will be Reset.");
    state.host.SetBusyCursor(true);
  }
  PlayerTableBuilder players = ReadPlayerTable(state.ProgramDir, set.doc.League);

  // Nothing below can fail.
  state.Doc = std::move(set.doc);
  state.LeagueFileName = fileName;
  state.LeagueChanged = upgraded;
  state.ScoringChanged = false;
  state.KittyChanged = false;
  state.WeekScoresChanged = false;
  state.StartersChanged = false;
  InstallPlayers(state, std::move(players));
  ApplyStarterTail(state, set.starterTail);
  state.KeeperCount = static_cast<std::int16_t>(CountKeepers(state.Doc.League));
  SetCurrentWeek(state, state.Doc.League.SavedWeek);
  state.LeagueOpen = true;
  access.HoldIn(state, std::move(contents.stored));
}

namespace {

// What changed the first file of the set that differs from what this
// program last read or wrote ("LEAGUE.KM5 was removed"); empty when none
// does. Files are compared by what they hold, not by name: the folder may
// have been renamed since.
std::string ChangedFile(const StoredFileSet& was, const StoredFileSet& now) {
  for (std::size_t i = 0; i < now.size(); ++i) {
    const StoredFile& before = was[i];
    const StoredFile& after = now[i];
    if (before.exists == after.exists && before.size == after.size && before.crc == after.crc) continue;
    if (!after.exists) return FileNameOf(before.name) + " was removed";
    return FileNameOf(after.name) + (before.exists ? " was changed" : " was created");
  }
  return {};
}

StoredFile StoredBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  return {name, true, static_cast<std::uint32_t>(bytes.size()), Crc32(bytes.data(), bytes.size())};
}

}  // namespace

void SaveLeague(State& state) {
  BusyCursor busy(state.host);
  const std::string fileName = state.LeagueFileName;
  state.Doc.League.SavedWeek = state.CurrentWeek;
  const LeagueDocument& doc = state.Doc;

  std::optional<LeagueFileAccess> opened;
  try {
    opened.emplace(state, fileName, LeagueFileAccess::Purpose::Save);
  } catch (const RunError& e) {
    throw SavingFile(e, fileName);
  }
  LeagueFileAccess& access = *opened;
  const LeagueFileNames& names = access.Names();
  StoredFileSet stored = access.ReadContents().stored;
  if (access.IsHeld()) {
    // Something that ignores the lock changed the files since this program
    // read or wrote them: writing now would mix its files with ours.
    const std::string changed = ChangedFile(state.HeldFiles->stored, stored);
    if (!changed.empty()) {
      throw RunError(RunErrorKind::FileAccessDenied,
                     changed +
                         " by another program after this league was opened or last saved, "
                         "so the league was not saved; use Save As to save it under another name");
    }
  }

  FileSetCommit files(*state.fileSystem, access.CommitRecord());
  // A file the user has made read-only is not replaced or removed behind
  // its back; nothing is written before every file is checked.
  const auto refuseReadOnly = [&](std::size_t index, const std::string& name) {
    if (stored[index].exists)
      RefuseReadOnly(name, "the league was not saved; use Save As to save it under another name");
  };
  const auto write = [&](std::size_t index, const std::string& name, std::vector<std::uint8_t> bytes) {
    refuseReadOnly(index, name);
    stored[index] = StoredBytes(name, bytes);
    files.Write(name, std::move(bytes));
  };
  const auto remove = [&](std::size_t index, const std::string& name) {
    refuseReadOnly(index, name);
    stored[index] = StoredFile{name};
    files.Remove(name);
  };
  write(0, names.league, EncodeLeagueFile(doc, state));
  if (state.KittyChanged) {
    if (doc.League.KittyCount > 0) {
      write(1, names.kitty, EncodeKittyFile(doc));
    } else {
      remove(1, names.kitty);
    }
  }
  if (state.ScoringChanged) write(2, names.scoring, EncodeScoringFile(doc));
  write(3, names.weekScores, EncodeRecord(doc.WeekScores));
  if (doc.Auction.AllZero()) {
    remove(4, names.auction);
  } else {
    write(4, names.auction, EncodeRecord(doc.Auction));
  }
  try {
    files.Commit();
  } catch (const RunError& e) {
    if (!files.Committed()) throw SavingFile(e, fileName);
    // The new set lands at the next Open or Save of this league, which then
    // finds on disk what this program wrote.
    if (access.IsHeld()) access.HoldIn(state, std::move(stored));
    if (e.SystemError() == 0) throw;
    throw RunError(e.Kind(), "Cannot finish saving " + FileNameOf(fileName) + ": " +
                                 FileErrorReason(e.SystemError(), DirectoryPrefix(access.RealPath())) +
                                 "; the save is completed the next time the league is opened or saved");
  }
  access.HoldIn(state, std::move(stored));

  // Only a save that reached the disk whole clears the flags.
  state.LeagueChanged = false;
  state.KittyChanged = false;
  state.ScoringChanged = false;
  state.WeekScoresChanged = false;
  state.StartersChanged = false;
  state.LeagueOpen = true;
}

}  // namespace vexa
