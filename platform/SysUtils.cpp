/*
 * Converts between text and numbers, formats values, rounds and compares, and wraps paths and
 * files for the rest of the program. Parsing and formatting share one process-wide decimal
 * separator and thousand separator, taken once from the user's locale and changed afterwards only
 * through the setters. Formatting goes through TFloatRec: Decompose turns a double into 18
 * significant decimal digits, RoundDigits or RoundDecimals cuts them, and IntDigits, FracDigits
 * and Render lay them out for FloatToStr, FloatToStrF and FormatFloat. Case folding touches only
 * ASCII letters, and the file helpers pass std::filesystem errors back as return values;
 * ReadFileBytes is the one that throws.
 */
#include "platform/SysUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <langinfo.h>
#include <locale.h>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Number format settings

namespace {

// newlocale with "" takes LC_NUMERIC from the environment. A radix of more than one byte, or none
// at all, falls back to '.'.
char LocaleDecimalSeparator() {
    // The user's locale as the environment gives it, read without changing
    // the process's C locale.
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    char result = (radix && radix[0] && !radix[1]) ? radix[0] : '.';
    freelocale(loc);
    return result;
}

// Read from the locale once, on first use. Being atomic, a value stored by a setter is seen whole
// by readers on other threads.
std::atomic<char>& DecimalSep() {
    static std::atomic<char> sep{LocaleDecimalSeparator()};
    return sep;
}

std::atomic<char>& ThousandSep() {
    // Starts as whichever of ',' and '.' the decimal separator is not, so the two never begin
    // equal.
    static std::atomic<char> sep{DecimalSep().load() == ',' ? '.' : ','};
    return sep;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
bool Blank(char c) {
    // Every byte below 33 counts as blank, which covers control characters and the space; bytes of
    // 128 and up do not.
    return static_cast<unsigned char>(c) < 33;
}

} // namespace

char DecimalSeparator() {
    return DecimalSep().load();
}

void SetDecimalSeparator(char separator) {
    DecimalSep().store(separator);
    // Keeps the separators apart: setting the decimal separator to ',' while the thousand
    // separator is ',' moves the thousand separator to '.'. SetThousandSeparator makes no such
    // check.
    if (ThousandSep().load() == separator) ThousandSep().store(separator == ',' ? '.' : ',');
}

char ThousandSeparator() {
    return ThousandSep().load();
}
void SetThousandSeparator(char separator) {
    ThousandSep().store(separator);
}

// ---------------------------------------------------------------------------
// Text to number

bool TryStrToFloat(const std::string& s, double& value) {
    // Accepts an optional sign, digits, the current decimal separator, more digits and an
    // exponent, trimming only spaces at the ends. The number is rebuilt with '.', so from_chars
    // never depends on the process locale: with ',' as the separator, " -1,5e3 " becomes "-1.5e3",
    // which is -1500.
    const char sep = DecimalSeparator();
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    if (b == e) return false;
    std::string t;
    t.reserve(e - b);
    size_t i = b;
    // The '+' is copied into t and skipped again before from_chars, because from_chars rejects a
    // leading plus.
    if (s[i] == '+' || s[i] == '-') t += s[i++];
    size_t digits = 0;
    while (i < e && IsDigit(s[i]))
        t += s[i++], ++digits;
    if (i < e && s[i] == sep) {
        t += '.';
        ++i;
        while (i < e && IsDigit(s[i]))
            t += s[i++], ++digits;
    }
    // Only finite numbers are numbers: "INF" and "NAN" are words, and a
    // value beyond the double range is refused below.
    if (digits == 0) return false;
    if (i < e && (s[i] == 'e' || s[i] == 'E')) {
        t += 'e';
        ++i;
        if (i < e && (s[i] == '+' || s[i] == '-')) t += s[i++];
        size_t expDigits = 0;
        while (i < e && IsDigit(s[i]))
            t += s[i++], ++expDigits;
        // "1e" and "1e+" have no exponent digits, so they are refused rather than read as 1.
        if (expDigits == 0) return false;
    }
    // Anything left over, such as a second separator or a thousand separator, makes the whole text
    // invalid.
    if (i != e) return false;
    const char* first = t.data();
    if (*first == '+') ++first;
    double v = 0;
    auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (ptr != t.data() + t.size()) return false;
    // The exponent's sign decides the out-of-range case: "-1e-400" gives -0.0, while "1e400" is
    // refused.
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves v untouched: tiny values become zero, huge ones overflow
        bool neg = t[0] == '-';
        size_t epos = t.find('e');
        bool negExp = epos != std::string::npos && epos + 1 < t.size() && t[epos + 1] == '-';
        if (!negExp) return false;
        v = neg ? -0.0 : 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    value = v;
    return true;
}

double StrToFloat(const std::string& s) {
    double v;
    // The message quotes the text exactly as it was passed in.
    if (!TryStrToFloat(s, v)) throw EConvertError("'" + s + "' is not a valid floating point value");
    return v;
}

double StrToFloatDef(const std::string& s, double def) {
    double v;
    return TryStrToFloat(s, v) ? v : def;
}

// Skips leading spaces but not trailing ones, then reads a sign and an optional hex prefix, "$" or
// "0x". In decimal, the magnitude may exceed INT64_MAX by one only for a negative number, so
// "-9223372036854775808" parses.
bool TryStrToInt64(const std::string& s, int64_t& value) {
    size_t i = 0, e = s.size();
    while (i < e && s[i] == ' ')
        ++i;
    bool neg = false;
    if (i < e && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    int base = 10;
    if (i < e && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < e && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= e) return false;
    uint64_t mag = 0;
    // from_chars must consume everything up to the end, so trailing spaces or letters make the
    // parse fail.
    auto [ptr, ec] = std::from_chars(s.data() + i, s.data() + e, mag, base);
    if (ec != std::errc() || ptr != s.data() + e) return false;
    if (base == 10) {
        if (neg ? mag > uint64_t(INT64_MAX) + 1 : mag > uint64_t(INT64_MAX)) return false;
        value = neg ? static_cast<int64_t>(0 - mag) : static_cast<int64_t>(mag);
    } else {
        // In hex the full 64-bit pattern is taken: "$FFFFFFFFFFFFFFFF" gives -1, and "-$10" gives
        // -16.
        value = static_cast<int64_t>(mag); // hex gives the bit pattern
        if (neg) value = static_cast<int64_t>(0 - mag);
    }
    return true;
}

bool TryStrToInt(const std::string& s, int& value) {
    int64_t v;
    if (!TryStrToInt64(s, v)) return false;
    // The hex test searches the whole text. A 32-bit hex pattern wraps into an int, so "$FFFFFFFF"
    // gives -1, while the decimal "4294967295" is refused.
    bool hex = s.find('$') != std::string::npos || s.find("0x") != std::string::npos ||
               s.find("0X") != std::string::npos;
    if (hex && v >= 0 && v <= int64_t(UINT32_MAX)) v = static_cast<int32_t>(static_cast<uint32_t>(v));
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(const std::string& s) {
    int v;
    if (!TryStrToInt(s, v)) throw EConvertError("'" + s + "' is not a valid integer value");
    return v;
}

int StrToIntDef(const std::string& s, int def) {
    int v;
    return TryStrToInt(s, v) ? v : def;
}

int64_t StrToInt64(const std::string& s) {
    int64_t v;
    if (!TryStrToInt64(s, v)) throw EConvertError("'" + s + "' is not a valid integer value");
    return v;
}

// ---------------------------------------------------------------------------
// Number to text

std::string IntToStr(long long value) {
    return std::to_string(value);
}

std::string IntToHex(long long value, int digits) {
    char buf[32];
    // Prints the value's bits as unsigned upper-case hex, zero-padded to at least `digits`. A
    // negative value shows all 16 digits: -1 gives "FFFFFFFFFFFFFFFF".
    std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(value));
    return buf;
}

namespace {

// A finite value as decimal digits: value = 0.Digits x 10^Exponent.
struct TFloatRec {
    bool Negative = false;
    std::string Digits; // no leading zeros; empty for zero
    int Exponent = 0;
};

// The value's decimal form to 18 significant digits (what the class library
// works from), trailing zeros removed.
TFloatRec Decompose(double value) {
    // The sign comes from signbit, so -0.0 is marked Negative, with empty Digits.
    TFloatRec r;
    r.Negative = std::signbit(value);
    double a = std::fabs(value);
    if (a == 0) return r;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 17);
    std::string s(buf, res.ptr);
    size_t epos = s.find('e');
    std::string mant = s.substr(0, epos);
    // For 1234.5, to_chars gives "1.23450000000000000e+03", so the Digits are "12345" and the
    // Exponent is 3 + 1 = 4.
    int exp10 = std::stoi(s.substr(epos + 1));
    for (char c : mant)
        if (IsDigit(c)) r.Digits += c;
    r.Exponent = exp10 + 1;
    while (!r.Digits.empty() && r.Digits.back() == '0')
        r.Digits.pop_back();
    return r;
}

// Keep `count` significant digits, rounding half away from zero.
void RoundDigits(TFloatRec& r, int count) {
    // For Digits "12345" and count 4, the cut digit '5' rounds the rest up to "1235". For "9996"
    // and count 3, the 9s carry to "000", a '1' goes in front and the Exponent rises: the result
    // is "1", one place higher.
    if (static_cast<int>(r.Digits.size()) <= count) return;
    if (count < 0) {
        r.Digits.clear();
        return;
    }
    bool up = r.Digits[count] >= '5';
    r.Digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && r.Digits[i] == '9') {
            r.Digits[i] = '0';
            --i;
        }
        if (i < 0) {
            r.Digits.insert(r.Digits.begin(), '1');
            ++r.Exponent;
        } else {
            ++r.Digits[i];
        }
    }
    while (!r.Digits.empty() && r.Digits.back() == '0')
        r.Digits.pop_back();
}

