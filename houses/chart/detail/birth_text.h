// A birth record's date, clock time and calendar as the machine-readable
// outputs write them: "1990-05-15", "14:30:00", "09:05:30.25", "gregorian".
#pragma once

#include <string>
#include <string_view>

#include "chart/detail/birth_record.h"

namespace houses {

// YYYY-MM-DD (a year below 1000 with leading zeros).
std::string date_text(const CalendarDate& date);
void append_date_text(std::string& out, const CalendarDate& date);

// A part of a clock reading: the shortest decimal that reads back to the
// same 4-byte float, in fixed notation (never an exponent: "0.0001").
void append_clock_number(std::string& out, float value);

// HH:MM:SS, the seconds with the shortest fraction that reads back to the
// same 4-byte float ("30.25", "00.0001"); hours and minutes that are not
// whole numbers below 100 in the same shortest form.
std::string clock_text(float G, float M, float S);
void append_clock_text(std::string& out, float G, float M, float S);

std::string_view calendar_name(Calendar calendar);  // "gregorian", "julian"

}  // namespace houses
