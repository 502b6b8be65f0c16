// The automation variant: the value kinds the Vornix interface passes where
// its methods take a variant argument (Empty, Integer, 64-bit integer,
// Double, Boolean, string).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

enum TVarType { varEmpty, varInteger, varInt64, varDouble, varBoolean, varString };

class Variant {
  public:
    Variant() = default; // Empty
    Variant(int value) : FValue(static_cast<int32_t>(value)) {}
    Variant(long value) : FValue(static_cast<int64_t>(value)) {}
    Variant(long long value) : FValue(static_cast<int64_t>(value)) {}
    Variant(double value) : FValue(value) {}
    Variant(bool value) : FValue(value) {}
    Variant(const std::string& value) : FValue(value) {}
    Variant(const char* value) : FValue(std::string(value)) {}

    static Variant Empty() { return Variant(); }

    TVarType VarType() const { return static_cast<TVarType>(FValue.index()); }
    bool IsEmpty() const { return VarType() == varEmpty; }
    bool IsNumeric() const {
        return VarType() == varInteger || VarType() == varInt64 || VarType() == varDouble;
    }

    // Conversions as automation does them; a value that does not convert
    // raises EOleSysError ("Could not convert variant ...").
    double AsDouble() const;
    int32_t AsInteger() const;
    int64_t AsInt64() const;
    bool AsBoolean() const;
    std::string AsString() const;

    bool operator==(const Variant& other) const { return FValue == other.FValue; }

  private:
    std::variant<std::monostate, int32_t, int64_t, double, bool, std::string> FValue;
};
