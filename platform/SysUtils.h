#pragma once
// Numbers, texts and paths in the manner of the class library the program was
// written against: one process-wide decimal separator used by every
// conversion between numbers and texts, ASCII case rules, '/' paths.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Exceptions.h"

// ---- Number format settings (process-wide) ----
char DecimalSeparator();
void SetDecimalSeparator(char separator);
char ThousandSeparator();
void SetThousandSeparator(char separator);

// ---- Text to number ----
// Whole text (blanks around it allowed): [sign] digits [separator digits]
// [E [sign] digits], the separator being the current decimal separator.
// Throws EConvertError "'x' is not a valid floating point value".
double StrToFloat(const std::string& s);
bool TryStrToFloat(const std::string& s, double& value);
double StrToFloatDef(const std::string& s, double def);

// Decimal (or $hex / 0x hex) 32-bit integer. Throws EConvertError
// "'x' is not a valid integer value".
int StrToInt(const std::string& s);
bool TryStrToInt(const std::string& s, int& value);
int StrToIntDef(const std::string& s, int def);
int64_t StrToInt64(const std::string& s);
bool TryStrToInt64(const std::string& s, int64_t& value);

// ---- Number to text ----
std::string IntToStr(long long value);
std::string IntToHex(long long value, int digits);
// General form: up to 15 significant digits, trailing zeros and a needless
// separator dropped; plain digits for 0 and for magnitudes from 0.00001 with at
// most 15 integer digits, otherwise mantissa and exponent ("1E-6", "1.5E20").
// Negative zero is "0"; NaN and infinities are "NAN", "INF", "-INF".
std::string FloatToStr(double value);

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
// ffGeneral: as FloatToStr with `precision` significant digits;
// ffExponent: "d.dddE+ddd" with `precision` digits and at least `digits`
// exponent digits; ffFixed: `digits` decimals; ffNumber: ffFixed with
// thousands separators; ffCurrency is treated as ffNumber.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// Pattern formatting: '0' digit, '#' optional digit, '.' decimal separator,
// ',' thousands grouping, "E+00"/"E-00" exponent, quoted literals, and up to
// three sections "positive;negative;zero". An empty pattern gives FloatToStr.
// Values are rounded half away from zero on their 18-digit decimal form.
std::string FormatFloat(const std::string& pattern, double value);

// printf-style formatting, independent of the C locale ('.' for %f).
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// ---- Rounding and comparing ----
// Nearest integer, ties to even; EInvalidOp for NaN, infinities and values
// outside the 64-bit range.
int64_t Round(double value);
// Towards zero; EInvalidOp as Round.
int64_t Trunc(double value);
double Frac(double value);
double Int(double value);

// Equal within eps; eps 0 means 1e-12 relative to the smaller magnitude and
// at least 1e-12.
bool SameValue(double a, double b, double eps = 0);
// 0 when SameValue, else -1 when a < b, else 1.
int CompareValue(double a, double b, double eps = 0);
// |a| <= eps (eps 0 means 1e-12).
bool IsZero(double a, double eps = 0);

// ---- Texts (ASCII letters only for case) ----
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
bool SameText(const std::string& a, const std::string& b);
// <0, 0, >0 comparing the upper-cased texts byte by byte.
int CompareText(const std::string& a, const std::string& b);
// Remove characters below code 33 from both ends / the start / the end.
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
// Substring tests; false for an empty needle.
bool ContainsText(const std::string& haystack, const std::string& needle);
bool Contains(const std::string& haystack, const std::string& needle);
bool StartsText(const std::string& prefix, const std::string& s);
bool EndsText(const std::string& suffix, const std::string& s);
// Every occurrence (case-sensitive) of `from` replaced by `to`.
std::string StringReplaceAll(const std::string& s, const std::string& from, const std::string& to);
// Text in single quotes with inner quotes doubled.
std::string QuotedStr(const std::string& s);

// ---- Paths ('/' delimited) ----
constexpr char PathDelim = '/';
// Folder part with its trailing '/', "" when there is none.
std::string ExtractFilePath(const std::string& path);
// Folder part without the trailing '/' (kept for the root "/").
std::string ExtractFileDir(const std::string& path);
std::string ExtractFileName(const std::string& path);
// Extension of the file name with its dot ("" when none).
std::string ExtractFileExt(const std::string& path);
// Replaces the extension of the file name (adds one when there is none).
std::string ChangeFileExt(const std::string& path, const std::string& ext);
std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);
// Absolute, normalised path (relative to the current folder).
std::string ExpandFileName(const std::string& path);
bool IsAbsolutePath(const std::string& path);

bool FileExists(const std::string& path);      // a file (not a folder)
bool DirectoryExists(const std::string& path); // a folder
bool ForceDirectories(const std::string& path);
bool CreateDir(const std::string& path);
bool RemoveDir(const std::string& path);
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
std::string GetCurrentDir();
// The spelling on disk of the file whose name equals the last part of `path`
// without regard to ASCII case ("" when none; the exact name wins). A folder
// is never the answer.
std::string FindFileNoCase(const std::string& path);
// Names (not paths) of the entries of a folder, sorted; empty when unreadable.
std::vector<std::string> ListFolder(const std::string& folder);
// The whole file as bytes. Throws EInOutError "Cannot open file "x"" or
// "Cannot read file "x"".
std::string ReadFileBytes(const std::string& fileName);