// Round to `decimals` places after the point.
void RoundDecimals(TFloatRec& r, int decimals) {
    // keep counts the digits in front of the cut. 0.004 (Digits "4", Exponent -2) to 2 places has
    // keep 0 and goes to zero; 0.006 becomes Digits "1", Exponent -1, which is 0.01. 0.0004 has
    // keep -1 and is zero at once.
    int keep = r.Exponent + decimals;
    if (keep < 0) {
        r.Digits.clear();
        return;
    }
    if (keep == 0) {
        if (!r.Digits.empty() && r.Digits[0] >= '5') {
            r.Digits = "1";
            ++r.Exponent;
        } else {
            r.Digits.clear();
        }
        return;
    }
    RoundDigits(r, keep);
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Integer digits of a rounded record ("" when the integer part is 0).
std::string IntDigits(const TFloatRec& r) {
    // With Digits "12345" and Exponent 4 the result is "1234"; with Digits "12" and Exponent 5 it
    // is "12000".
    if (r.Digits.empty() || r.Exponent <= 0) return "";
    std::string s = r.Digits.substr(0, std::min<size_t>(r.Digits.size(), r.Exponent));
    s.append(r.Exponent - s.size(), '0');
    return s;
}

// Fraction digits of a rounded record, exactly `decimals` of them.
std::string FracDigits(const TFloatRec& r, int decimals) {
    std::string s;
    for (int k = 0; k < decimals; ++k) {
        // 1234.5 to 3 places reads indices 4, 5 and 6, giving "500". 0.05 (Digits "5", Exponent
        // -1) to 2 places gives '0' and then '5', that is "05".
        int idx = r.Exponent + k; // index into Digits of the k-th decimal
        s += (idx >= 0 && idx < static_cast<int>(r.Digits.size())) ? r.Digits[idx] : '0';
    }
    return s;
}

// A separator follows each digit that has a whole number of three-digit groups after it: "1234567"
// gives "1,234,567".
std::string Grouped(const std::string& digits, char sep) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        size_t left = digits.size() - 1 - i;
        if (left > 0 && left % 3 == 0) out += sep;
    }
    return out;
}

