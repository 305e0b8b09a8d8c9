/*
 * Turns a scoring group and category number into the help lines for that rule, and tells which
 * categories take a quantity with decimals. ScoringClue picks a function by group; that function
 * switches on the category and joins a first line about the quantity with example lines from the
 * small builders at the top. The kicker's function passes many of its categories on to the one for
 * offensive players. No state is kept between calls, and a pair without text gives an empty list.
 * The rule editor takes the category number from the place of a name in its category box, so the
 * case numbers must follow that order.
 */
#include "ui/scoring/ScoringClues.h"

#include <algorithm>
#include <initializer_list>

#include "engine/PositionCodes.h"

namespace vexa::ui {
namespace {

// Reads each byte as one Latin-1 character, so the texts passed in must stay within that set; a
// character spelled in several UTF-8 bytes would come out as several wrong ones.
QString L(const char* text) {
  return QString::fromLatin1(text);
}

// The worked examples that many categories share.
QStringList Td(const char* kind) {
  // The kind lands in front of "TD": Td("Punt Return") begins "Ex: If every Punt Return TD is
  // worth 6 points". The example gives its points at quantity 0 because the quantity here is the
  // length of the touchdown, so a base starting at 0 covers a score of any length.
  return {L("Ex: If every ") + L(kind) + L(" TD is worth 6 points, use a Formula like..."),
          L("  Base Score: 0 Qty = 6 Pts."),
          L("If more Points are awarded for longer TDs, then enter the Qty in Yardage to match the length "
            "of the TD.")};
}

// The points appear both in the sentence and in the increment line, sign included: Worth("Fumble",
// -3) ends with "Every: 1 Qty = -3 Pts." The base stays 0 for 0, so the example gives nothing to a
// player who has none.
QStringList Worth(const char* what, int points) {
  const QString n = QString::number(points);
  return {L("Ex: If every ") + L(what) + L(" is worth ") + n + L(" point, then setup a Formula like this..."),
          L("  Base Score: 0 Qty = 0 Pts"), L("  Increment:  Every: 1 Qty = ") + n + L(" Pts.")};
}

// A single line, for averages and percentages that count only from a minimum number of attempts.
// The argument is the plural noun for what is counted, such as "Rushes".
QStringList Min(const char* what) {
  return {L("(The Minimum Number of ") + L(what) +
          L(" required for this category to take effect is defined on the Miscellaneous Scoring Screen).")};
}

QStringList Total() {
  return {L(" \"Total Yardage\" may include Passing, Rushing, and/or Receiving Yardage."),
          L(" (What to Include is defined on the Miscellaneous Scoring Screen).")};
}

// Follows a first line about a difference in points. The base in the example starts at quantity 1,
// so a win (1) reaches it while a tie (0) and a loss (-1) stay below. Only the sentence naming the
// kind of team differs between callers.
QStringList Diff(const char* example) {
  return {L("For a Win, the Qty = 1;  For a Loss, Qty = -1;  For a Tie, Qty = 0;"), L(example),
          L("  Base Score: 1 Qty = 3 Pts")};
}

// Puts the line that defines the quantity first and the example lines after it. Without a second
// argument the result is that one line.
QStringList Lines(const char* first, const QStringList& then = {}) {
  return QStringList{L(first)} + then;
}

// Quarterbacks, running backs, receivers and tight ends.
QStringList OffensePlayerClue(int c) {
  // Also reached from KickerClue, which relies on these case numbers: renumbering a case here
  // means changing kAsOffensePlayer too. Numbers outside 0 to 23, among them the -1 of an empty
  // category box, give no lines.
  switch (c) {
    case 0:
      return Lines("Qty = The Yardage of the Touchdown Pass (not the Number of Passing TDs).", Td("Passing"));
    case 1:
      return Lines("Qty = The Amount of Passing Yardage.");
    case 2:
      return Lines("Qty = The Average Yardage per Pass Completion.", Min("Completions"));
    case 3:
      return Lines("Qty = The Number of Pass Attempts.", Worth("Pass Attempt", 1));
    case 4:
      return Lines("Qty = The Number of Pass Completions.", Worth("Completion", 1));
    case 5:
      return Lines("Qty = The Percentage of Passes Completed.", Min("Completions"));
    case 6:
      return Lines("Qty = The Number of Pass Interceptions.", Worth("Interception", -1));
    case 7:
      return Lines("Qty = The QB Pass Rating (not functioning yet).");
    case 8:
      return Lines("Qty = The Yardage of the Touchdown Run (not the Number of Rushing TDs).", Td("Rushing"));
    case 9:
      return Lines("Qty = The Amount of Rushing Yardage.");
    case 10:
      return Lines("Qty = The Average Yardage per Rushing Attempt.", Min("Rushes"));
    case 11:
      return Lines("Qty = The Number of Rushing Attempts.", Worth("Rush", 1));
    case 12:
      return Lines("Qty = The Yardage of the Touchdown Reception (not the Number of Receiving TDs).",
                   Td("Receiving"));
    case 13:
      return Lines("Qty = The Amount of Receiving Yardage.");
    case 14:
      return Lines("Qty = The Average Yardage per Reception.", Min("Receptions"));
    case 15:
      return Lines("Qty = The Number of Receptions.", Worth("Reception", 1));
    case 16:
      return Lines("Qty = The Amount of Total Yardage for a Player.", Total());
    case 17:
      return Lines("Qty = The Average Yardage per Touch.", Min("Touches"));
    case 18:
      return Lines("Qty = The Number of Successful 2-Point Conversion Passes by the Player.",
                   Worth("2pt Conv. Pass", 1));
    case 19:
      return Lines("Qty = The Number of Successful 2-Point Conversion Rushes by the Player.",
                   Worth("2pt Conv. Rush", 2));
    case 20:
      return Lines("Qty = The Number of Successful 2-Point Conversion Receptions by the Player.",
                   Worth("2pt Conv. Reception", 1));
    case 21:
      return Lines("Qty = The Yardage of the Punt Return TD (not the Number of Punt Return TDs).",
                   Td("Punt Return"));
    case 22:
      return Lines("Qty = The Yardage of the Kickoff Return TD (not the Number of Kickoff Return TDs).",
                   Td("Kickoff Return"));
    case 23:
      return Lines("Qty = The Number of Offensive Fumbles by the Player.", Worth("Fumble", -3));
    default:
      return {};
  }
}

// Categories 0 to 5, 15 and 21 have their own text in the switch; the others are looked up in the
// table, which holds the matching offensive category at each kicker category's index. The -1
// entries mark the places the switch answers itself.
QStringList KickerClue(int c) {
  // The kicker's passing, rushing and receiving categories read as the other
  // players' do.
  static constexpr int kAsOffensePlayer[] = {-1, -1, -1, -1, -1, -1, 18, 19, 20, 0,  1, 3,
                                             4,  6,  8,  -1, 11, 12, 13, 15, 16, -1, 23};
  switch (c) {
    // The sample is a steps table in which a row holds from its quantity up to the next one: a 45
    // yard field goal falls in the row of 40 and earns 4 points, one of 52 yards earns 7.
    case 0:
      return Lines(
          "Qty = The Yardage of the Successful Field Goal (not the Number of FGs).",
          {L("Ex: If a basic FG of 0 to 39 yards is worth 3 points, and a FG of 40 to 49 yards is worth "
             "4 points, and longer FGs are worth 7 points, then setup a table like this..."),
           L("Qty Pts"), L("  0   3"), L(" 40   4"), L(" 50   7")});
    case 1:
      return Lines("Qty = The Yardage of the Missed Field Goal (not the Number of Missed FGs).");
    case 2:
      return Lines("Qty = The Percentage of Successful Field Goals.", Min("Field Goal Attempts"));
    case 3:
      return Lines("Qty = The Number of Successful Extra Points.", Worth("Successful Extra Point", 1));
    case 4:
      return Lines("Qty = The Number of Missed Extra Points.", Worth("Missed Extra Point", -1));
    case 5:
      return Lines("Qty = The Percentage of Successful Extra Points.", Min("Extra Point Attempts"));
    // Has its own line instead of going through the table, hence the -1 at index 15.
    case 15:
      return Lines("Qty = The Amount of Rushing Yardage");
    case 21:
      return Lines("Qty = The Average Yardage per Touch.", Min("Touches"));
    default:
      // Checked before the table is indexed. It has 23 entries, so 0 to 22 pass; a negative
      // category would otherwise read in front of the array.
      if (c < 0 || c >= static_cast<int>(std::size(kAsOffensePlayer))) return {};
      // For example, kicker category 9 finds 0 and shows the passing touchdown lines, and category
      // 22 finds 23 and shows the fumble lines.
      return OffensePlayerClue(kAsOffensePlayer[c]);
  }
}

// The yardage categories 2 to 4 carry no example; the counted ones do, with a negative value for
// sacks allowed.
QStringList TeamOffenseClue(int c) {
  switch (c) {
    case 0:
      return Lines(
          "Qty = The Difference in NFL Points between the Offensive Team's Score and the Opposing Team's "
          "Score.  It's kind of confusing at first, but...",
          Diff("Ex: To award 3 points for a Team Offense Win, setup a formula like this..."));
    case 1:
      return Lines("Qty = The Number of NFL Points Scored by the Team.", Worth("NFL Point", 1));
    case 2:
      return Lines("Qty = The Rushing Yardage by the Team.");
    case 3:
      return Lines("Qty = The Passing Yardage by the Team.");
    case 4:
      return Lines("Qty = The Total Yardage (Passing + Rushing) by the Team.");
    case 5:
      return Lines("Qty = The Number of Sacks Allowed by the Team.", Worth("Sack Allowed", -1));
    default:
      return {};
  }
}

QStringList HeadCoachClue(int c) {
  // A head coach is scored on the game's result alone, so 0 is the one category with lines.
  if (c != 0) return {};
  return Lines(
      "Qty = The Difference in NFL Points between the Head Coach's Team Score and the Opposing Team's "
      "Score.  It's kind of confusing at first, but...",
      Diff("Ex: To award 3 points for a Head Coach Win, setup a formula like this..."));
}

// Cases 0 and 1 repeat the wording of offensive categories 21 and 22 as separate text, so a change
// of wording has to be made in both places.
QStringList SpecialTeamsClue(int c) {
  switch (c) {
    case 0:
      return Lines("Qty = The Yardage of the Punt Return TD (not the Number of Punt Return TDs).",
                   Td("Punt Return"));
    case 1:
      return Lines("Qty = The Yardage of the Kickoff Return TD (not the Number of Kickoff Return TDs).",
                   Td("Kickoff Return"));
    case 2:
      return Lines("Qty = The Total Return Yardage of all Punt and Kickoff Returns.");
    case 3:
      return Lines("Qty = The Number of Successful 2-Point Conversions.",
                   Worth("Successful 2pt Conversion", 2));
    case 4:
      return Lines("Qty = The Number of Failed 2-Point Conversion Attempts.",
                   Worth("Failed 2pt Conversion", -2));
    default:
      return {};
  }
}

// The examples take points away for what the defense allows and give them for what it achieves: -5
// for a touchdown allowed, 1 for a sack.
QStringList TeamDefenseClue(int c) {
  switch (c) {
    case 0:
      return Lines("Qty = The Yardage of the Defensive TD (not the Number of Defensive TDs).",
                   Td("Defensive"));
    case 1:
      return Lines("Qty = The Number of NFL Points Scored Against the Team.", Worth("NFL Point Allowed", -1));
    case 2:
      return Lines("Qty = The Total Yardage (Rushing + Receiving) Against the Team.");
    case 3:
      return Lines("Qty = The Passing Yardage Against the Team.");
    case 4:
      return Lines("Qty = The Rushing Yardage Against the Team.");
    case 5:
      return Lines("Qty = The Number of Touchdowns Scored Against the Team.", Worth("TD Allowed", -5));
    case 6:
      return Lines("Qty = The Number of First Downs Scored Against the Team.",
                   Worth("First Down Allowed", -1));
    case 7:
      return Lines("Qty = The Number of Interceptions by the Team.", Worth("Interception", 1));
    case 8:
      return Lines("Qty = The Number of Sacks by the Team.", Worth("Sack", 1));
    case 9:
      return Lines("Qty = The Number of Fumble Recoveries by the Team.", Worth("Fumble Recovery", 1));
    case 10:
      return Lines("Qty = The Number of Safeties by the Team.", Worth("Safety", 2));
    case 11:
      return Lines(
          "Qty = The Difference in NFL Points between the Defensive Team's Score and the Opposing Team's "
          "Score.  It's kind of confusing at first, but...",
          Diff("Ex: To award 3 points for a Defensive Team Win, setup a formula like this..."));
    default:
      return {};
  }
}

// Shared by the three defensive player groups. Its numbering is separate from TeamDefenseClue:
// category 2 is sacks here but total yardage allowed there.
QStringList DefensivePlayerClue(int c) {
  switch (c) {
    case 0:
      return Lines("Qty = The Yardage of the Defensive TD (not the Number of Defensive TDs).",
                   Td("Defensive"));
    case 1:
      return Lines("Qty = The Number of Defensive Interceptions by the Player.", Worth("Interception", 1));
    case 2:
      return Lines("Qty = The Number of Sacks by the Player.", Worth("Sack", 2));
    case 3:
      return Lines("Qty = The Number of Defensive Fumble Recoveries by the Player.",
                   Worth("Fumble Recovery", 1));
    case 4:
      return Lines("Qty = The Number of Safeties by the Player.", Worth("Safety", 4));
    case 5:
      return Lines("Qty = The Number of Tackles by the Player.", Worth("Tackle", 2));
    case 6:
      return Lines("Qty = The Number of Assisted Tackles by the Player.", Worth("Assisted Tackle", 1));
    default:
      return {};
  }
}

bool In(int c, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

// The two range tests need the position codes from QB to TE, and from DL to DB, to be consecutive;
// a code inserted between them would take on that range's texts.
QStringList ScoringClue(int group, int category) {
  if (group >= kPosQB && group <= kPosTE) return OffensePlayerClue(category);
  if (group >= kPosDL && group <= kPosDB) return DefensivePlayerClue(category);
  switch (group) {
    case kPosK:
      return KickerClue(category);
    case kPosOL:
      return TeamOffenseClue(category);
    case kPosHC:
      return HeadCoachClue(category);
    case kPosST:
      return SpecialTeamsClue(category);
    case kPosD:
      return TeamDefenseClue(category);
    default:
      return {};
  }
}

// The numbers must be kept in step with the case numbers of the clue functions. The editor picks
// the mask of its quantity fields from this answer.
bool IsFractionalCategory(int group, int category) {
  // Yards per completion, completion percentage, and yards per rush, per reception and per touch.
  if (group >= kPosQB && group <= kPosTE) return In(category, {2, 5, 10, 14, 17});
  // Field goal percentage, extra point percentage and yards per touch. Yards per touch is 21 for a
  // kicker but 17 for the offensive players, so the lists cannot be shared.
  if (group == kPosK) return In(category, {2, 5, 21});
  if (group >= kPosDL && group <= kPosDB) return In(category, {2, 5});
  return false;
}

}  // namespace vexa::ui
