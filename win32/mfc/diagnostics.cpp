// The debug output of TRACE and ASSERT: standard error, one whole line per call, so that lines of
// different threads do not interleave.

#include <afx.h>

#include <cstdarg>
#include <cstdio>
#include <string>

void AfxTrace(LPCTSTR format, ...) {
#ifdef _DEBUG
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length > 0) {
        std::string line(static_cast<std::size_t>(length), '\0');
        std::vsnprintf(line.data(), line.size() + 1, format, arguments);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    va_end(arguments);
#else
    (void)format;
#endif
}

BOOL AfxAssertFailedLine(LPCSTR file, int line) {
    std::fprintf(stderr, "%s(%d): assertion failed\n", file, line);
    return FALSE;
}
