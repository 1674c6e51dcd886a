/*
 * Checks that CString behaves as a value, with text copied in and no buffer shared between copies,
 * and that AfxThrowMemoryException throws the same object each time.
 */
#include <afx.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(CString, HoldsItsOwnCopyOfTheText) {
    std::string source = "SOFTWARE\\PELVOX";
    CString path(source.c_str());
    source[0] = 'X';
    EXPECT_STREQ(path, "SOFTWARE\\PELVOX");
    EXPECT_STREQ(CString(nullptr), "");
    EXPECT_STREQ(CString(""), "");
}

TEST(CString, CopiesAreIndependentValues) {
    CString original("first");
    CString copy(original);
    EXPECT_NE(static_cast<LPCTSTR>(copy), static_cast<LPCTSTR>(original));
    EXPECT_STREQ(copy, "first");

    CString other("second, and longer");
    copy = other;
    other = CString("third");
    EXPECT_STREQ(copy, "second, and longer");
    EXPECT_STREQ(original, "first");

    // Going through a reference keeps compilers from warning about self-assignment. An assignment
    // that freed the old text before copying would lose it here.
    CString& self = copy;
    copy = self;
    EXPECT_STREQ(copy, "second, and longer");
}

TEST(CString, RunningOutOfMemoryThrowsTheSharedMemoryException) {
    try {
        AfxThrowMemoryException();
    } catch (CMemoryException* first) {
        first->Delete();
        try {
            AfxThrowMemoryException();
        } catch (CException* second) {
            EXPECT_EQ(second, first) << "one shared object, which Delete leaves alive";
        }
    }
}

}  // namespace