std::string GeneralForm(double value, int precision) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    TFloatRec r = Decompose(value);
    RoundDigits(r, precision);
    // Digits are empty only for zero, so -0.0 also prints as "0".
    if (r.Digits.empty()) return "0";
    std::string out = r.Negative ? "-" : "";
    const char sep = DecimalSeparator();
    // Precision 15 turns 1e15 (Exponent 16) into "1E15". 0.00001 (Exponent -4) stays "0.00001",
    // while 0.000001 (Exponent -5) gives "1E-6". The exponent has no '+' and no padding.
    if (r.Exponent > precision || r.Exponent < -4) {
        out += r.Digits[0];
        if (r.Digits.size() > 1) {
            out += sep;
            out += r.Digits.substr(1);
        }
        out += 'E';
        out += std::to_string(r.Exponent - 1);
        return out;
    }
    if (r.Exponent <= 0) {
        out += '0';
        out += sep;
        out.append(-r.Exponent, '0');
        out += r.Digits;
    } else {
        out += IntDigits(r);
        if (static_cast<int>(r.Digits.size()) > r.Exponent) {
            out += sep;
            out += r.Digits.substr(r.Exponent);
        }
    }
    return out;
}

std::string FixedForm(double value, int decimals, bool grouping) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    TFloatRec r = Decompose(value);
    RoundDecimals(r, decimals);
    std::string ip = IntDigits(r);
    if (ip.empty()) ip = "0";
    // The minus is dropped when rounding leaves no digits: -0.004 with 2 decimals prints "0.00",
    // not "-0.00".
    std::string out = (r.Negative && !r.Digits.empty()) ? "-" : "";
    out += grouping ? Grouped(ip, ThousandSeparator()) : ip;
    if (decimals > 0) {
        out += DecimalSeparator();
        out += FracDigits(r, decimals);
    }
    return out;
}

