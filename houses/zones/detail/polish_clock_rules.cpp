// The rules, oldest first. Each names its source in one line: the tz
// database's own zone lines and comments (Debian's tzdata: the "europe"
// file), which record each zone's changes for its own city; where they do
// not settle which clock a land kept, the rule says so, and so does the
// chart's note.
#include "zones/detail/polish_clock_rules.h"

namespace houses::zones::detail {
namespace {

// An enum class does not convert to an integer by itself, so the bits are cast once here and can
// then be joined with |. A place's Lands hold one Partition value, while a rule may name several:
// G | P | E is 2 | 4 | 8 = 14 in the rule for 1922–1939, and applies() accepts a rule when the two
// share a bit.
constexpr unsigned K = static_cast<unsigned>(Partition::kKingdom);
constexpr unsigned G = static_cast<unsigned>(Partition::kGalicia);
constexpr unsigned P = static_cast<unsigned>(Partition::kPrussia);
constexpr unsigned E = static_cast<unsigned>(Partition::kEmpire);
// All four bits, 15, for rules where the side decides alone: kGermany throughout, and the other
// sides from September 1939. A value added to Partition has to be added here too, or places with
// it would match none of these rules.
constexpr unsigned kAnyPartition = K | G | P | E;

// Side bits, cast in the same way. The mask columns of a rule are all plain unsigned, so the
// compiler does not notice values given in the wrong order: G and kAnnexed are both 2, P and
// kGovernment both 4.
constexpr unsigned kGermany = static_cast<unsigned>(Side::kGermany);
constexpr unsigned kAnnexed = static_cast<unsigned>(Side::kAnnexed);
// This side needs no new rule in 1944 or 1945: the zone stays Europe/Warsaw, and the changes of
// clock within that period come from the zone's own history.
constexpr unsigned kGovernment = static_cast<unsigned>(Side::kGovernment);
// The change of 1944-07-15 on this side has 170 early and 30 late days. add_changes_near()
// therefore looks at the neighbouring rule from 27 January 1944 until 00:00 on 14 August 1944, and
// names its clock where the zone differs.
constexpr unsigned kSoviet = static_cast<unsigned>(Side::kSoviet);
// The three sides of interwar Poland, 2 | 4 | 8 = 14, without kGermany. Until 1 September 1939 the
// rules treat them alike and only the partition matters; from that day each side has rules of its
// own.
constexpr unsigned kPoland1939 = kAnnexed | kGovernment | kSoviet;

// Both country bits, 1 | 2 = 3, so that today's border has no say. The rules tell the two apart
// only on the kSoviet side from 15 July 1944, where land now Polish takes Europe/Warsaw and the
// rest its modern zone.
constexpr unsigned kAnyNow = kNowPolish | kNowElsewhere;

// For one combination of lands the periods join end to end: the `until` of one rule repeats the
// `from` of the next, and as `until` is excluded, the moment of change belongs to the later rule.
// E land on the kSoviet side changes rule on 1915-08-05, 1922-06-01, 1939-09-01, 1939-09-17,
// 1941-06-22 and 1944-07-15. Moving a date means moving its twin in the neighbouring rule: in a
// gap rule_at() returns null and old_polish_clock() gives nothing, and in an overlap the entry
// listed first wins.
constexpr ClockRule kRules[] = {
    // Before 1918: the partitions.
    {K,
     kPoland1939,
     kAnyNow,
     kFirstDay,
     {1939, 9, 1},
     "Europe/Warsaw",
     "",
     0,
     0,
     "Królestwo Polskie (zabór rosyjski; od 1915 r. okupacja niemiecka; od 1918 r. Polska)",
     "",
     "tz europe, Zone Europe/Warsaw: WMT from 1880, CET 1915 Aug 5, EET 1918 Sep 16, CET 1922 Jun"},
    {G,
     kPoland1939,
     kAnyNow,
     kFirstDay,
     {1918, 11, 1},
     "Europe/Vienna",
     "",
     0,
     0,
     "Galicja (Austria)",
     "",
     "tz europe, Zone Europe/Vienna: LMT to 1893 Apr, then CET with C-Eur summer times 1916-1918"},
    {P,
     kPoland1939,
     kAnyNow,
     kFirstDay,
     {1918, 11, 11},
     "Europe/Berlin",
     "",
     0,
     0,
     "zabór pruski (Cesarstwo Niemieckie)",
     "",
     "tz europe, Zone Europe/Berlin: LMT to 1893 Apr, then CET (C-Eur), one time for the Reich"},
    {E,
     kPoland1939,
     kAnyNow,
     kFirstDay,
     {1915, 8, 5},
     "LMT",
     "Europe/Warsaw",
     0,
     0,
     "Cesarstwo Rosyjskie (ziemie wschodnie)",
     "dla ziem wschodnich przed 1915 r. żadne źródło nie rozstrzyga, jakiego zegara używano; "
     "przyjęto czas średni miejscowy (baza stref ma dla Wilna, Mińska i Kijowa czasy średnie)",
     "no source settles it; tz europe: Zones Europe/Vilnius, Minsk, Kyiv keep mean times to "
     "1917-1924"},

    // 1915-1922: occupations, a new state, wars.
    {E,
     kPoland1939,
     kAnyNow,
     {1915, 8, 5},
     {1922, 6, 1},
     "Europe/Warsaw",
     "LMT",
     0,
     0,
     "ziemie wschodnie (front, okupacja niemiecka, od 1919 r. Polska)",
     "dla ziem wschodnich w latach 1915–1922 (front, okupacja, wojna polsko-bolszewicka) żadne "
     "źródło nie rozstrzyga, jakiego zegara używano; przyjęto zegar Warszawy",
     "no source settles it; tz europe, Zone Europe/Warsaw for the alternative taken"},
    {G,
     kPoland1939,
     kAnyNow,
     {1918, 11, 1},
     {1922, 6, 1},
     "Europe/Berlin",
     "Europe/Warsaw",
     0,
     0,
     "dawna Galicja (Polska)",
     "dla dawnej Galicji w latach 1918–1922 żadne źródło nie rozstrzyga, jakiego zegara używano; "
     "przyjęto czas środkowoeuropejski bez czasu letniego (+1), jak przed 1918 i od 1922 r., "
     "choć Warszawa miała wtedy czas wschodnioeuropejski",
     "no source settles it; tz europe: Zone Europe/Berlin CET without summer time 1919-1922, "
     "Zone Europe/Warsaw EET to 1922 Jun"},
    {P,
     kPoland1939,
     kAnyNow,
     {1918, 11, 11},
     {1922, 6, 1},
     "Europe/Berlin",
     "Europe/Warsaw",
     0,
     0,
     "dawny zabór pruski (Niemcy, od 1919–1920 r. Polska)",
     "dla dawnego zaboru pruskiego w latach 1918–1922 żadne źródło nie rozstrzyga, jakiego "
     "zegara używano; przyjęto czas środkowoeuropejski bez czasu letniego (+1), jak przed 1918 "
     "i od 1922 r., choć Warszawa miała wtedy czas wschodnioeuropejski",
     "no source settles it; tz europe: Zone Europe/Berlin CET without summer time 1919-1922, "
     "Zone Europe/Warsaw EET to 1922 Jun"},

    // 1922-1939: one republic, one clock.
    {G | P | E,
     kPoland1939,
     kAnyNow,
     {1922, 6, 1},
     {1939, 9, 1},
     "Europe/Warsaw",
     "",
     0,
     0,
     "Polska (1922–1939)",
     "",
     "tz europe, Zone Europe/Warsaw: CET (Poland's rules) from 1922 Jun to 1940"},

    // Germany to 1945: the western and northern lands, the Free City of Danzig.
    {kAnyPartition,
     kGermany,
     kAnyNow,
     kFirstDay,
     {1945, 1, 12},
     "Europe/Berlin",
     "",
     0,
     0,
     "Niemcy",
     "",
     "tz europe, Zone Europe/Berlin: LMT to 1893 Apr, then CET (C-Eur); Danzig's CET the same"},
    {kAnyPartition,
     kGermany,
     kAnyNow,
     {1945, 1, 12},
     {1945, 5, 9},
     "Europe/Berlin",
     "Europe/Warsaw",
     0,
     0,
     "Niemcy (front, od 1945 r. administracja polska)",
     "dla ziem niemieckich przejmowanych przez Polskę od stycznia do maja 1945 r. żadne źródło "
     "nie rozstrzyga, od kiedy obowiązywał zegar Warszawy; przyjęto zegar Berlina do 9 maja 1945 "
     "r.",
     "no source settles it; tz europe: Zone Europe/Berlin (CEST from 1945 Apr 2), Zone "
     "Europe/Warsaw (CEST from 1945 Apr 29)"},
    {kAnyPartition,
     kGermany,
     kAnyNow,
     {1945, 5, 9},
     kEndDay,
     "Europe/Warsaw",
     "",
     0,
     0,
     "Polska",
     "",
     "tz europe, Zone Europe/Warsaw: Poland's rules 1945-1946"},

    // 1939-1945 west of the demarcation line.
    {kAnyPartition,
     kAnnexed,
     kAnyNow,
     {1939, 9, 1},
     {1945, 2, 1},
     "Europe/Berlin",
     "",
     0,
     0,
     "ziemie wcielone do Rzeszy",
     "",
     "tz europe, Zone Europe/Berlin: the Reich's clock (C-Eur: CEST from 1940 Apr 1)"},
    {kAnyPartition,
     kAnnexed,
     kAnyNow,
     {1945, 2, 1},
     kEndDay,
     "Europe/Warsaw",
     "",
     0,
     0,
     "Polska",
     "",
     "tz europe, Zone Europe/Warsaw: Poland's rules from 1944 Oct"},
    {kAnyPartition,
     kGovernment,
     kAnyNow,
     {1939, 9, 1},
     kEndDay,
     "Europe/Warsaw",
     "",
     0,
     0,
     "Generalne Gubernatorstwo (od 1945 r. Polska)",
     "",
     "tz europe, Zone Europe/Warsaw: C-Eur from 1940 Jun 23 (the General Government) to 1944 Oct"},

    // 1939-1945 east of the demarcation line.
    {kAnyPartition,
     kSoviet,
     kAnyNow,
     {1939, 9, 1},
     {1939, 9, 17},
     "Europe/Warsaw",
     "",
     0,
     0,
     "Polska",
     "",
     "tz europe, Zone Europe/Warsaw: CET in 1939"},
    {kAnyPartition,
     kSoviet,
     kAnyNow,
     {1939, 9, 17},
     {1941, 6, 22},
     "Europe/Moscow",
     "Europe/Warsaw",
     0,
     0,
     "okupacja sowiecka",
     "dla ziem zajętych przez ZSRR w latach 1939–1941 żadne źródło nie rozstrzyga, od kiedy "
     "obowiązywał czas moskiewski; przyjęto go od 17 września 1939 r.",
     "no source settles when; tz europe: Zone Europe/Moscow MSK without summer time from 1930, "
     "Zone Europe/Vilnius MSK from 1940 Aug 3"},
    {G,
     kSoviet,
     kAnyNow,
     {1941, 6, 22},
     {1944, 7, 15},
     "Europe/Warsaw",
     "",
     0,
     14,
     "okupacja niemiecka (od 1941 r. dystrykt Galicja Generalnego Gubernatorstwa)",
     "",
     "tz europe: Zone Europe/Warsaw C-Eur 1940-1944; Zones Europe/Kyiv, Minsk, Vilnius C-Eur "
     "under the German occupation"},
    {K | P | E,
     kSoviet,
     kAnyNow,
     {1941, 6, 22},
     {1944, 7, 15},
     "Europe/Berlin",
     "",
     0,
     14,
     "okupacja niemiecka",
     "",
     "tz europe: Zones Europe/Minsk, Vilnius, Kyiv C-Eur under the German occupation"},
    {kAnyPartition,
     kSoviet,
     kNowPolish,
     {1944, 7, 15},
     kEndDay,
     "Europe/Warsaw",
     "",
     170,
     30,
     "Polska",
     "",
     "tz europe, Zone Europe/Warsaw: C-Eur to 1944 Oct, then Poland's rules"},
    {kAnyPartition,
     kSoviet,
     kNowElsewhere,
     {1944, 7, 15},
     kEndDay,
     "",
     "",
     170,
     30,
     "ZSRR",
     "",
     "tz europe: Zones Europe/Kyiv, Minsk, Vilnius: Moscow time from the Soviet return in "
     "1943-1944"},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run and nothing is copied.
// The texts in it are views of string literals, which is why old_polish_clock() can pass `state`,
// `source` and `unsettled` on as views.
std::span<const ClockRule> polish_clock_rules() { return kRules; }

}  // namespace houses::zones::detail
