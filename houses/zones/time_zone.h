// Civil clock time in a named zone of the tz database → offset from UTC and
// whether summer time was in force.
//
// The zone files are the system's (Debian's tzdata) or a copy shipped beside
// the executable; see zoneinfo_directory(). Errors are values: a caller turns
// them into its own messages (zone_messages.h has the Polish ones).
//
// Before 1970 the database describes each zone's main city only: a birth
// elsewhere in the zone before then may have kept another clock. Before
// standard time the database gives the main city's local mean time
// ("LMT"); with_place_mean_time() replaces it by the birth place's own.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace houses::zones {

// The reader's own form of a zone (time_zone.cpp).
struct ZoneRules;

// A clock reading as typed: proleptic Gregorian date, seconds with fraction.
struct CivilTime {
  int year = 1970;    // 1 to 9999
  int month = 1;      // 1 to 12
  int day = 1;        // 1 to 31
  int hour = 0;       // 0 to 23
  int minute = 0;     // 0 to 59
  double second = 0;  // 0 to below 60
};

// What the caller knows about summer time: it decides only a clock reading
// that happened twice (the autumn change), where the two differ in summer time.
enum class SummerChoice { kUnspecified, kYes, kNo };

struct ZoneOffset {
  double utc_offset_seconds = 0;  // east positive; whole seconds from the database
  // The offset in force exceeds the zone's smallest offset of that year.
  // (Not the database's daylight-saving flag: the database marks Irish
  // winter time as daylight saving, a negative summer time.)
  bool summer_time = false;
  std::string abbreviation;      // "CET", "CEST", "WMT", "LMT", ...
  bool local_mean_time = false;  // the database gave local mean time ("LMT")
  bool place_mean_time = false;  // replaced by the place's own (with_place_mean_time)
};

struct ZoneError {
  enum class Kind {
    kBadName,       // not of the form of a zone name (Area/City, letters, digits, _ - +)
    kUnknownZone,   // no such zone file, or not a zone file
    kOutsideZone,   // a name whose links lead out of the zone directory
                    // ("localtime": the machine's own clock)
    kDamagedZone,   // a zone file the reader refuses (such as an unreadable rule)
    kNoLocalTime,   // the database gives no local time ("-00": "Factory",
                    // uninhabited places)
    kNoZoneFiles,   // the zone directory itself is missing
    kSkippedTime,   // the clock reading did not exist (clocks were put forward)
    kRepeatedTime,  // it happened twice and the caller did not say which
    kInvalidTime,   // a field out of its range
  };
  Kind kind = Kind::kUnknownZone;
  // For kSkippedTime and kRepeatedTime: the offsets before and after the change.
  double offset_before_seconds = 0;
  double offset_after_seconds = 0;
  bool summer_before = false;
  bool summer_after = false;
};

// A loaded zone. Cheap to copy.
class TimeZone {
 public:
  const std::string& name() const { return name_; }

 private:
  friend std::variant<TimeZone, ZoneError> load_time_zone(std::string_view,
                                                          const std::filesystem::path&);
  friend std::variant<ZoneOffset, ZoneError> offset_at(const TimeZone&, const CivilTime&,
                                                       SummerChoice);
  std::string name_;
  std::shared_ptr<const ZoneRules> impl_;
};

// Loads `name` ("Europe/Warsaw", case as in the database) from `zoneinfo`.
std::variant<TimeZone, ZoneError> load_time_zone(std::string_view name,
                                                 const std::filesystem::path& zoneinfo);

// The offset in force at the clock reading `when` in `zone`.
std::variant<ZoneOffset, ZoneError> offset_at(const TimeZone& zone, const CivilTime& when,
                                              SummerChoice summer = SummerChoice::kUnspecified);

// The rule for local mean time: where the database's offset is local mean
// time, the birth place's own is used instead, longitude / 15 hours
// (`longitude_degrees` east positive). Any other offset is returned as is.
ZoneOffset with_place_mean_time(const ZoneOffset& found, double longitude_degrees);

// The offset found in the dialog's terms: the zone in hours east of
// Greenwich to which one more hour is added when summer time is in force,
// so that zone + (summer_time ? 1 : 0) is the offset found. (Where the
// database's summer time is not one hour, as in double summer time, the
// zone part takes the difference.)
double zone_hours_before_summer(const ZoneOffset& offset);

// The zone directory: $HOUSES_ZONEINFO if set, else "zoneinfo" beside the
// executable if it is there, else the system's /usr/share/zoneinfo.
std::filesystem::path zoneinfo_directory(const std::filesystem::path& executable_dir);

// The version of the tz database in `zoneinfo_dir` ("2025b"): from the first
// line of its tzdata.zi (the system's copy) or from its +VERSION file (a
// copy shipped with the program); nothing if neither says.
std::optional<std::string> database_version(const std::filesystem::path& zoneinfo_dir);

}  // namespace houses::zones