// 1234.5 with precision 3 and 2 exponent digits rounds to "123" with e = 3, giving "1.23E+03".
// Zero gives "0.00E+00". The exponent's sign is always written.
std::string ExponentForm(double value, int precision, int expDigits) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    TFloatRec r = Decompose(value);
    RoundDigits(r, precision);
    std::string out = (r.Negative && !r.Digits.empty()) ? "-" : "";
    std::string d = r.Digits;
    int e = d.empty() ? 0 : r.Exponent - 1;
    d.resize(precision, '0');
    out += d[0];
    if (precision > 1) {
        out += DecimalSeparator();
        out += d.substr(1);
    }
    out += 'E';
    out += e < 0 ? '-' : '+';
    std::string es = std::to_string(std::abs(e));
    if (static_cast<int>(es.size()) < expDigits) es.insert(0, expDigits - es.size(), '0');
    out += es;
    return out;
}

} // namespace

// 15 significant digits: 0.1 prints "0.1", and 1.0/3 prints "0.333333333333333".
std::string FloatToStr(double value) {
    return GeneralForm(value, 15);
}

// For ffFixed, ffNumber and ffCurrency, `digits` is the number of decimals; for ffExponent it is
// the minimum number of exponent digits. ffCurrency groups exactly like ffNumber and adds no
// symbol.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    switch (format) {
    case ffGeneral:
        return GeneralForm(value, precision);
    case ffExponent:
        return ExponentForm(value, precision, digits);
    case ffFixed:
        return FixedForm(value, digits, false);
    case ffNumber:
    case ffCurrency:
        return FixedForm(value, digits, true);
    }
    return GeneralForm(value, precision);
}

// ---------------------------------------------------------------------------
// FormatFloat

namespace {

// One section of a pattern, parsed.
struct TPattern {
    std::string Text;    // the section itself
    int IntPlaces = 0;   // placeholders before the point
    int IntRequired = 0; // placeholders from the first '0' to the point
    int DecPlaces = 0;   // placeholders after the point
    int DecRequired = 0; // up to the last '0' after the point
    bool Thousands = false;
    bool Scientific = false;
    bool ExpPlus = false; // "E+" (sign always) rather than "E-"
    int ExpDigits = 0;
};

// Splits at each ';' that is outside quotes and keeps the quotes inside the sections:
// "0.00;(0.00);'-'" gives three sections. There is always at least one section, even for an empty
// pattern.
std::vector<std::string> SplitSections(const std::string& pattern) {
    std::vector<std::string> out(1);
    char quote = 0;
    for (char c : pattern) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// "#,##0.0#" gives IntPlaces 4, IntRequired 1, DecPlaces 2, DecRequired 1 and Thousands. Once an
// E+ or E- is seen, the rest of the section only supplies the exponent's '0' count, up to 4. An E
// with no sign after it is a literal.
TPattern ParsePattern(const std::string& text) {
    TPattern p;
    p.Text = text;
    char quote = 0;
    bool afterPoint = false, seenZero = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (p.Scientific) {
            continue;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++p.DecPlaces;
                if (c == '0') p.DecRequired = p.DecPlaces;
            } else {
                ++p.IntPlaces;
                if (c == '0') seenZero = true;
                if (seenZero) ++p.IntRequired;
            }
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            if (!afterPoint) p.Thousands = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < text.size() &&
                   (text[i + 1] == '+' || text[i + 1] == '-')) {
            p.Scientific = true;
            p.ExpPlus = text[i + 1] == '+';
            size_t j = i + 2;
            while (j < text.size() && text[j] == '0')
                ++j, ++p.ExpDigits;
            if (p.ExpDigits > 4) p.ExpDigits = 4;
        }
    }
    return p;
}

