#pragma once
// Date and time as the class library keeps them: a double counting days since
// 1899-12-30, the fraction being the time of day.
#include <cstdint>
#include <string>

using TDateTime = double;

// The current local date and time, from the process's clock (see Clock.h).
TDateTime Now();
TDateTime Date(); // today, time 0
TDateTime Time(); // the time of day only

// Throws EConvertError for an invalid date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& millisecond);
int DayOfWeek(TDateTime dt); // 1 = Sunday ... 7 = Saturday

// Format specifiers: c, d, dd, ddd, dddd, ddddd (short date), dddddd (long
// date), m, mm, mmm, mmmm, yy, yyyy, h, hh, n, nn, s, ss, z, zzz, t, tt,
// am/pm, a/p, '/' (date separator), ':' (time separator), "..." and '...'
// literals. m/mm right after h/hh mean minutes.
std::string FormatDateTime(const std::string& format, TDateTime dt);
std::string DateToStr(TDateTime dt);     // "dd/mm/yyyy"
std::string TimeToStr(TDateTime dt);     // "hh:nn:ss"
std::string DateTimeToStr(TDateTime dt); // date, then the time unless it is midnight

extern const char* const ShortDateFormat; // "dd/mm/yyyy"
extern const char* const LongTimeFormat;  // "hh:nn:ss"

int64_t MilliSecondsBetween(TDateTime a, TDateTime b);
int64_t SecondsBetween(TDateTime a, TDateTime b);

// Unix seconds (UTC) to a local TDateTime and back.
TDateTime UnixToDateTimeLocal(int64_t unixSeconds);
// Last-modified time of a file as a local TDateTime; false when unreadable.
bool FileAge(const std::string& path, TDateTime& result);
