// The registry calls as the program meets them, on a hive in a folder of the test's own.

#include "temporary_hive.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test its own hive, since the framework builds a new fixture for every test. The
// helpers work on paths below HKEY_LOCAL_MACHINE, and the handles they hand out are the caller's
// to close.
class RegistryApi : public testing::Test {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a
    // failure the test therefore goes on, with whatever the call left in the handle.
    HKEY Create(LPCSTR path, REGSAM access = KEY_ALL_ACCESS, DWORD* disposition = nullptr) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                  nullptr, &key, disposition),
                  ERROR_SUCCESS)
            << path;
        return key;
    }
    // Hands the code back unchecked, because many callers expect a refusal.
    LONG Open(LPCSTR path, REGSAM access, HKEY* key) {
        return RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, access, key);
    }
    // Stores exactly the bytes given: a closing NUL is stored only if the caller put it in the
    // string.
    void Set(HKEY key, LPCSTR name, DWORD kind, const std::string& bytes) {
        EXPECT_EQ(RegSetValueExA(key, name, 0, kind, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }

    // The NUL-terminated text of a value, or the code of a failed query.
    std::string QueryText(HKEY key, LPCSTR name) {
        // One byte less than the buffer is offered, so the last one stays zero and ends the text
        // even if the value was stored without a NUL. A value longer than 15 bytes comes back as
        // an error text.
        char buffer[16] = {};
        DWORD size = sizeof buffer - 1;
        const LONG code =
            RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
        return code == ERROR_SUCCESS ? buffer : "error " + std::to_string(code);
    }

    // Built before the test body runs, so the environment variable already points at the new file
    // when the first registry call is made.
    TemporaryHive hive;
};

// One table over the stored value and the room given for it: the code, the size reported, the
// kind, and the buffer, whose bytes past what was copied stay as they were.
TEST_F(RegistryApi, QueryReportsSizesAndCopiesExactlyTheStoredBytes) {
    const std::string withNul("abc\0", 4);
    const std::string dword("\x01\x02\x03\x04", 4);
    const struct {
        const char* what;
        DWORD kind;
        std::string stored;
        bool noBuffer;
        // Passed in as the size, which the call then replaces with the stored length.
        DWORD room;
        LONG code;
        std::string buffer;  // the first room + 2 bytes after the call; '.' is an untouched byte
    } cases[] = {
        {"string, no buffer", REG_SZ, withNul, true, 0, ERROR_SUCCESS, ".."},
        {"string, one short", REG_SZ, withNul, false, 3, ERROR_MORE_DATA, "....."},
        {"string, none of it", REG_SZ, withNul, false, 0, ERROR_MORE_DATA, ".."},
        {"string, exact", REG_SZ, withNul, false, 4, ERROR_SUCCESS, std::string("abc\0..", 6)},
        {"string, one spare", REG_SZ, withNul, false, 5, ERROR_SUCCESS, std::string("abc\0...", 7)},
        {"string, large", REG_SZ, withNul, false, 9, ERROR_SUCCESS, std::string("abc\0.......", 11)},
        {"string without NUL, exact", REG_SZ, "abc", false, 3, ERROR_SUCCESS, "abc.."},
        {"string without NUL, spare", REG_SZ, "abc", false, 6, ERROR_SUCCESS, "abc....."},
        {"empty value", REG_BINARY, "", false, 2, ERROR_SUCCESS, "...."},
        {"dword, exact", REG_DWORD, dword, false, 4, ERROR_SUCCESS, dword + ".."},
        {"dword, short", REG_DWORD, dword, false, 2, ERROR_MORE_DATA, "...."},
    };
    HKEY key = Create("SOFTWARE\\Sizes");
    for (const auto& c : cases) {
        // The same value is overwritten on each turn, so its kind and length must both be
        // replaced, not just its bytes.
        Set(key, "v", c.kind, c.stored);
        // The two bytes beyond the room stand guard: a call that writes past the size it was given
        // changes a dot.
        std::string buffer(c.room + 2, '.');
        DWORD kind = REG_NONE;
        DWORD size = c.room;
        const LONG code = RegQueryValueExA(
            key, "v", nullptr, &kind, c.noBuffer ? nullptr : reinterpret_cast<BYTE*>(buffer.data()), &size);
        EXPECT_EQ(code, c.code) << c.what;
        // The full stored length is reported even when nothing was copied. With "abc" and its NUL
        // stored and room for 3, the code is ERROR_MORE_DATA, the size is 4 and the five dots
        // remain.
        EXPECT_EQ(size, c.stored.size()) << c.what;
        // No case stores REG_NONE, the starting value, so a kind that was never written would
        // show, also where the data did not fit.
        EXPECT_EQ(kind, c.kind) << c.what;
        // No terminator is added to a string stored without one: "abc" with room for 6 leaves all
        // five bytes after it untouched.
        EXPECT_EQ(buffer, c.buffer) << c.what;
    }
    RegCloseKey(key);
}

TEST_F(RegistryApi, CreatesOpensAndNamesKeysAsThePlatformDoes) {
    HKEY key = nullptr;
    EXPECT_EQ(Open("SOFTWARE\\Missing", KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(hive.Read(), "") << "opening a missing key creates nothing";

    DWORD disposition = 0;
    HKEY nested = Create("Software\\Maker\\Game", KEY_ALL_ACCESS, &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    Set(nested, "Level", REG_DWORD, std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(RegCloseKey(nested), ERROR_SUCCESS);

    // The keys above were made too; names match in any case and keep the case they were made in.
    for (LPCSTR path : {"SOFTWARE", "software\\MAKER", "SOFTWARE\\maker\\game"}) {
        EXPECT_EQ(Open(path, KEY_READ, &key), ERROR_SUCCESS) << path;
        EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    }
    Create("SOFTWARE\\MAKER\\GAME", KEY_ALL_ACCESS, &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    EXPECT_NE(hive.Read().find("[HKEY_LOCAL_MACHINE\\Software\\Maker\\Game]"), std::string::npos)
        << hive.Read();

    // A key opens relative to an open key as well, and an empty path opens that key again.
    HKEY maker = nullptr;
    ASSERT_EQ(Open("SOFTWARE\\MAKER", KEY_READ, &maker), ERROR_SUCCESS);
    HKEY game = nullptr;
    ASSERT_EQ(RegOpenKeyExA(maker, "game", 0, KEY_READ, &game), ERROR_SUCCESS);
    HKEY again = nullptr;
    ASSERT_EQ(RegOpenKeyExA(game, nullptr, 0, KEY_READ, &again), ERROR_SUCCESS);
    DWORD level = 0, size = sizeof level;
    // The value was set as "Level" through a handle closed since, and is found here in another
    // case through a key opened by three relative steps.
    EXPECT_EQ(RegQueryValueExA(again, "LEVEL", nullptr, nullptr, reinterpret_cast<BYTE*>(&level), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(level, 2u);
    // A missing value gives the same code as a missing key.
    EXPECT_EQ(RegQueryValueExA(again, "Score", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    for (HKEY open : {maker, game, again}) RegCloseKey(open);

    // An empty name between two backslashes makes the path malformed, which is told apart from a
    // key that is not there.
    EXPECT_EQ(Open("SOFTWARE\\\\Maker", KEY_READ, &key), ERROR_BAD_PATHNAME);
}

TEST_F(RegistryApi, RefusesBadHandlesAndMissingRights) {
    // Closing the null handle is refused without harm (the platform's NT behaviour); closing a
    // predefined root succeeds and leaves it usable.
    EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);

    // Creating a key below the root just closed also shows that the root still works.
    HKEY writer = Create("SOFTWARE\\Rights");
    Set(writer, "v", REG_SZ, std::string("x\0", 2));
    HKEY reader = nullptr;
    ASSERT_EQ(Open("SOFTWARE\\Rights", KEY_READ, &reader), ERROR_SUCCESS);
    // Rights belong to the handle, not the key: three handles are open on one key, and this one
    // may set values but not query them.
    HKEY setter = nullptr;
    ASSERT_EQ(Open("SOFTWARE\\Rights", KEY_SET_VALUE, &setter), ERROR_SUCCESS);
    const BYTE data[] = {'y', 0};
    DWORD size = 0;
    EXPECT_EQ(RegSetValueExA(reader, "v", 0, REG_SZ, data, 2), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegQueryValueExA(setter, "v", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegSetValueExA(setter, "v", 0, REG_SZ, data, 2), ERROR_SUCCESS);

    for (HKEY key : {writer, reader, setter}) EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // No key is opened between the closing loop and these calls, so the old handle values cannot
    // have been given to new keys. Keep that order, or a stale handle might name a live key.
    EXPECT_EQ(RegCloseKey(reader), ERROR_INVALID_HANDLE) << "closed twice";
    EXPECT_EQ(RegQueryValueExA(reader, "v", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueExA(writer, "v", 0, REG_SZ, data, 2), ERROR_INVALID_HANDLE);
    HKEY key = nullptr;
    // A closed handle is refused as the starting point of a relative path too.
    EXPECT_EQ(RegOpenKeyExA(reader, "Sub", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryApi, AReadOnlyKeyIsReadButNeverWritten) {
    const std::string text =
        "VORPEK-HIVE 1\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Locked] read-only\n"
        "\"v\"=sz:\"kept%00\"\n"
        "END\n";
    hive.Write(text);

    HKEY key = nullptr;
    // Each of these masks asks for at least one right to write. The refusal comes when the key is
    // opened, and adding KEY_READ to the mask does not soften it.
    for (REGSAM access :
         {KEY_ALL_ACCESS, KEY_WRITE, KEY_SET_VALUE, KEY_CREATE_SUB_KEY, KEY_READ | KEY_SET_VALUE}) {
        EXPECT_EQ(Open("SOFTWARE\\Locked", access, &key), ERROR_ACCESS_DENIED) << std::hex << access;
        // Creating a key that exists amounts to opening it, so the same check has to apply on this
        // way in.
        EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Locked", 0, nullptr, 0, access, nullptr,
                                  &key, nullptr),
                  ERROR_ACCESS_DENIED)
            << std::hex << access;
    }
    // Only KEY_READ is asked for, so the refusal comes from the parent being read-only and not
    // from the rights requested.
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Locked\\Child", 0, nullptr, 0, KEY_READ, nullptr,
                              &key, nullptr),
              ERROR_ACCESS_DENIED)
        << "a subkey is a change to its parent";

    for (REGSAM access : {KEY_READ, KEY_QUERY_VALUE}) {
        ASSERT_EQ(Open("SOFTWARE\\Locked", access, &key), ERROR_SUCCESS) << std::hex << access;
        EXPECT_EQ(QueryText(key, "v"), "kept");
        RegCloseKey(key);
    }
    // None of the refused calls may have touched the file, not even to write the same hive again
    // in its own layout.
    EXPECT_EQ(hive.Read(), text);
}

// Only a change rewrites the file, so a hive edited by hand keeps its comments until then; a key
// that an edit removed while it was open is reported as deleted.
TEST_F(RegistryApi, TheFileChangesOnlyWithTheHive) {
    const std::string text =
        "VORPEK-HIVE 1\n"
        "# edited by hand\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Game]\n"
        "END\n";
    hive.Write(text);
    DWORD disposition = 0;
    HKEY key = Create("software\\game", KEY_ALL_ACCESS, &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    // A rewrite would show here: it would drop the comment and add a line for SOFTWARE, which this
    // text names only inside a path.
    EXPECT_EQ(hive.Read(), text);

    // Replaces the file behind the open handle, so the next call must notice the new contents and
    // not answer from what it read before.
    hive.Write("VORPEK-HIVE 1\nEND\n");
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    // Setting a value must not bring the removed key back.
    EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_NONE, nullptr, 0), ERROR_KEY_DELETED);
    RegCloseKey(key);
}

TEST_F(RegistryApi, ANullOrEmptyValueNameIsTheDefaultValue) {
    HKEY key = Create("SOFTWARE\\Default");
    // Stored under a null name and read back under an empty one, so both have to lead to the same
    // value.
    Set(key, nullptr, REG_SZ, std::string("d\0", 2));
    EXPECT_EQ(QueryText(key, ""), "d");
    RegCloseKey(key);
}

}  // namespace
