// The registry value store through its four operations, on a hive in a folder of the test's own.

#include "registry/registry.h"
#include "temporary_hive.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

#ifdef _DEBUG
// A constant instead of further #ifdefs lets both branches of ExpectDiagnostics be compiled in
// either build.
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

// Both paths are relative to HKEY_LOCAL_MACHINE. The DWORD pair and the string reader work under
// this key, while the string writer uses the one below.
constexpr const char* kPelvox = "SOFTWARE\\PELVOX";
constexpr const char* kK00 = "SOFTWARE\\K00";

// Runs the callable and returns what it wrote to stderr. Captures cannot be nested, so the
// callable must not call StderrOf itself. An ASSERT inside it would leave only the callable, not
// the test.
template <typename Run>
std::string StderrOf(Run run) {
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}

// What a debug build writes for one read: the trace line (or none) and then the report naming this
// module's file and the line (0 for none). A release build writes nothing.
void ExpectDiagnostics(const std::string& output, const std::string& trace, int reportLine,
                       const char* what) {
    if (!kDebugBuild) {
        EXPECT_EQ(output, "") << what;
        return;
    }
    // Without a report the output must equal the trace exactly, so an unexpected extra line fails
    // too.
    if (reportLine == 0) {
        EXPECT_EQ(output, trace) << what;
        return;
    }
    // Only the end of the report line is fixed here. Whatever precedes the file name, such as a
    // longer path, is left open by comparing the tail alone.
    const std::string report =
        "registry/registry.cpp(" + std::to_string(reportLine) + "): assertion failed\n";
    // The subtractions below are unsigned and would wrap on a shorter output, so this check has to
    // stop the helper first. It returns from the helper only; the calling test goes on.
    ASSERT_GE(output.size(), trace.size() + report.size()) << what << ": " << output;
    EXPECT_EQ(output.substr(0, trace.size()), trace) << what;
    const std::string reportLineText = output.substr(trace.size());
    EXPECT_EQ(reportLineText.substr(reportLineText.size() - report.size()), report) << what;
    // The first newline being the last character proves that exactly one line follows the trace.
    EXPECT_EQ(reportLineText.find('\n'), reportLineText.size() - 1) << what << ": one report line";
}

// A value as the registry holds it. The bytes sit in a std::string because it keeps embedded and
// trailing NULs, and the defaulted comparison covers the kind as well as every byte.
struct Stored {
    DWORD kind;
    std::string bytes;
    bool operator==(const Stored&) const = default;
};

