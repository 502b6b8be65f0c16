/*
 * Implements TDateTime arithmetic. Dates go through a day count since 1970-01-01 on the proleptic
 * Gregorian calendar, shifted by the 25569-day epoch offset, and the time of day is the fraction
 * of an 86400000 ms day. Now, Date and Time read the replaceable clock. Encoding validates ranges
 * and throws EConvertError, and decoding splits the whole and fractional parts back into fields.
 * FormatDateTime walks a format string token by token, and DateToStr, TimeToStr and DateTimeToStr
 * are built on it, with 'c', 'ddddd' and 't' calling back into those helpers.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <sys/stat.h>

#include "platform/Clock.h"
#include "platform/SysUtils.h"

const char* const ShortDateFormat = "dd/mm/yyyy";
const char* const LongTimeFormat = "hh:nn:ss";

namespace {

constexpr double kMsPerDay = 86400000.0;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March so the leap day falls at the end of a year; January and
    // February belong to the previous year here.
    y -= m <= 2;
    // Splits into 400-year eras of 146097 days; negative years are biased so the division floors
    // instead of truncating toward zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March, e.g. 1 March gives (153*0+2)/5+1-1 = 0 and 28 February
    // gives (153*11+2)/5+28-1 = 364.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 moves the origin from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

constexpr int64_t kUnixEpochDays = 25569; // 1970-01-01 as a TDateTime

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1..12; TryEncodeDate's || chain tests the month first, so days[m - 1] is never
    // reached there with a bad month.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Whole milliseconds of the time of day, rounded.
int64_t TimeMs(TDateTime dt) {
    // fabs makes negative dates use the distance from their whole part, e.g. -1.25 gives 0.25,
    // i.e. 06:00.
    double f = std::fabs(dt - std::trunc(dt));
    int64_t ms = static_cast<int64_t>(std::llround(f * kMsPerDay));
    // Rounding a fraction just below 1 can give a full day; clamping keeps DecodeTime's hour at 23
    // rather than 24.
    if (ms >= 86400000) ms = 86399999;
    return ms;
}

const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

std::string Pad(int v, int width) {
    std::string s = std::to_string(v);
    // Pads on the left only; a wider value is kept whole, e.g. Pad(7, 2) is "07" and Pad(12345, 4)
    // stays "12345".
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return s;
}

} // namespace

TDateTime Now() {
    return Clock().Now();
}
TDateTime Date() {
    return std::trunc(Now());
}
// Date and Time each read the clock separately, so two calls may come from different instants.
TDateTime Time() {
    TDateTime n = Now();
    return n - std::trunc(n);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
    // Years 1..9999 only; the day is checked with the leap rule, so 1900-02-29 fails (divisible by
    // 100, not by 400) while 2000-02-29 passes.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    result = static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDays);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime r;
    if (!TryEncodeDate(year, month, day, r)) throw EConvertError("Invalid argument to date encode");
    return r;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw EConvertError("Invalid argument to time encode");
    // e.g. 12:00:00.000 is 43200000 / 86400000 = 0.5.
    return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / kMsPerDay;
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day) {
    // trunc moves toward zero, so for negative values the whole part is rounded up, not down.
    int64_t days = static_cast<int64_t>(std::trunc(dt));
    CivilFromDays(days - kUnixEpochDays, year, month, day);
}

void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& millisecond) {
    int64_t ms = TimeMs(dt);
    millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    second = static_cast<int>(ms % 60);
    ms /= 60;
    minute = static_cast<int>(ms % 60);
    hour = static_cast<int>(ms / 60);
}

int DayOfWeek(TDateTime dt) {
    // Normalises negative counts with (x%7+7)%7, then shifts so day 0 gives ((0+6)%7)+1 = 7
    // (Saturday) and day 1 gives 1 (Sunday).
    int64_t days = static_cast<int64_t>(std::trunc(dt));
    // 1899-12-30 (day 0) was a Saturday
    return static_cast<int>(((days % 7 + 7) % 7 + 6) % 7) + 1;
}

std::string FormatDateTime(const std::string& format, TDateTime dt) {
    int y, mo, d, h, mi, s, ms;
    DecodeDate(dt, y, mo, d);
    DecodeTime(dt, h, mi, s, ms);
    const int wd = DayOfWeek(dt) - 1;
    std::string out;
    // Set by h/hh so a following m/mm prints minutes; d, m, y, n and s clear it, while literals,
    // separators, z, t and c leave it, so "hh:mm" still gives minutes.
    bool lastWasHour = false;
    const size_t n = format.size();
    // Length of the run of letter c in either case from i, e.g. "DdD" counts 3; c is passed
    // lowercase so c - 32 is its capital.
    auto count = [&](size_t i, char c) {
        size_t k = i;
        while (k < n && (format[k] == c || format[k] == static_cast<char>(c - 32)))
            ++k;
        return k - i;
    };
    for (size_t i = 0; i < n;) {
        char c = format[i];
        char lc = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        // Quoted text is copied without its quotes; an unclosed quote takes the rest of the
        // format.
        if (c == '"' || c == '\'') {
            size_t j = format.find(c, i + 1);
            if (j == std::string::npos) j = n;
            out += format.substr(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        // am/pm and a/p are matched ignoring case and chosen from the 24-hour value; h and hh
        // still print 0..23.
        if (lc == 'a' && (i + 5 <= n) && LowerCase(format.substr(i, 5)) == "am/pm") {
            out += h < 12 ? "am" : "pm";
            i += 5;
            continue;
        }
        if (lc == 'a' && (i + 3 <= n) && LowerCase(format.substr(i, 3)) == "a/p") {
            out += h < 12 ? "a" : "p";
            i += 3;
            continue;
        }
        switch (lc) {
        case 'c':
            out += DateTimeToStr(dt);
            ++i;
            break;
        case 'd': {
            // Six or more d's give the long form "day MonthName year" with an unpadded day.
            size_t k = count(i, 'd');
            if (k == 1)
                out += std::to_string(d);
            else if (k == 2)
                out += Pad(d, 2);
            else if (k == 3)
                out += kShortDays[wd];
            else if (k == 4)
                out += kLongDays[wd];
            else if (k == 5)
                out += DateToStr(dt);
            else
                out += std::to_string(d) + " " + kLongMonths[mo - 1] + " " + std::to_string(y);
            i += k;
            lastWasHour = false;
            break;
        }
        case 'm': {
            size_t k = count(i, 'm');
            // Only one or two m's become minutes after an hour; "hh mmm" still prints the short
            // month name.
            if (lastWasHour && k <= 2) {
                out += k == 1 ? std::to_string(mi) : Pad(mi, 2);
            } else if (k == 1) {
                out += std::to_string(mo);
            } else if (k == 2) {
                out += Pad(mo, 2);
            } else if (k == 3) {
                out += kShortMonths[mo - 1];
            } else {
                out += kLongMonths[mo - 1];
            }
            i += k;
            lastWasHour = false;
            break;
        }
        case 'y': {
            size_t k = count(i, 'y');
            // One or two y's give the year modulo 100 padded to 2, three or more the year padded
            // to 4: 2024 gives "24" or "2024".
            out += k <= 2 ? Pad(y % 100, 2) : Pad(y, 4);
            i += k;
            lastWasHour = false;
            break;
        }
        case 'h': {
            size_t k = count(i, 'h');
            out += k == 1 ? std::to_string(h) : Pad(h, 2);
            i += k;
            lastWasHour = true;
            break;
        }
        case 'n': {
            size_t k = count(i, 'n');
            out += k == 1 ? std::to_string(mi) : Pad(mi, 2);
            i += k;
            lastWasHour = false;
            break;
        }
        case 's': {
            size_t k = count(i, 's');
            out += k == 1 ? std::to_string(s) : Pad(s, 2);
            i += k;
            lastWasHour = false;
            break;
        }
        case 'z': {
            size_t k = count(i, 'z');
            // Only a single z is unpadded; zz behaves like zzz.
            out += k == 1 ? std::to_string(ms) : Pad(ms, 3);
            i += k;
            break;
        }
        case 't': {
            size_t k = count(i, 't');
            // A single t is the short time hh:nn; tt or longer is the long time.
            out += k == 1 ? FormatDateTime("hh:nn", dt) : TimeToStr(dt);
            i += k;
            break;
        }
        default:
            // Every other character, including ':' and '/', is copied unchanged.
            out += c;
            ++i;
        }
    }
    return out;
}

std::string DateToStr(TDateTime dt) {
    return FormatDateTime(ShortDateFormat, dt);
}
std::string TimeToStr(TDateTime dt) {
    return FormatDateTime(LongTimeFormat, dt);
}
std::string DateTimeToStr(TDateTime dt) {
    std::string s = DateToStr(dt);
    // Midnight is judged on rounded whole milliseconds, so a time under half a millisecond prints
    // the date alone.
    if (TimeMs(dt) != 0) s += " " + TimeToStr(dt);
    return s;
}

int64_t MilliSecondsBetween(TDateTime a, TDateTime b) {
    // Absolute difference rounded to the nearest millisecond, so the order of a and b does not
    // matter.
    return static_cast<int64_t>(std::llround(std::fabs(a - b) * kMsPerDay));
}

int64_t SecondsBetween(TDateTime a, TDateTime b) {
    // Truncates: 1999 ms gives 1 second.
    return MilliSecondsBetween(a, b) / 1000;
}

TDateTime UnixToDateTimeLocal(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // A leap second is clamped to 59 as EncodeTime requires; the result carries no milliseconds.
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
           EncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec, 0);
}

bool FileAge(const std::string& path, TDateTime& result) {
    struct stat st {};
    // An empty path returns false without calling stat.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    result = UnixToDateTimeLocal(static_cast<int64_t>(st.st_mtime));
    return true;
}