// Lays the digits out along the pattern: literals stay where they are, the
// integer digits fill the integer placeholders from the right (surplus digits
// go at the first one), the fraction fills the placeholders after the point.
std::string Render(const TPattern& p, const std::string& intDigits, const std::string& fracDigits,
                   const std::string& exponentText) {
    std::string out;
    const std::string& t = p.Text;
    const char dsep = DecimalSeparator();
    const char tsep = ThousandSeparator();
    int intIndex = 0, fracIndex = 0;
    bool afterPoint = false, pointDone = false, expDone = false;
    const int n = static_cast<int>(intDigits.size());
    // Grouping follows the whole integer digit string, not the placement of the ',' in the
    // pattern.
    auto emitDigit = [&](int i) {
        out += intDigits[i];
        int left = n - 1 - i;
        if (p.Thousands && left > 0 && left % 3 == 0) out += tsep;
    };
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '"' || c == '\'') {
            size_t j = t.find(c, i + 1);
            if (j == std::string::npos) j = t.size();
            out += t.substr(i + 1, j - i - 1);
            i = j;
            continue;
        }
        // After the exponent marker, the '0's are the exponent placeholders, already written
        // through exponentText.
        if (expDone && c == '0') continue; // exponent placeholders already written
        if (c == '0' || c == '#') {
            if (!afterPoint) {
                int k = intIndex++;
                // The first integer placeholder also writes every surplus digit: with "00" and
                // digits "1234", k=0 writes "123" and k=1 writes "4". A digit string shorter than
                // the placeholders leaves the leading ones empty.
                int idx = n - p.IntPlaces + k;
                if (k == 0)
                    for (int d = 0; d <= idx; ++d)
                        emitDigit(d);
                else if (idx >= 0)
                    emitDigit(idx);
            } else {
                if (fracIndex < static_cast<int>(fracDigits.size())) out += fracDigits[fracIndex];
                ++fracIndex;
            }
            continue;
        }
        if (c == '.') {
            if (!afterPoint) {
                // A section with no integer placeholder before its point, such as ".00", writes
                // the integer digits here.
                if (intIndex == 0)
                    for (int d = 0; d < n; ++d)
                        emitDigit(d);
                afterPoint = true;
                // The separator appears only when fraction digits remain, so "0.##" renders 3 as
                // "3", not "3.".
                if (!fracDigits.empty() && !pointDone) out += dsep;
                pointDone = true;
            }
            continue;
        }
        if (c == ',') continue;
        if ((c == 'E' || c == 'e') && !expDone && p.Scientific && i + 1 < t.size() &&
            (t[i + 1] == '+' || t[i + 1] == '-')) {
            out += c;
            out += exponentText;
            ++i;
            expDone = true;
            continue;
        }
        out += c;
    }
    // A pattern without any placeholder is all literal: the digits are
    // written nowhere.
    return out;
}