// The helpers go straight to the registry API, past the four operations under test, so that a
// mistake shared by a reader and its writer cannot hide.
class RegistryStore : public testing::Test {
protected:
    // Creates the key if it is missing and stores exactly the given bytes. No terminator is added,
    // which lets a test plant a string without one. A failed ASSERT here ends the helper, not the
    // test.
    void SetRaw(const char* path, const char* name, const Stored& value) {
        HKEY key = nullptr;
        ASSERT_EQ(
            RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(key, name, 0, value.kind, reinterpret_cast<const BYTE*>(value.bytes.data()),
                                 static_cast<DWORD>(value.bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // Gives nothing when the key or the value is missing, and also when the value exceeds the 64
    // bytes of room, because the query then fails.
    std::optional<Stored> Raw(const char* path, const char* name) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
        Stored value{REG_NONE, std::string(64, '\0')};
        DWORD size = static_cast<DWORD>(value.bytes.size());
        const LONG code = RegQueryValueExA(key, name, nullptr, &value.kind,
                                           reinterpret_cast<BYTE*>(value.bytes.data()), &size);
        // Closed before the result is examined, so the failing path does not leak the handle.
        RegCloseKey(key);
        if (code != ERROR_SUCCESS) return std::nullopt;
        // The query has replaced the size with the number of bytes stored; trimming to it makes
        // the comparison with an expected value exact.
        value.bytes.resize(size);
        return value;
    }

    // Opens instead of creating, so that asking leaves no key behind. Any failure to open counts
    // as absence.
    bool KeyExists(const char* path) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }

    TemporaryHive hive;
};

TEST_F(RegistryStore, DwordsReadBackAsWrittenExceptTheFailureValue) {
    const struct {
        DWORD value;
        DWORD read;
    } cases[] = {
        {0, 0},
        {1, 1},
        {0x7FFFFFFF, 0x7FFFFFFF},
        {0x80000001, 0x80000001},
        {0xFFFFFFFF, 0xFFFFFFFF},
        {0x80000000, REGISTRY_READ_FAILED},  // stored, but it reads like a failure
    };
    for (const auto& c : cases) {
        const std::string output = StderrOf([&] {
            EXPECT_EQ(WriteRegistryDword("Value", c.value), TRUE);
            // A start value that is none of the cases, so a reader that leaves the destination
            // alone is noticed.
            DWORD destination = 0x12345678;
            EXPECT_EQ(ReadRegistryDword("Value", &destination), c.read) << std::hex << c.value;
            EXPECT_EQ(destination, c.value);
            // A null destination is allowed: the value then comes back through the result alone.
            EXPECT_EQ(ReadRegistryDword("Value", nullptr), c.read) << std::hex << c.value;
        });
        EXPECT_EQ(output, "");
        // The expected bytes are built low byte first, whatever the host's order: 0x80000001
        // becomes 01 00 00 80.
        const std::string littleEndian{static_cast<char>(c.value), static_cast<char>(c.value >> 8),
                                       static_cast<char>(c.value >> 16), static_cast<char>(c.value >> 24)};
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the comma inside the braces.
        EXPECT_EQ(Raw(kPelvox, "Value"), (Stored{REG_DWORD, littleEndian}));
    }
}

TEST_F(RegistryStore, ReadersNeverCreateKeysAndEachWriterCreatesItsOwn) {
    // The captured output holds one trace, for the string. The failed DWORD read adds nothing to
    // it.
    const std::string output = StderrOf([] {
        EXPECT_EQ(ReadRegistryDword("Level", nullptr), REGISTRY_READ_FAILED);
        BYTE buffer[8];
        EXPECT_EQ(ReadRegistryString("Name", buffer, sizeof buffer), REGISTRY_READ_FAILED);
    });
    ExpectDiagnostics(output, "Registry Error Reading \"Name\", Entry Not found\n", 84,
                      "reads before any key");
    // Must come before the first write, which creates the hive.
    EXPECT_FALSE(std::filesystem::exists(hive.path())) << "the readers made the hive";

    // The string is written first: once the DWORD writer has run, its key exists and the check
    // that the string writer left it alone would prove nothing.
    EXPECT_EQ(WriteRegistryString("Name", "abc"), TRUE);
    EXPECT_TRUE(KeyExists(kK00));
    EXPECT_FALSE(KeyExists(kPelvox)) << "the string writer works under its own key";
    EXPECT_EQ(WriteRegistryDword("Level", 3), TRUE);
    EXPECT_TRUE(KeyExists(kPelvox));
}

TEST_F(RegistryStore, TheStringWriterStoresUnderItsOwnKeyWhereTheReaderDoesNotLook) {
    // The explicit lengths keep the terminator, which is stored with the text: "abc" takes 4 bytes
    // and an empty text takes 1.
    const struct {
        const char* text;
        std::string stored;
    } cases[] = {{"abc", std::string("abc\0", 4)}, {"", std::string(1, '\0')}};
    for (const auto& c : cases) {
        EXPECT_EQ(WriteRegistryString("Name", c.text), TRUE);
        EXPECT_EQ(Raw(kK00, "Name"), (Stored{REG_SZ, c.stored}));
    }
    // The loop ended with the empty text, so a single NUL is what a refused null must leave in
    // place.
    EXPECT_EQ(WriteRegistryString("Name", nullptr), FALSE);
    EXPECT_EQ(Raw(kK00, "Name"), (Stored{REG_SZ, std::string(1, '\0')})) << "a null text changes nothing";

    WriteRegistryDword("Other", 1);  // the reader's key exists, without a value of that name
    BYTE buffer[16];
    DWORD result = 0;
    const std::string output = StderrOf([&] { result = ReadRegistryString("Name", buffer, sizeof buffer); });
    EXPECT_EQ(result, REGISTRY_READ_FAILED);
    ExpectDiagnostics(output, "Registry Error Reading \"Name\", Entry Not found\n", 84, "string under K00");
}

TEST_F(RegistryStore, TheStringReaderCopiesTheStoredBytesOrReportsWhy) {
    const std::string threeLetters("abc\0", 4);
    const struct {
        const char* what;
        std::optional<Stored> stored;  // under PELVOX; none: the key exists without the value
        DWORD room;
        DWORD result;
        std::string trace;
        int report;
    } cases[] = {
        {"exact room", Stored{REG_SZ, threeLetters}, 4, 4, "", 0},
        {"more room", Stored{REG_SZ, threeLetters}, 16, 4, "", 0},
        {"empty string", Stored{REG_SZ, std::string(1, '\0')}, 1, 1, "", 0},
        {"stored without NUL", Stored{REG_SZ, "abc"}, 8, 3, "", 0},
        {"one byte short", Stored{REG_SZ, threeLetters}, 3, REGISTRY_READ_FAILED,
         "Registry Error Reading \"Name\", Value Data Overflow\n", 77},
        {"no room", Stored{REG_SZ, threeLetters}, 0, REGISTRY_READ_FAILED,
         "Registry Error Reading \"Name\", Value Data Overflow\n", 77},
        {"a dword", Stored{REG_DWORD, "\x01\x02\x03\x04"}, 4, 4, "", 69},
        {"4 bytes of binary", Stored{REG_BINARY, "\x01\x02\x03\x04"}, 8, 4, "", 69},
        {"no such value", std::nullopt, 8, REGISTRY_READ_FAILED,
         "Registry Error Reading \"Name\", Entry Not found\n", 84},
    };
    for (const auto& c : cases) {
        // Each case gets an empty hive of its own. In a shared one, the last case would find the
        // value left by the case before it.
        TemporaryHive fresh;
        // An unrelated value brings the key into being, so the case without a stored value tests a
        // missing value, not a missing key.
        SetRaw(kPelvox, "Other", Stored{REG_DWORD, std::string(4, '\0')});
        if (c.stored) SetRaw(kPelvox, "Name", *c.stored);
        // Four guard bytes lie beyond the room the reader is told about. With 3 bytes stored and a
        // room of 8, the buffer must end as "abc" and 9 dots; an added terminator or a write past
        // the room would replace a dot.
        std::string buffer(c.room + 4, '.');
        DWORD result = 0;
        const std::string output = StderrOf(
            [&] { result = ReadRegistryString("Name", reinterpret_cast<BYTE*>(buffer.data()), c.room); });
        EXPECT_EQ(result, c.result) << c.what;
        ExpectDiagnostics(output, c.trace, c.report, c.what);
        // After a failure the buffer's contents are left unchecked.
        if (result != REGISTRY_READ_FAILED) {
            EXPECT_EQ(buffer, c.stored->bytes + std::string(buffer.size() - c.stored->bytes.size(), '.'))
                << c.what << ": the stored bytes, no terminator of the reader's own";
        }
    }
}

TEST_F(RegistryStore, TheDwordReaderTakesFourBytesOfAnyKindAndFailsSilently) {
    const struct {
        const char* what;
        std::optional<Stored> stored;  // under PELVOX; none: the key exists without the value
        DWORD result;                  // into a destination that held 0xAABBCCDD
        // A short value replaces only the low bytes. Bytes 01 02 turn 0xAABBCCDD into 0xAABB0201,
        // while without a destination the missing high bytes read as zero and give 0x0201. Six
        // bytes do not fit in a DWORD, so that read fails.
        DWORD withoutDestination;
        int report;
    } cases[] = {
        {"a dword", Stored{REG_DWORD, std::string("\x07\x00\x00\x00", 4)}, 7, 7, 0},
        {"no such value", std::nullopt, REGISTRY_READ_FAILED, REGISTRY_READ_FAILED, 0},
        {"a string of 6 bytes", Stored{REG_SZ, std::string("hello\0", 6)}, REGISTRY_READ_FAILED,
         REGISTRY_READ_FAILED, 0},
        {"4 bytes of binary", Stored{REG_BINARY, "\x01\x02\x03\x04"}, 0x04030201, 0x04030201, 160},
        {"2 bytes of binary", Stored{REG_BINARY, "\x01\x02"}, 0xAABB0201, 0x0201, 160},
        {"a string of 3 bytes", Stored{REG_SZ, std::string("ab\0", 3)}, 0xAA006261, 0x6261, 160},
    };
    for (const auto& c : cases) {
        TemporaryHive fresh;
        SetRaw(kPelvox, "Other", Stored{REG_DWORD, std::string(4, '\0')});
        if (c.stored) SetRaw(kPelvox, "Level", *c.stored);
        DWORD destination = 0xAABBCCDD;
        DWORD result = 0;
        std::string output = StderrOf([&] { result = ReadRegistryDword("Level", &destination); });
        EXPECT_EQ(result, c.result) << c.what;
        // What a failed read leaves in the destination is not part of the expectation.
        if (result != REGISTRY_READ_FAILED) {
            EXPECT_EQ(destination, c.result) << c.what;
        }
        ExpectDiagnostics(output, "", c.report, c.what);

        // The same read without a destination must give the same report, so the diagnostics do not
        // depend on the pointer.
        output = StderrOf([&] { result = ReadRegistryDword("Level", nullptr); });
        EXPECT_EQ(result, c.withoutDestination) << c.what;
        ExpectDiagnostics(output, "", c.report, c.what);
    }
}

// An account that may read the program's keys but not write them: the readers read, the writers
// fail, and the hive stays as it was.
TEST_F(RegistryStore, AReadOnlyKeyIsReadAndRefusesWrites) {
    // In this format %00 stands for a NUL byte, so Name holds 4 bytes, the size its reader returns
    // below. The text is compared again at the end, so even a rewrite that kept the same values in
    // another layout would fail.
    const std::string text =
        "VORPEK-HIVE 1\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\K00] read-only\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\PELVOX] read-only\n"
        "\"Level\"=dword:00000005\n"
        "\"Name\"=sz:\"Ann%00\"\n"
        "END\n";
    hive.Write(text);

    BYTE buffer[8] = {};
    const std::string output = StderrOf([&] {
        EXPECT_EQ(ReadRegistryDword("Level", nullptr), 5u);
        EXPECT_EQ(ReadRegistryString("Name", buffer, sizeof buffer), 4u);
        EXPECT_EQ(WriteRegistryDword("Level", 6), FALSE);
        // A value that does not exist yet is refused just like the change of an existing one.
        EXPECT_EQ(WriteRegistryDword("New", 6), FALSE);
        EXPECT_EQ(WriteRegistryString("Name", "Bob"), FALSE);
    });
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer), "Ann");
    EXPECT_EQ(output, "") << "refused writes are silent";
    EXPECT_EQ(hive.Read(), text);
}

