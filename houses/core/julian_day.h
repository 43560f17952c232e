// Julian Day of a calendar date and time of day.
#pragma once

namespace houses {

// Days since noon of 1 January -4712 (Julian calendar).
//  month  1 = January ... 12 = December; 0 and 13 run into the neighbouring years
//  day    day of the month; 0 and days past the month's end run on
//  year   astronomical numbering (0 is 1 BC)
//  hour   time of day in hours, any value (negative or 24 and more reach
//         into neighbouring days)
//  gregflag 0 for the Julian calendar, any other value for the Gregorian
//         calendar extended to every year
// Exact whenever hour / 24 is exact in a double.
double julday(int month, int day, int year, double hour, int gregflag);

}  // namespace houses