std::string FormatSection(const TPattern& p, double magnitude, bool& roundedToZero) {
    TFloatRec r = Decompose(magnitude);
    r.Negative = false;
    if (p.Scientific) {
        // The significant digits are the integer placeholders (at least one) plus the decimal
        // ones. With "0.00E+00", 1234.5 rounds to "123", e = 4 - 1 = 3, ip "1", fp "23", which
        // gives "1.23E+03".
        int sig = std::max(1, p.IntPlaces) + p.DecPlaces;
        RoundDigits(r, std::min(sig, 18));
        roundedToZero = r.Digits.empty();
        int e = r.Digits.empty() ? 0 : r.Exponent - std::max(1, p.IntPlaces);
        TFloatRec m = r;
        m.Exponent = r.Digits.empty() ? 0 : std::max(1, p.IntPlaces);
        std::string ip = IntDigits(m);
        if (static_cast<int>(ip.size()) < std::max(1, p.IntRequired))
            ip.insert(0, std::max(1, p.IntRequired) - ip.size(), '0');
        std::string fp = FracDigits(m, p.DecPlaces);
        while (static_cast<int>(fp.size()) > p.DecRequired && fp.back() == '0')
            fp.pop_back();
        std::string es = std::to_string(std::abs(e));
        if (static_cast<int>(es.size()) < p.ExpDigits) es.insert(0, p.ExpDigits - es.size(), '0');
        std::string sign = e < 0 ? "-" : (p.ExpPlus ? "+" : "");
        return Render(p, ip, fp, sign + es);
    }
    // "#,##0.0#" with 1234.567 rounds to Digits "123457" with Exponent 4. That gives ip "1234" and
    // fp "57", which render as "1,234.57".
    RoundDecimals(r, p.DecPlaces);
    roundedToZero = r.Digits.empty();
    std::string ip = IntDigits(r);
    // Required zeros pad the integer part: 0.5 under "0.00" has no integer digits and gets "0".
    if (static_cast<int>(ip.size()) < p.IntRequired) ip.insert(0, p.IntRequired - ip.size(), '0');
    std::string fp = FracDigits(r, p.DecPlaces);
    // Optional '#' decimals drop trailing zeros: 1.5 under "0.##" gives "1.5".
    while (static_cast<int>(fp.size()) > p.DecRequired && fp.back() == '0')
        fp.pop_back();
    return Render(p, ip, fp, "");
}

} // namespace

// Picks a section: the third for exactly zero, the second for a negative, otherwise the first. A
// blank section falls back to the first. Only the first section gets a '-' added for a negative;
// the second carries its own literals. An empty pattern formats as FloatToStr.
std::string FormatFloat(const std::string& pattern, double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (pattern.empty()) return FloatToStr(value);
    std::vector<std::string> sections = SplitSections(pattern);
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    size_t index = 0;
    if (value == 0 && sections.size() > 2 && !sections[2].empty())
        index = 2;
    else if (negative && sections.size() > 1 && !sections[1].empty())
        index = 1;
    TPattern p = ParsePattern(sections[index]);
    bool zero = false;
    std::string text = FormatSection(p, magnitude, zero);
    // A nonzero value that rounds away to nothing uses the third section: "0.0;(0.0);'nil'" gives
    // "nil" for -0.04 and "(2.5)" for -2.5.
    if (zero && index != 2 && value != 0 && sections.size() > 2 && !sections[2].empty()) {
        TPattern z = ParsePattern(sections[2]);
        return FormatSection(z, 0.0, zero);
    }
    if (negative && index == 0 && !zero) text.insert(0, "-");
    return text;
}

std::string Format(const char* fmt, ...) {
    // Switches only this thread to the "C" locale, so "%.2f" always prints '.', whatever the
    // locale or DecimalSeparator, and then puts back the previous locale. The first vsnprintf
    // measures and the second writes into len + 1 bytes. An empty result or an error gives "".
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    locale_t previous = uselocale(cLocale);
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    int len = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out;
    if (len > 0) {
        out.resize(static_cast<size_t>(len) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, args);
        out.resize(static_cast<size_t>(len));
    }
    va_end(args);
    uselocale(previous);
    return out;
}

// ---------------------------------------------------------------------------
// Rounding and comparing

int64_t Round(double value) {
    if (!std::isfinite(value)) throw EInvalidOp();
    // Ties go to even: 2.5 gives 2 and 3.5 gives 4. NaN, infinity, or any result outside -2^63 up
    // to just below 2^63 throws EInvalidOp.
    double r = std::nearbyint(value); // default rounding mode: ties to even
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) throw EInvalidOp();
    return static_cast<int64_t>(r);
}

int64_t Trunc(double value) {
    if (!std::isfinite(value)) throw EInvalidOp();
    // Cuts toward zero, so -2.7 gives -2, with the same range rule as Round.
    double r = std::trunc(value);
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) throw EInvalidOp();
    return static_cast<int64_t>(r);
}

double Frac(double value) {
    // Keeps the sign: Frac(-2.75) is -0.75.
    return value - std::trunc(value);
}
double Int(double value) {
    return std::trunc(value);
}

namespace {
constexpr double kResolution = 1e-12;
}

