/*
 * Turns plain word lists into the weighted name tables used to invent players, and tells whether a
 * finished name is reserved. The lists are string constants; Split cuts them at a separator,
 * Append gives a whole list one weight, and Colleges reads the weight from a mark in front of an
 * entry. The results hold views into those constants, so they stay valid for the life of the
 * program. No function keeps state: each call builds its table again.
 */
#include "sampledata/Names.h"

#include <algorithm>

namespace vexa::sampledata {
namespace {

// Each list is split at its separator; names of the first list of a kind are
// drawn more often than those of the later ones.

constexpr std::string_view kFirstNames3 =
    "Anthony Bob Brian Chris Darryl David Derrick Eric Greg James Jeff John Kevin Mark "
    "Michael Mike Robert Scott Steve Tim Tony";

// Adjacent literals are joined with nothing between them, so the space at the end of each line but
// the last is needed. Without it the last name of one line and the first of the next become one
// word, as in "BarryBen".
constexpr std::string_view kFirstNames1 =
    "Aaron Adam Al Alan Albert Alex Alfred Allen Alvin Andre Andrew Andy Antonio Arthur Barry "
    "Ben Bernard Bill Billy Bobby Brad Bruce Bryan Calvin Carl Carlos Cedric Chad Charles "
    "Clarence Clay Clifford Corey Craig Curtis Dale Dan Daniel Danny Darrell Darren Dave Dean "
    "Dennis Derek Don Donald Donnie Doug Duane Dwayne Dwight Earl Eddie Edward Ernest Eugene "
    "Frank Fred Gary Gene George Gerald Glenn Harold Harry Henry Howard Ira Isaac Jack Jackie "
    "Jacob Jamie Jason Jay Jerome Jerry Jesse Jim Jimmy Joe Joel Johnny Jon Jonathan Joseph "
    "Keith Kelvin Ken Kenneth Kirk Kurt Lance Larry Lawrence Lee Leon Leonard Leroy Lewis "
    "Lonnie Louis Marcus Marvin Matt Maurice Mitch Nate Neil Norman Patrick Paul Pete Phil "
    "Ralph Randy Ray Reggie Rick Ricky Rob Rod Rodney Roger Ron Ronnie Roy Russell Sam Sean "
    "Shawn Stan Terrence Terry Thomas Todd Tom Tommy Travis Troy Tyrone Vernon Victor Vince "
    "Walter Wayne Willie";

// Forty names that enter with weight 4, a total of 160. One of them is drawn four times as often
// as a name of kLastNames1 and twice as often as one of kLastNames2.
constexpr std::string_view kLastNames4 =
    "Smith Johnson Williams Brown Jones Miller Davis Wilson Anderson Taylor Thomas Moore "
    "Martin Jackson Thompson White Harris Clark Lewis Robinson Walker Young Allen King Wright "
    "Scott Hill Green Adams Baker Nelson Carter Mitchell Roberts Turner Phillips Campbell "
    "Parker Evans Edwards";

// Nothing removes duplicates between the lists: a name entered both here and in kLastNames4 would
// be two entries with a joint weight of 6.
constexpr std::string_view kLastNames2 =
    "Collins Stewart Morris Murphy Cook Rogers Morgan Cooper Peterson Reed Bailey Bell Kelly "
    "Howard Ward Cox Richardson Wood Watson Brooks Bennett Gray James Hughes Price Sanders "
    "Myers Long Ross Foster Powell Jenkins Perry Russell Sullivan Butler Barnes Fisher "
    "Henderson Coleman Simmons Patterson Jordan Reynolds Hamilton Graham Wallace Woods Cole "
    "West Owens Marshall Harrison Gibson Ellis McDonald Kennedy Wells Alexander Ford Hayes "
    "Stevens Tucker Porter Hunter Hicks Crawford Henry Boyd Mason Warren Dixon Burns Gordon "
    "Shaw Holmes Rice Robertson Hunt Black";

// An entry has to be a single word, since the space is the separator. Some, such as Terry and
// Norman, are first names too; the two kinds are drawn separately, so both halves of a name can be
// the same.
constexpr std::string_view kLastNames1 =
    "Daniels Palmer Mills Grant Knight Ferguson Rose Stone Hawkins Dunn Perkins Hudson "
    "Spencer Gardner Stephens Payne Pierce Berry Matthews Arnold Wagner Willis Ray Watkins "
    "Olson Carroll Duncan Snyder Hart Cunningham Bradley Lane Andrews Harper Fox Riley "
    "Armstrong Carpenter Weaver Greene Lawrence Elliott Sims Austin Peters Kelley Franklin "
    "Lawson Fields Ryan Schmidt Carr Wheeler Chapman Oliver Montgomery Richards Williamson "
    "Johnston Banks Meyer Bishop McCoy Howell Morrison Hansen Harvey Little Burton Stanley "
    "George Jacobs Reid Fuller Lynch Dean Gilbert Garrett Welch Larson Frazier Burke Hanson "
    "Day Bowman Fowler Brewer Hoffman Carlson Pearson Holland Douglas Fleming Jensen Byrd "
    "Davidson Hopkins May Terry Wade Walters Curtis Neal Caldwell Lowe Jennings Barnett "
    "Graves Horton Shelton Barrett Sutton Gregory McKinney Lucas Miles Craig Chambers Holt "
    "Lambert Fletcher Watts Bates Hale Rhodes Beck Newman Haynes McDaniel Bush Vaughn Parks "
    "Dawson Norris Hardy Love Steele Curry Powers Schultz Barker Page Ball Keller Chandler "
    "Weber Leonard Walsh Lyons Ramsey Wolfe Schneider Mullins Benson Sharp Bowen Barber "
    "Cummings Hines Baldwin Griffith Hubbard Reeves Warner Stevenson Burgess Tate Cross "
    "Garner Mann Mack Moss Thornton Dennis McGee Farmer Glover Manning Cohen Harmon Rodgers "
    "Robbins Newton Todd Blair Higgins Ingram Reese Cannon Strickland Townsend Potter Goodwin "
    "Walton Rowe Hampton Patton Swanson Joseph Francis Goodman Yates Becker Erickson Hodges "
    "Conner Adkins Webster Norman Malone Hammond Flowers Cobb Moody Quinn Blake Maxwell Pope "
    "Floyd Osborne Paul McCarthy Lindsey Gibbs Tyler Gross Fitzgerald Stokes Doyle Sherman "
    "Saunders Wise Gill Greer Simon Waters Ballard Schwartz McBride Houston Klein Pratt "
    "Briggs Parsons Zimmerman French Buchanan Moran Copeland Pittman Brady McCormick Holloway "
    "Brock Poole Logan Owen Bass Marsh Drake Jefferson Morton Abbott Sparks Patrick Norton "
    "Huff Clayton Massey Lloyd Carson Bowers Roberson Barton Lamb Harrington Casey Boone "
    "Clarke Mathis Singleton Wilkins Cain Underwood Hogan McKenzie Collier Phelps McGuire "
    "Allison Bridges Wilkerson Nash Summers Atkins";

// College football programs in alphabetical order; the major ones are marked
// with a leading "*" and drawn more often.
constexpr std::string_view kColleges =
    "Abilene Christian|Air Force|Akron|*Alabama|Alabama A&M|Alabama St.|Alcorn St.|Angelo St.|"
    "Appalachian St.|*Arizona|*Arizona St.|*Arkansas|Arkansas St.|Arkansas-Pine Bluff|Army|"
    "*Auburn|Ball St.|*Baylor|Bethune-Cookman|Boise St.|*Boston College|Boston U.|"
    "Bowling Green|*Brigham Young|Brown|Bucknell|Cal Poly-SLO|*California|Carson-Newman|"
    "Central Arkansas|Central Florida|Central Michigan|Central Oklahoma|Central St. (Ohio)|"
    "Cincinnati|Citadel|*Clemson|Colgate|*Colorado|Colorado St.|Columbia|Cornell|Dartmouth|"
    "Delaware|Delaware St.|*Duke|East Carolina|East Tennessee St.|East Texas St.|"
    "Eastern Illinois|Eastern Kentucky|Eastern Michigan|Eastern Washington|Elon|*Florida|"
    "Florida A&M|*Florida St.|Fort Valley St.|Fresno St.|Furman|*Georgia|Georgia Southern|"
    "*Georgia Tech|Grambling|Hampton|Harvard|Hawaii|Hofstra|Holy Cross|*Houston|Howard|Idaho|"
    "Idaho St.|*Illinois|Illinois St.|*Indiana|Indiana (Pa.)|Indiana St.|*Iowa|*Iowa St.|"
    "Jackson St.|Jacksonville St.|James Madison|*Kansas|*Kansas St.|Kent St.|*Kentucky|"
    "Kutztown|Lafayette|Lehigh|Liberty|Livingstone|Louisiana Tech|*Louisville|*LSU|Marshall|"
    "*Maryland|Massachusetts|McNeese St.|Memphis St.|*Miami (Fla.)|Miami (Ohio)|*Michigan|"
    "*Michigan St.|Middle Tenn. St.|Millersville|*Minnesota|Miss. Valley St.|*Mississippi|"
    "Mississippi College|*Mississippi St.|*Missouri|Missouri Southern|Missouri Western|"
    "Montana|Montana St.|Morehead St.|Morgan St.|Murray St.|Navy|*Nebraska|Nevada|"
    "Nevada-Las Vegas|New Hampshire|New Mexico|New Mexico St.|Nicholls St.|Norfolk St.|"
    "North Alabama|*North Carolina|North Carolina A&T|*North Carolina St.|North Dakota|"
    "North Dakota St.|North Texas|Northeast Louisiana|Northeast Missouri|Northern Arizona|"
    "Northern Illinois|Northern Iowa|*Northwestern|Northwestern St.|*Notre Dame|*Ohio St.|"
    "Ohio U.|*Oklahoma|*Oklahoma St.|*Oregon|*Oregon St.|*Penn St.|Pennsylvania|Pittsburg St.|"
    "*Pittsburgh|Portland St.|Princeton|*Purdue|*Rice|Richmond|*Rutgers|Sam Houston St.|"
    "*San Diego St.|San Jose St.|Sonoma St.|*South Carolina|South Carolina St.|South Dakota|"
    "South Dakota St.|Southern (La.)|*Southern Cal|*Southern Methodist|Southern Miss.|"
    "Southern Utah|Southwest Missouri|Southwest Texas St.|*Stanford|Stephen F. Austin|"
    "*Syracuse|*Temple|Tenn.-Chattanooga|*Tennessee|Tennessee St.|*Texas|Texas A&I|*Texas A&M|"
    "*Texas Christian|Texas Southern|*Texas Tech|Texas-El Paso|Toledo|Tulane|Tulsa|Tuskegee|"
    "*UCLA|*Utah|Utah St.|Valdosta St.|*Vanderbilt|Villanova|*Virginia|*Virginia Tech|"
    "Virginia Union|*Wake Forest|*Washington|*Washington St.|Weber St.|*West Virginia|"
    "Western Carolina|Western Illinois|Western Kentucky|Western Michigan|William & Mary|"
    "Winston-Salem|*Wisconsin|Wyoming|Yale|Youngstown St.";

// The entries are written the way Generator::NewName in Players.cpp builds a name, in capitals
// with a comma and one space, because IsReservedName compares whole strings; an entry in another
// form would not match. The bar separates them since the names themselves contain spaces.
constexpr std::string_view kReserved =
    "AIKMAN, TROY|ALLEN, MARCUS|BROWN, TIM|CARTER, CRIS|ELWAY, JOHN|FAULK, MARSHALL|"
    "FAVRE, BRETT|GREENE, KEVIN|HILL, GREG|IRVIN, MICHAEL|KELLY, JIM|MARINO, DAN|"
    "MARTIN, CURTIS|MOON, WARREN|RICE, JERRY|SANDERS, BARRY|SANDERS, DEION|SEAU, JUNIOR|"
    "SMITH, BRUCE|SMITH, EMMITT|THOMAS, DERRICK|THOMAS, THURMAN|WHITE, REGGIE|YOUNG, STEVE|"
    "SMITH, NEIL|SMITH, RODNEY|MOORE, HERMAN|BROWN, DAVE|HARRIS, JACKIE|WATTERS, RICKY|"
    "BROOKS, ROBERT|JOHNSON, JIMMY|MARTIN, TONY|DAVIS, TERRELL|MILLER, CHRIS|TAYLOR, JOHN|"
    "WILLIAMS, AENEAS|ALLEN, LARRY|JOHNSON, KEYSHAWN|BROWN, TROY|TAYLOR, LAWRENCE|"
    "HARRIS, TONY|PERRY, WILLIAM|HAYES, BOB|CARTER, KEVIN|MILLER, ANTHONY|JOHNSON, BRAD|"
    "SHARPE, STERLING|HOLMES, PRIEST|GRAHAM, JEFF|KENNEDY, CORTEZ|BROOKS, DERRICK|"
    "HARRISON, MARVIN|WILLIAMS, ERIK|JONES, BRENT|WALKER, HERSCHEL|SMITH, DARRIN|HOLT, TORRY|"
    "BROWN, GILBERT|BROWN, RUBEN|DAVIS, STEPHEN|JACKSON, KEITH|JACKSON, MICHAEL|"
    "WHITE, WILLIAM|MITCHELL, SCOTT|MITCHELL, BRIAN|JOHNSON, JOHN|WILLIAMS, JAMES|MOORE, ROB|"
    "LEWIS, ALBERT|THOMAS, BLAIR|GREEN, DARRELL|ANDERSON, JAMAL|ANDERSON, NEAL|BYRD, GILL";

// Returns the parts in their order as views into the text, which therefore has to outlive them.
// "A|B" gives "A" and "B", and an empty text gives no part. A separator at the very end adds
// nothing, since the loop stops on the empty rest, but two separators in a row give an empty part
// between them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    // Without a further separator end is npos, and substr(0, npos) takes the whole rest, so the
    // last part needs no case of its own.
    parts.push_back(text.substr(0, end));
    // This has to come before remove_prefix: npos + 1 wraps around to 0, so nothing would be
    // removed and the loop would push the last part for ever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

// Adds to the table instead of replacing it, so that callers can stack lists of different weight.
void Append(std::vector<WeightedName>& names, std::string_view text, int weight) {
  for (std::string_view name : Split(text, ' ')) names.push_back({name, weight});
}

}  // namespace

// The index of an entry matters to the caller: Generator keeps a parallel list of weights and uses
// the drawn index to find the name here.
std::vector<WeightedName> FirstNames() {
  std::vector<WeightedName> names;
  Append(names, kFirstNames3, 3);
  Append(names, kFirstNames1, 1);
  return names;
}

std::vector<WeightedName> LastNames() {
  std::vector<WeightedName> names;
  Append(names, kLastNames4, 4);
  Append(names, kLastNames2, 2);
  Append(names, kLastNames1, 1);
  return names;
}

// The place in the returned list is the college number less one, so kColleges must keep its order:
// "Abilene Christian" is college 1 and "Alabama", the fourth entry, college 4.
std::vector<WeightedName> Colleges() {
  std::vector<WeightedName> colleges;
  for (std::string_view name : Split(kColleges, '|')) {
    // front() needs a non-empty entry, so kColleges must not contain two bars in a row.
    const bool major = name.front() == '*';
    // The mark is cut off before the name is stored: "*Alabama" becomes "Alabama" with weight 6,
    // while "Akron" stays as it is with weight 1.
    colleges.push_back({major ? name.substr(1) : name, major ? 6 : 1});
  }
  return colleges;
}

// Compares exactly, letter case included, so the name has to be in capitals already. A surname
// alone does not match, which leaves the surnames of the list free for use with other first names.
bool IsReservedName(std::string_view fullName) {
  const auto reserved = Split(kReserved, '|');
  return std::find(reserved.begin(), reserved.end(), fullName) != reserved.end();
}

}  // namespace vexa::sampledata
