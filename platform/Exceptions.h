#pragma once
// Exception classes of the run-time layer. Every error the program raises on
// purpose derives from Exception, which carries a readable message.
#include <exception>
#include <string>

class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const std::string& Message() const noexcept { return FMessage; }
    void SetMessage(std::string message) { FMessage = std::move(message); }
    const char* what() const noexcept override { return FMessage.c_str(); }

  private:
    std::string FMessage;
};

// A list index outside 0..Count-1 (and other misuse of a list).
class EListError : public Exception {
  public:
    using Exception::Exception;
    // "List index out of bounds (%d)"
    explicit EListError(int index);
};

// A text that is not a number, a date or an integer.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// Floating-point failures. Traps stay off; code that relies on them checks
// explicitly and throws one of these.
class EMathError : public Exception {
  public:
    using Exception::Exception;
};
class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    using EMathError::EMathError;
};
class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    using EMathError::EMathError;
};
class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
    using EMathError::EMathError;
};

// An object of the wrong class where a specific one was expected.
class EInvalidCast : public Exception {
  public:
    EInvalidCast() : Exception("Invalid class typecast") {}
    using Exception::Exception;
};

// Failure of the settings hive (a value of another kind, an unwritable file).
class ERegistryException : public Exception {
  public:
    using Exception::Exception;
};

// File input/output failure.
class EInOutError : public Exception {
  public:
    using Exception::Exception;
};

// A silent abort: an operation stopped on purpose; handlers show nothing.
class EAbort : public Exception {
  public:
    EAbort() : Exception("Operation aborted") {}
    using Exception::Exception;
};

// Throws EAbort.
[[noreturn]] void Abort();
