// The automation error classes raised by every failing Vornix call.
//
//   EOleError      any automation failure
//   EOleSysError   a COM error with its result code (class not registered, ...)
//   EOleException  an error the server itself raised, with its source
//
// They derive from std::runtime_error (this folder uses the standard library
// only), so a handler for "any exception" catches them as std::exception;
// Message() gives the text as the rest of the program's exceptions do.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class EOleError : public std::runtime_error {
  public:
    explicit EOleError(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

class EOleSysError : public EOleError {
  public:
    EOleSysError(const std::string& message, int32_t errorCode) : EOleError(message), FErrorCode(errorCode) {}
    int32_t ErrorCode() const { return FErrorCode; }

  private:
    int32_t FErrorCode;
};

class EOleException : public EOleSysError {
  public:
    EOleException(const std::string& message, int32_t errorCode = kDispEException,
                  const std::string& source = "Vornix")
        : EOleSysError(message, errorCode), FSource(source) {}
    const std::string& Source() const { return FSource; }

    // DISP_E_EXCEPTION: the server raised an exception of its own.
    static constexpr int32_t kDispEException = static_cast<int32_t>(0x80020009u);

  private:
    std::string FSource;
};

// Result codes the connection raises.
constexpr int32_t REGDB_E_CLASSNOTREG = static_cast<int32_t>(0x80040154u);
constexpr int32_t RPC_E_SERVERCALL_RETRYLATER = static_cast<int32_t>(0x8001010Au);
constexpr int32_t E_FAIL = static_cast<int32_t>(0x80004005u);
constexpr int32_t E_INVALIDARG = static_cast<int32_t>(0x80070057u);
