/*
 * Converts a Variant's held value to double, 64-bit and 32-bit integers, Boolean and string as
 * automation does. Values that do not convert raise EOleSysError with a type-mismatch code, and
 * values out of range raise it with an overflow code. AsInteger narrows AsInt64, which rounds
 * AsDouble for kinds other than integers; AsBoolean also falls back on AsDouble.
 */
#include "TypeLibs/Variant.h"

#include "TypeLibs/OleExceptions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr int32_t DISP_E_TYPEMISMATCH = static_cast<int32_t>(0x80020005u);
constexpr int32_t DISP_E_OVERFLOW = static_cast<int32_t>(0x8002000Au);

[[noreturn]] void ConversionFailed(const char* target) {
    throw EOleSysError(std::string("Could not convert variant to type (") + target + ")",
                       DISP_E_TYPEMISMATCH);
}

bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // Only text strtod reads to its end with a finite result counts: "12.5" gives 12.5, while
    // "12.5x", "" and "inf" fail.
    return end && *end == '\0' && std::isfinite(out);
}

} // namespace

double Variant::AsDouble() const {
    switch (VarType()) {
    case varEmpty:
        return 0.0;
    case varInteger:
        return std::get<int32_t>(FValue);
    case varInt64:
        return static_cast<double>(std::get<int64_t>(FValue));
    case varDouble:
        return std::get<double>(FValue);
    case varBoolean:
        // True converts to −1 as automation Booleans do, so AsInteger of true gives −1.
        return std::get<bool>(FValue) ? -1.0 : 0.0;
    case varString: {
        double value = 0;
        if (!ParseDouble(std::get<std::string>(FValue), value)) ConversionFailed("Double");
        return value;
    }
    }
    ConversionFailed("Double");
}

int64_t Variant::AsInt64() const {
    switch (VarType()) {
    case varInteger:
        return std::get<int32_t>(FValue);
    case varInt64:
        return std::get<int64_t>(FValue);
    default:
        break;
    }
    // Rounds in the current rounding mode (ties to even by default: 2.5 gives 2). The bound is
    // 2^63; NaN fails both comparisons and so raises the overflow as well.
    const double value = std::nearbyint(AsDouble());
    if (!(value >= -9.2233720368547758e18 && value < 9.2233720368547758e18))
        throw EOleSysError("Overflow while converting variant of type (Double) into type (Int64)",
                           DISP_E_OVERFLOW);
    return static_cast<int64_t>(value);
}

int32_t Variant::AsInteger() const {
    const int64_t value = AsInt64();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw EOleSysError("Overflow while converting variant into type (Integer)", DISP_E_OVERFLOW);
    return static_cast<int32_t>(value);
}

bool Variant::AsBoolean() const {
    switch (VarType()) {
    case varBoolean:
        return std::get<bool>(FValue);
    case varString: {
        const std::string& text = std::get<std::string>(FValue);
        if (text == "True" || text == "true" || text == "TRUE") return true;
        if (text == "False" || text == "false" || text == "FALSE") return false;
        // Other text must read as a number: nonzero is true, and text that is no number raises the
        // conversion error.
        return AsDouble() != 0.0;
    }
    default:
        return AsDouble() != 0.0;
    }
}

std::string Variant::AsString() const {
    switch (VarType()) {
    case varEmpty:
        return std::string();
    case varInteger:
        return std::to_string(std::get<int32_t>(FValue));
    case varInt64:
        return std::to_string(std::get<int64_t>(FValue));
    case varDouble: {
        char buffer[64];
        // %.15g gives up to 15 significant digits, so 0.1 prints as 0.1 rather than with its
        // binary tail.
        std::snprintf(buffer, sizeof buffer, "%.15g", std::get<double>(FValue));
        return buffer;
    }
    case varBoolean:
        return std::get<bool>(FValue) ? "True" : "False";
    case varString:
        return std::get<std::string>(FValue);
    }
    return std::string();
}