// A status other than the three the string reader names, here from a damaged hive, is traced with
// its code; the DWORD reader and the writers fail without a word of their own.
TEST_F(RegistryStore, AnyOtherRefusalIsTracedWithItsCode) {
    const std::string text = "VORPEK-HIVE 1\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\PELVOX]\n\"Level\"=dword:";
    hive.Write(text);
    const std::string layerReport = hive.path().string() + ":3: ";

    BYTE buffer[8];
    std::string output =
        StderrOf([&] { EXPECT_EQ(ReadRegistryString("Name", buffer, 8), REGISTRY_READ_FAILED); });
    // The layer's message is expected in release builds too, so it is checked and removed before
    // ExpectDiagnostics, which demands silence there. The ASSERT makes sure that the line erased
    // next is really that message.
    ASSERT_EQ(output.find("registry: " + layerReport), 0u) << output;
    output.erase(0, output.find('\n') + 1);
    ExpectDiagnostics(output, "Registry Error 1015 Reading \"Name\"\n", 89, "a damaged hive");

    output = StderrOf([] {
        EXPECT_EQ(ReadRegistryDword("Level", nullptr), REGISTRY_READ_FAILED);
        EXPECT_EQ(WriteRegistryDword("Level", 1), FALSE);
        EXPECT_EQ(WriteRegistryString("Name", "x"), FALSE);
    });
    // Each of the three calls reads the damaged hive anew and yields one message. Removing one per
    // pass must leave nothing, which shows that the module added no words.
    for (int calls = 0; calls < 3; ++calls) {
        EXPECT_EQ(output.find("registry: " + layerReport), 0u) << output;
        output.erase(0, output.find('\n') + 1);
    }
    EXPECT_EQ(output, "");
    // The failed writes must not replace the damaged file with a fresh one.
    EXPECT_EQ(hive.Read(), text);
}

}  // namespace
