// The birth's clock: the reading of every moment around the birth, on the
// zone's rules or on the record's one offset.
#include <cmath>

#include "chart/detail/time_windows.h"

namespace houses {
namespace {

constexpr long long kSecondsPerDay = 86400;

// Day numbers (0 on 1970-01-01 Gregorian) of a date and back, in either
// calendar, over years counted astronomically (H. Hinnant, "chrono-Compatible
// Low-Level Date Algorithms"; the Julian form with its four-year cycle).
// Years are counted from March so that the leap day ends the year.
long long floor_div(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

long long day_of_march_year(long long m, long long d) {
  return (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
}

long long gregorian_day(long long y, long long m, long long d) {
  y -= m <= 2;
  const long long era = floor_div(y, 400);
  const long long yoe = y - era * 400;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + day_of_march_year(m, d) - 719468;
}

long long julian_cycle_day(long long y, long long m, long long d) {
  y -= m <= 2;
  const long long era = floor_div(y, 4);
  return era * 1461 + (y - era * 4) * 365 + day_of_march_year(m, d);
}
// 1582-10-05 Julian is 1582-10-15 Gregorian.
const long long kJulianShift = gregorian_day(1582, 10, 15) - julian_cycle_day(1582, 10, 5);

long long day_number(const CalendarDate& date, Calendar calendar) {
  return calendar == Calendar::kJulian
             ? julian_cycle_day(date.year, date.month, date.day) + kJulianShift
             : gregorian_day(date.year, date.month, date.day);
}

// The date of the March-counted year `y` and its day `doy`.
CalendarDate from_march_year(long long y, long long doy) {
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int16_t>(y + (m <= 2)), static_cast<std::int16_t>(m),
          static_cast<std::int16_t>(d)};
}

CalendarDate date_of(long long day, Calendar calendar) {
  if (calendar == Calendar::kJulian) {
    const long long z = day - kJulianShift;
    const long long era = floor_div(z, 1461);
    const long long doe = z - era * 1461;
    const long long yoe = (doe - doe / 1460) / 365;
    return from_march_year(era * 4 + yoe, doe - 365 * yoe);
  }
  const long long z = day + 719468;
  const long long era = floor_div(z, 146097);
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  return from_march_year(era * 400 + yoe, doe - (365 * yoe + yoe / 4 - yoe / 100));
}

// A clock reading: whole seconds from the start of day 0, and the fraction.
struct LocalTime {
  long long whole;
  double fraction;  // [0, 1)
};

LocalTime shifted(long long whole, double fraction, double by) {
  const double sum = fraction + by;
  const double carried = std::floor(sum);
  return {whole + static_cast<long long>(carried), sum - carried};
}

ClockMoment moment_of(const LocalTime& local, Calendar calendar) {
  ClockMoment moment;
  const long long day = floor_div(local.whole, kSecondsPerDay);
  const long long second_of_day = local.whole - day * kSecondsPerDay;
  moment.date = date_of(day, calendar);
  moment.hour = static_cast<int>(second_of_day / 3600);
  moment.minute = static_cast<int>(second_of_day / 60 % 60);
  moment.second = static_cast<double>(second_of_day % 60) + local.fraction;
  return moment;
}

ZoneReading zone_reading(const ClockMoment& moment, Calendar calendar) {
  // The database counts in the proleptic Gregorian calendar.
  const CalendarDate date = date_of(day_number(moment.date, calendar), Calendar::kGregorian);
  return {date.year, date.month, date.day, moment.hour, moment.minute, moment.second};
}

}  // namespace

BirthClock::BirthClock(const BirthRecord& birth)
    : birth_(birth),
      birth_day_(day_number(birth.date, birth.calendar)),
      birth_seconds_(double{birth.G} * 3600 + double{birth.M} * 60 + double{birth.S}),
      birth_offset_((birth.utc_offset_hours + (birth.summer_time ? 1 : 0)) * 3600) {}

BirthClock::BirthClock(const BirthRecord& birth, std::shared_ptr<const ClockRules> rules)
    : BirthClock(birth) {
  // The offset the record's own reading had: the one with its summer time
  // where the reading happened twice.
  ClockMoment reading;
  reading.date = birth.date;
  reading.hour = static_cast<int>(birth.G);
  reading.minute = static_cast<int>(birth.M);
  reading.second = birth.S;
  const ClockAnswer found =
      rules->offset_at(zone_reading(reading, birth.calendar), birth.summer_time, true);
  if (found.kind == ClockAnswer::Kind::kOne) {
    birth_offset_ = found.offset.utc_offset_seconds;
    zone_ = std::move(rules);
  }
}

std::optional<BirthClock::Reading> BirthClock::reading_at(std::int64_t seconds) const {
  const double whole_seconds = std::floor(birth_seconds_);
  const long long birth_whole = birth_day_ * kSecondsPerDay + static_cast<long long>(whole_seconds);
  const double birth_fraction = birth_seconds_ - whole_seconds;
  auto local_at = [&](double offset) {
    return shifted(birth_whole + seconds, birth_fraction, offset - birth_offset_);
  };
  auto in_range = [](const ClockMoment& m) { return m.date.year >= 1 && m.date.year <= 9999; };

  Reading reading;
  if (!zone_) {
    reading.moment = moment_of(local_at(birth_offset_), birth_.calendar);
    reading.moment.seconds = seconds;
    reading.moment.utc_offset_seconds = birth_offset_;
    reading.moment.summer_time = birth_.summer_time;
    if (!in_range(reading.moment)) return std::nullopt;
    return reading;
  }

  // The offset is the one in force at the reading it gives: try the birth's,
  // then the one found, until they agree (twice at most across one change).
  double offset = birth_offset_;
  for (int attempt = 0; attempt < 4; ++attempt) {
    ClockMoment moment = moment_of(local_at(offset), birth_.calendar);
    if (!in_range(moment)) return std::nullopt;
    const ZoneReading civil = zone_reading(moment, birth_.calendar);
    const ClockAnswer found = zone_->offset_at(civil, std::nullopt, true);
    std::optional<ClockOffset> agreed;
    switch (found.kind) {
      case ClockAnswer::Kind::kOne:
        if (found.offset.utc_offset_seconds == offset) {
          agreed = found.offset;
        } else {
          offset = found.offset.utc_offset_seconds;
        }
        break;
      case ClockAnswer::Kind::kTwice: {
        // Read twice: the occurrence whose offset gives this moment.
        if (offset != found.offset_before_seconds && offset != found.offset_after_seconds) {
          offset = found.offset_before_seconds;
          continue;
        }
        const bool summer =
            offset == found.offset_before_seconds ? found.summer_before : found.summer_after;
        const ClockAnswer chosen = zone_->offset_at(civil, summer, false);
        // Where both readings keep the same summer time, only the offset
        // tells them apart.
        agreed = chosen.kind == ClockAnswer::Kind::kOne ? chosen.offset
                                                        : zone_->offset_of(offset, summer);
        break;
      }
      case ClockAnswer::Kind::kSkipped:
        // The clock never read this: the moment lies on the other side of the change.
        offset = offset == found.offset_before_seconds ? found.offset_after_seconds
                                                       : found.offset_before_seconds;
        continue;
      case ClockAnswer::Kind::kNone:
        return std::nullopt;
    }
    if (agreed) {
      moment.seconds = seconds;
      moment.utc_offset_seconds = agreed->utc_offset_seconds;
      moment.summer_time = agreed->summer_time;
      reading.moment = moment;
      reading.offset = *agreed;
      return reading;
    }
  }
  return std::nullopt;
}

std::optional<ClockMoment> BirthClock::moment_at(std::int64_t seconds) const {
  const auto reading = reading_at(seconds);
  if (!reading) return std::nullopt;
  return reading->moment;
}

std::optional<BirthRecord> BirthClock::record_at(std::int64_t seconds) const {
  const auto reading = reading_at(seconds);
  if (!reading) return std::nullopt;
  BirthRecord record = birth_;
  const ClockMoment& moment = reading->moment;
  record.date = moment.date;
  record.G = static_cast<float>(moment.hour);
  record.M = static_cast<float>(moment.minute);
  record.S = static_cast<float>(moment.second);
  if (zone_) {
    // As the zone's offset is made into the record's for a typed reading.
    record.utc_offset_hours = reading->offset.hours_before_summer;
    record.summer_time = reading->offset.summer_time;
    record.local_mean_time = reading->offset.place_mean_time;
  }
  return record;
}

}  // namespace houses
