// MFC: the string class and the debug diagnostics the program uses.
#pragma once

#include <windows.h>

#include <csignal>
#include <memory>

// Every exception MFC raises derives from this one; it is thrown by pointer.
class CException {
public:
    virtual ~CException() = default;
    // Frees an exception that was made for one throw; the shared out-of-memory one stays.
    virtual void Delete() {}
};

class CMemoryException : public CException {};

// Throws the shared CMemoryException, as MFC does when memory runs out.
[[noreturn]] void AfxThrowMemoryException();

// A string of TCHARs with value semantics. Running out of memory throws a CMemoryException*.
class CString {
public:
    CString(LPCTSTR text);  // null gives the empty string
    CString(const CString& other);
    CString& operator=(const CString& other);
    ~CString() = default;

    // The NUL-terminated text, valid while the string lives unchanged.
    operator LPCTSTR() const;

private:
    std::unique_ptr<TCHAR[]> text_;  // never null
};

#if defined(__GNUC__)
#define AFX_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define AFX_PRINTF_FORMAT
#endif

// Formats one trace line printf-style and writes it to the debug output (standard error here).
// Debug builds only: in a release build it does nothing.
void AfxTrace(LPCTSTR format, ...) AFX_PRINTF_FORMAT;

// Reports a failed assertion, naming the file and the line, and returns TRUE when the caller should
// break into the debugger. This layer reports on standard error and always lets the program go on.
BOOL AfxAssertFailedLine(LPCSTR file, int line);

#define AfxDebugBreak() std::raise(SIGTRAP)

#ifdef _DEBUG
// A source file may name itself for its reports with its own THIS_FILE array.
#define THIS_FILE __FILE__
#define TRACE(...) AfxTrace(__VA_ARGS__)
#define ASSERT(f)                                                              \
    do {                                                                       \
        if (!(f) && AfxAssertFailedLine(THIS_FILE, __LINE__)) AfxDebugBreak(); \
    } while (0)
#else
// Release builds evaluate nothing of a TRACE or an ASSERT; naming the arguments in an unevaluated
// operand keeps what only they use from counting as unused.
#define TRACE(...) ((void)sizeof((AfxTrace(__VA_ARGS__), 0)))
#define ASSERT(f) ((void)sizeof(!(f)))
#endif