bool SameValue(double a, double b, double eps) {
    // An eps of 0 means a tolerance of 1e-12 times the smaller magnitude, but never below 1e-12.
    // For 1e6 and 1e6 + 5e-7 the tolerance is 1e-6, so the two count as the same.
    if (eps == 0) eps = std::max(std::min(std::fabs(a), std::fabs(b)) * kResolution, kResolution);
    return a > b ? (a - b) <= eps : (b - a) <= eps;
}

int CompareValue(double a, double b, double eps) {
    if (SameValue(a, b, eps)) return 0;
    return a < b ? -1 : 1;
}

bool IsZero(double a, double eps) {
    if (eps == 0) eps = kResolution;
    return std::fabs(a) <= eps;
}

// ---------------------------------------------------------------------------
// Texts

std::string UpperCase(const std::string& s) {
    std::string r = s;
    // Only a to z change; every other byte, including UTF-8 sequences, passes through.
    for (char& c : r)
        c = Upper(c);
    return r;
}

std::string LowerCase(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        c = Lower(c);
    return r;
}

int CompareText(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Bytes are compared after folding to upper case, so '_' (95) sorts after every letter:
        // "a_" comes after "aB". A text that is a prefix of the other sorts first.
        unsigned char x = static_cast<unsigned char>(Upper(a[i]));
        unsigned char y = static_cast<unsigned char>(Upper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

std::string TrimLeft(const std::string& s) {
    size_t i = 0;
    // Strips every byte below 33 (see Blank), whereas the number parsers above trim only spaces.
    while (i < s.size() && Blank(s[i]))
        ++i;
    return s.substr(i);
}

std::string TrimRight(const std::string& s) {
    size_t e = s.size();
    while (e > 0 && Blank(s[e - 1]))
        --e;
    return s.substr(0, e);
}

std::string Trim(const std::string& s) {
    return TrimLeft(TrimRight(s));
}

bool Contains(const std::string& haystack, const std::string& needle) {
    // An empty needle gives false, where std::string::find would report a match.
    return !needle.empty() && haystack.find(needle) != std::string::npos;
}

bool ContainsText(const std::string& haystack, const std::string& needle) {
    return !needle.empty() && UpperCase(haystack).find(UpperCase(needle)) != std::string::npos;
}

// The prefix is the first argument.
bool StartsText(const std::string& prefix, const std::string& s) {
    return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

bool EndsText(const std::string& suffix, const std::string& s) {
    return s.size() >= suffix.size() && SameText(s.substr(s.size() - suffix.size()), suffix);
}

std::string StringReplaceAll(const std::string& s, const std::string& from, const std::string& to) {
    // An empty `from` returns s unchanged. Matches don't overlap and inserted text is not searched
    // again: "aaa" with "aa" replaced by "b" gives "ba".
    if (from.empty()) return s;
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t f = s.find(from, pos);
        if (f == std::string::npos) break;
        out.append(s, pos, f - pos);
        out += to;
        pos = f + from.size();
    }
    out.append(s, pos, std::string::npos);
    return out;
}

std::string QuotedStr(const std::string& s) {
    // Inner quotes are doubled: it's becomes 'it''s'.
    return "'" + StringReplaceAll(s, "'", "''") + "'";
}

// ---------------------------------------------------------------------------
// Paths

std::string ExtractFilePath(const std::string& path) {
    // Keeps the trailing delimiter: "/a/b.txt" gives "/a/". ExtractFileDir drops it, except at the
    // root: "/b" gives "/".
    size_t p = path.rfind(PathDelim);
    return p == std::string::npos ? "" : path.substr(0, p + 1);
}

std::string ExtractFileDir(const std::string& path) {
    size_t p = path.rfind(PathDelim);
    if (p == std::string::npos) return "";
    if (p == 0) return "/";
    return path.substr(0, p);
}

std::string ExtractFileName(const std::string& path) {
    size_t p = path.rfind(PathDelim);
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string ExtractFileExt(const std::string& path) {
    std::string name = ExtractFileName(path);
    // Only the file name is searched: "/a.d/b" gives "", "x.tar.gz" gives ".gz", and ".bashrc"
    // gives ".bashrc".
    size_t d = name.rfind('.');
    return d == std::string::npos ? "" : name.substr(d);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
    size_t start = path.rfind(PathDelim);
    start = start == std::string::npos ? 0 : start + 1;
    size_t d = path.rfind('.');
    // A dot in a folder name is passed over: "/a.d/b" with ".txt" gives "/a.d/b.txt". The ext is
    // appended as given, dot included.
    if (d == std::string::npos || d < start) return path + ext;
    return path.substr(0, d) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
    if (!path.empty() && path.back() == PathDelim) return path;
    return path + PathDelim;
}

std::string ExcludeTrailingPathDelimiter(const std::string& path) {
    // A lone "/" keeps its delimiter.
    if (path.size() > 1 && path.back() == PathDelim) return path.substr(0, path.size() - 1);
    return path;
}

std::string ExpandFileName(const std::string& path) {
    if (path.empty()) return "";
    std::error_code ec;
    // Resolves against the current folder, then folds "." and ".." lexically without looking at
    // the disk. If the call fails, the path comes back unchanged.
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec) return path;
    return p.lexically_normal().string();
}

bool IsAbsolutePath(const std::string& path) {
    // Only a leading '/' counts as absolute.
    return !path.empty() && path[0] == PathDelim;
}

std::string ReadFileBytes(const std::string& fileName) {
    // The messages carry the system's reason (no such file, permission denied).
    auto reason = [](int err) { return err != 0 ? std::string(". ") + std::strerror(err) : std::string(); };
    // errno is cleared first, so a stale value is never reported, and the reason is left empty
    // when errno stays 0.
    errno = 0;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw EInOutError("Cannot open file \"" + fileName + "\"" + reason(errno));
    errno = 0;
    std::ostringstream ss;
    ss << in.rdbuf();
    // Only a read error fails here; an empty file gives "".
    if (in.bad()) throw EInOutError("Cannot read file \"" + fileName + "\"" + reason(errno));
    return ss.str();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // Only regular files count, after symbolic links are followed; any error counts as absent.
    return !path.empty() && fs::is_regular_file(fs::path(path), ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(fs::path(path), ec);
}

bool ForceDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::path p(ExcludeTrailingPathDelimiter(path));
    // Success is judged by checking afterwards whether the folder exists, so a folder another
    // process creates at the same moment still counts.
    if (fs::is_directory(p, ec)) return true;
    fs::create_directories(p, ec);
    return fs::is_directory(p, ec);
}

bool CreateDir(const std::string& path) {
    std::error_code ec;
    // False when the folder already exists or its parent is missing.
    return !path.empty() && fs::create_directory(fs::path(path), ec) && !ec;
}

bool RemoveDir(const std::string& path) {
    std::error_code ec;
    // fs::remove deletes only an empty folder, so a folder with entries gives false.
    return DirectoryExists(path) && fs::remove(fs::path(path), ec) && !ec;
}

bool DeleteFile(const std::string& path) {
    std::error_code ec;
    return FileExists(path) && fs::remove(fs::path(path), ec) && !ec;
}

bool RenameFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    // Refuses to replace an existing target, where a plain rename would overwrite it.
    if (from.empty() || to.empty() || fs::exists(fs::path(to), ec)) return false;
    fs::rename(fs::path(from), fs::path(to), ec);
    return !ec;
}

std::string GetCurrentDir() {
    std::error_code ec;
    auto p = fs::current_path(ec);
    return ec ? "" : p.string();
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An empty folder name means the current one. Gives bare names sorted by byte; a folder that
    // cannot be opened gives an empty list, and an error mid-way keeps the names read so far.
    fs::directory_iterator it(fs::path(folder.empty() ? "." : folder), ec), end;
    if (ec) return names;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string FindFileNoCase(const std::string& path) {
    if (path.empty()) return "";
    // Only files count: a folder named like the file is passed over.
    if (FileExists(path)) return path;
    const std::string folder = ExtractFilePath(path);
    const std::string name = ExtractFileName(path);
    if (name.empty()) return "";
    // When no exact match exists, the first entry in sorted order that matches ignoring ASCII case
    // and is a file wins: with "Data.TXT" and "data.txt" both present, "DATA.txt" finds
    // "Data.TXT".
    for (const std::string& entry : ListFolder(folder.empty() ? "." : folder))
        if (SameText(entry, name) && FileExists(folder + entry)) return folder + entry;
    return "";
}
