/*
 * Gives each constructed or assigned string its own heap copy of the text, through one helper that
 * turns null into empty text and a failed allocation into the MFC memory exception.
 */
#include <afx.h>

#include <cstring>
#include <new>

namespace {

std::unique_ptr<TCHAR[]> CopyText(LPCTSTR text) {
    if (!text) text = "";
    const std::size_t length = std::strlen(text);
    std::unique_ptr<TCHAR[]> copy;
    try {
        copy = std::make_unique_for_overwrite<TCHAR[]>(length + 1);
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
    std::memcpy(copy.get(), text, length + 1);
    return copy;
}

}  // namespace

CString::CString(LPCTSTR text) : text_(CopyText(text)) {}

CString::CString(const CString& other) : text_(CopyText(other)) {}

CString& CString::operator=(const CString& other) {
    // The copy is complete before the old text is released, so a failed allocation leaves the
    // string unchanged.
    if (this != &other) text_ = CopyText(other);
    return *this;
}

CString::operator LPCTSTR() const { return text_.get(); }
