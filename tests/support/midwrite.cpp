// Preloaded into resizer-cli by its manifest tests: the first write of a JPEG
// result or of a manifest (MIDWRITE_OF=jpeg or manifest) gets the signal
// MIDWRITE_SIGNAL in its middle. SIGKILL stops the program hard with half the
// bytes written; any other signal is delivered and the write goes on whole.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<bool> signalled{false};

bool startsWith(const void *buffer, size_t count, const char *prefix) {
    const size_t length = std::strlen(prefix);
    return count >= length && std::memcmp(buffer, prefix, length) == 0;
}

bool chosen(const void *buffer, size_t count) {
    const char *of = std::getenv("MIDWRITE_OF");
    if (!of)
        return false;
    if (std::strcmp(of, "jpeg") == 0)
        return startsWith(buffer, count, "\xff\xd8\xff");
    return std::strcmp(of, "manifest") == 0 && startsWith(buffer, count, "{\n    \"photos\"");
}

} // namespace

extern "C" ssize_t write(int fd, const void *buffer, size_t count) {
    using Write = ssize_t (*)(int, const void *, size_t);
    static const Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    if (!chosen(buffer, count) || signalled.exchange(true))
        return real(fd, buffer, count);
    const char *number = std::getenv("MIDWRITE_SIGNAL");
    const int signal = number ? std::atoi(number) : SIGKILL;
    if (signal != SIGKILL) {
        kill(getpid(), signal);
        return real(fd, buffer, count);
    }
    real(fd, buffer, count / 2);
    kill(getpid(), SIGKILL);
    return -1;
}
