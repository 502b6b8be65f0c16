#include "vornix/FileReplace.h"

#include "TypeLibs/OleExceptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <streambuf>
#include <system_error>

namespace vornix {

namespace {

// An output buffer over a file descriptor that keeps the first error the
// system reported.
class TFdBuf : public std::streambuf {
  public:
    explicit TFdBuf(int fd) : FFd(fd) { setp(FBuffer, FBuffer + sizeof FBuffer); }
    int Error() const { return FError; }

  protected:
    int_type overflow(int_type ch) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    int sync() override { return Drain() ? 0 : -1; }

  private:
    bool Drain() {
        const char* p = pbase();
        while (FError == 0 && p < pptr()) {
            const ssize_t n = ::write(FFd, p, static_cast<size_t>(pptr() - p));
            if (n < 0) {
                if (errno != EINTR) FError = errno;
            } else {
                p += n;
            }
        }
        setp(FBuffer, FBuffer + sizeof FBuffer);
        return FError == 0;
    }
    int FFd;
    int FError = 0;
    char FBuffer[1 << 16];
};

std::string Reason(int error) {
    return std::generic_category().message(error);
}

[[noreturn]] void CannotWrite(const std::string& path, const std::string& reason) {
    throw EOleException("Cannot write the file " + path + ": " + reason);
}

// Creates a temporary file beside path that no one else has; gives its
// descriptor and name.
int CreateTemporary(const std::string& path, std::string& temp) {
    for (int attempt = 0;; ++attempt) {
        temp = path + (attempt == 0 ? "" : "." + std::to_string(attempt)) + ".part~";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt == 99) return fd;
    }
}

} // namespace

void ReplaceFile(const std::string& path, const std::function<bool(std::ostream&)>& write) {
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing) {
        if (S_ISDIR(old.st_mode)) CannotWrite(path, Reason(EISDIR));
        // Read-only, or not writable by us: left as it is.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) CannotWrite(path, Reason(EACCES));
        if (::access(path.c_str(), W_OK) != 0) CannotWrite(path, Reason(errno));
    }

    std::string temp;
    const int fd = CreateTemporary(path, temp);
    if (fd < 0) CannotWrite(path, Reason(errno));
    if (replacing) (void)::fchmod(fd, old.st_mode & 07777);

    int error = 0;
    bool written = false;
    try {
        TFdBuf buffer(fd);
        std::ostream stream(&buffer);
        written = write(stream);
        stream.flush();
        error = buffer.Error();
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    // On disk before it takes the place of a file that was there; a new
    // file costs nobody anything when it does not survive a crash.
    if (error == 0 && replacing && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && !written) {
        ::unlink(temp.c_str());
        CannotWrite(path, "the content could not be written out");
    }
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        CannotWrite(path, Reason(error));
    }
}

} // namespace vornix
