// A script the compiler cannot read is reported with its file and line, never half compiled.
#include <gtest/gtest.h>

#include "tests/tools/rc/script_files.h"
#include "tools/rc/diagnostic.h"

namespace rc::testing {
namespace {

// Each case is a whole script compiled from memory, and the complete message is compared, so a
// change in wording or in the reported place fails here.
TEST(RcErrors, NameTheFileAndLine) {
    struct Case {
        // Must hold "test.rc", the script that is compiled and that the failure output quotes.
        std::map<std::string, std::string> files;
        std::string message;
    };
    const Case cases[] = {
        {{{"test.rc", "1 MENU\nMENUITEM \"a\", 1\n"}}, "test.rc:2: expected BEGIN, found 'MENUITEM'"},
        {{{"test.rc", "1 MENU\nBEGIN\n  POPUP \"a\"\n  BEGIN\n  END\nEND\n"}},
         "test.rc:5: a menu or popup needs at least one item"},
        {{{"test.rc", "1 MENU\nBEGIN\n  MENUITEM \"a\", 1\n"}},
         "test.rc:3: expected POPUP, MENUITEM or END, found the end of the script"},
        {{{"test.rc", "STRINGTABLE\nBEGIN\n  1 \"open\nEND\n"}}, "test.rc:3: unterminated string"},
        {{{"test.rc", "STRINGTABLE\nBEGIN\n  IDS_NOWHERE \"a\"\nEND\n"}},
         "test.rc:3: unknown identifier 'IDS_NOWHERE' in a number"},
        {{{"test.rc", "STRINGTABLE BEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n"}},
         "test.rc:3: string id 1 is defined twice"},
        {{{"test.rc", "1 ACCELERATORS BEGIN \"a\", 1 END\n\n1 ACCELERATORS BEGIN \"b\", 1 END\n"}},
         "test.rc:3: resource 1 of this type and language is defined twice"},
        {{{"test.rc", "1 ACCELERATORS BEGIN\n \"ab\", 1\nEND\n"}},
         "test.rc:2: an accelerator key is one character or ^ and a letter, not \"ab\""},
        {{{"test.rc", "1 ACCELERATORS BEGIN\n \"a\", 1, ALT, CAPS\nEND\n"}},
         "test.rc:2: expected ASCII, VIRTKEY, NOINVERT, SHIFT, CONTROL or ALT, found 'CAPS'"},
        {{{"test.rc", "\n1 BITMAP \"a.bmp\"\n"}},
         "test.rc:2: expected MENU, ACCELERATORS, DIALOG, DIALOGEX or ICON, found 'BITMAP'"},
        {{{"test.rc", "1 DIALOG 0, 0, 9, 9\nFONT 8, \"F\", 700\nBEGIN\nEND\n"}},
         "test.rc:2: a font's weight, italic and character set need DIALOGEX"},
        {{{"test.rc", "1 DIALOG 0, 0, 9, 9\nBEGIN\n  EDITTEXT 1, 0, 0, 9, 9\nEND\n"}},
         "test.rc:3: expected a control or END, found 'EDITTEXT'"},
        {{{"test.rc", "1 DIALOG 0, 0, 9\nBEGIN\nEND\n"}}, "test.rc:2: expected ',', found 'BEGIN'"},
        {{{"test.rc", "1 ICON \"missing.ico\"\n"}}, "test.rc:1: cannot open file 'missing.ico'"},
        {{{"test.rc", "1 ICON \"a.ico\"\n"}, {"a.ico", "not an icon"}}, "test.rc:1: not an icon file"},
        {{{"test.rc", "#include \"missing.h\"\n"}}, "test.rc:1: cannot open include file 'missing.h'"},
        {{{"test.rc", "#if 1\n1 MENU\n"}}, "test.rc:1: #if without #endif"},
        {{{"test.rc", "\n#endif\n"}}, "test.rc:2: #endif without #if"},
        {{{"test.rc", "#if 1\n#else\n#else\n#endif\n"}}, "test.rc:3: #else after #else"},
        {{{"test.rc", "#if (1\n#endif\n"}}, "test.rc:1: expected ')' in #if expression"},
        {{{"test.rc", "#frobnicate\n"}}, "test.rc:1: unknown directive #frobnicate"},
        {{{"test.rc", "#error stop here\n"}}, "test.rc:1: #error stop here"},
        {{{"test.rc", "#define F(a, b) a\nSTRINGTABLE BEGIN F(1) \"x\" END\n"}},
         "test.rc:2: macro F takes 2 arguments"},
        {{{"test.rc", "#include \"self.rc\"\n"}, {"self.rc", "#include \"self.rc\"\n"}},
         "self.rc:1: #include nested too deeply"},
        // A fault in a header is placed in the header.
        {{{"test.rc", "#include \"ids.h\"\n"}, {"ids.h", "#define A 1\n#if A +\n#endif\n"}},
         "ids.h:2: incomplete #if expression"},
        {{{"test.rc", "STRINGTABLE BEGIN 0x1G \"a\" END\n"}}, "test.rc:1: invalid number '0x1G'"},
    };
    for (const Case& c : cases) {
        // The loop goes on after a failed case, so one run shows all the messages that differ.
        try {
            CompileFiles(c.files);
            // Reached only when the compiler accepted a script it should have refused.
            ADD_FAILURE() << "compiled: " << c.files.at("test.rc");
        } catch (const CompileError& error) {
            // Only CompileError is caught; an exception of another type leaves the loop and
            // GoogleTest reports it as a failure of the whole test.
            EXPECT_EQ(error.what(), c.message) << c.files.at("test.rc");
        }
    }
}

}  // namespace
}  // namespace rc::testing
