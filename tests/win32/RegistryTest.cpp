/*
 * Checks the registry calls against a system.reg put as text into a temporary Wine prefix. A test
 * points WINEPREFIX or HOME at its directory, puts the file in place, opens a key, and compares
 * the status, the size and the bytes a query hands back. A size goes in as the room in the buffer
 * and comes out as the bytes needed, so it is set again unless the last answer is wanted. The
 * environment belongs to the whole process, so these tests cannot run side by side on threads of
 * one process.
 */
#include "Registry.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Each test gets a prefix of its own with the system.reg it writes.
class RegistryTest : public testing::Test {
protected:
    void WriteRegistry(const std::string& body) {
        // Adds the first line that marks a registry file, so body starts at a section. Bodies are
        // raw strings because the file has escapes of its own: Software\\Game there is the path
        // Software\Game.
        testsupport::WriteFile(prefix.Path() / "system.reg", "WINE REGISTRY Version 2\n" + body);
    }

    // Declared before winePrefix, whose initialiser reads its path; destruction runs in reverse,
    // so the variable is put back before the directory is removed.
    testsupport::TempDir prefix;
    testsupport::ScopedEnv winePrefix{"WINEPREFIX", prefix.Path().string()};
};

// Opens a key below HKEY_LOCAL_MACHINE and closes it at the end of the scope.
class Key {
public:
    // A failed open is kept in result and not reported here, so a test must check result before it
    // uses handle. The null initialiser of handle has run by the time its address is passed.
    explicit Key(const char* path) { result = RegOpenKeyA(HKEY_LOCAL_MACHINE, path, &handle); }
    // Closes only what was opened. EXPECT is used because gtest's ASSERT macros cannot be used in
    // a destructor.
    ~Key() {
        if (result == ERROR_SUCCESS) {
            EXPECT_EQ(RegCloseKey(handle), ERROR_SUCCESS);
        }
    }
    LONG result;
    HKEY handle = nullptr;
};

std::string Repeat(char c, std::size_t count) {
    return std::string(count, c);
}

// The two values lie on either side of a 256-byte buffer: 255 letters and the NUL make 256 and
// fit, 256 letters and the NUL make 257 and do not.
TEST_F(RegistryTest, BufferAndSizeProtocolOfNamedValues) {
    WriteRegistry(R"([Software\\Game] 1
"Fits"=")" + Repeat('a', 255) +
                  R"("
"OneTooMany"=")" + Repeat('b', 256) +
                  "\"\n");
    Key key("Software\\Game");
    ASSERT_EQ(key.result, ERROR_SUCCESS);

    std::vector<char> buffer(256, 'Z');
    DWORD size = 256;
    DWORD type = 0;
    ASSERT_EQ(
        RegQueryValueExA(key.handle, "Fits", nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(size, 256u) << "the size counts the terminating NUL";
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(std::string(buffer.data()), Repeat('a', 255));

    buffer.assign(256, 'Z');
    size = 256;
    EXPECT_EQ(RegQueryValueExA(key.handle, "OneTooMany", nullptr, nullptr,
                               reinterpret_cast<LPBYTE>(buffer.data()), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 257u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), Repeat('Z', 256))
        << "a short buffer is left untouched";

    size = 0;
    EXPECT_EQ(RegQueryValueExA(key.handle, "OneTooMany", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 257u) << "no buffer: the size needed";

    // size still holds the 257 of the query before, so the buffer gets exactly the room needed and
    // size goes in unchanged.
    buffer.assign(size, 'Z');
    EXPECT_EQ(RegQueryValueExA(key.handle, "OneTooMany", nullptr, nullptr,
                               reinterpret_cast<LPBYTE>(buffer.data()), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::string(buffer.data()), Repeat('b', 256));
}

TEST_F(RegistryTest, NamedValueErrors) {
    WriteRegistry(R"([Software\\Game] 1
"Here"="x"
)");
    Key key("Software\\Game");
    ASSERT_EQ(key.result, ERROR_SUCCESS);
    char buffer[8];
    DWORD size = sizeof buffer;
    DWORD reserved = 0;
    EXPECT_EQ(
        RegQueryValueExA(key.handle, "Absent", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
        ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExA(key.handle, "", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_FILE_NOT_FOUND)
        << "no default value was set";
    // The reserved argument must be null; a pointer is refused even though it points at zero.
    EXPECT_EQ(
        RegQueryValueExA(key.handle, "Here", &reserved, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
        ERROR_INVALID_PARAMETER);
    EXPECT_EQ(
        RegQueryValueExA(key.handle, "Here", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), nullptr),
        ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, DefaultValueThroughTheLegacyCall) {
    WriteRegistry(R"([Software\\Game] 1
@="C:\\Games\\game.exe"
[Software\\Game\\NoDefault] 1
"Other"="x"
)");
    Key key("Software\\Game");
    ASSERT_EQ(key.result, ERROR_SUCCESS);

    char buffer[256];
    LONG size = sizeof buffer;
    // An empty sub-key name reads the default value of the key itself. Once the file's doubled
    // backslashes are single, the text has 17 characters, so 18 with the NUL.
    ASSERT_EQ(RegQueryValueA(key.handle, "", buffer, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::string(buffer), "C:\\Games\\game.exe");
    EXPECT_EQ(size, 18);

    // Four bytes are too few, so the call fails but still reports 18; with no buffer it reports 18
    // and succeeds.
    size = 4;
    EXPECT_EQ(RegQueryValueA(key.handle, "", buffer, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 18);
    size = 0;
    EXPECT_EQ(RegQueryValueA(key.handle, "", nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 18);

    size = sizeof buffer;
    ASSERT_EQ(RegQueryValueA(key.handle, "NoDefault", buffer, &size), ERROR_SUCCESS)
        << "a sub-key is opened, read and closed";
    EXPECT_EQ(std::string(buffer), "") << "a default value never set reads as empty text";
    EXPECT_EQ(size, 1);

    size = sizeof buffer;
    EXPECT_EQ(RegQueryValueA(key.handle, "Absent", buffer, &size), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, NamesMatchWithLetterCaseAside) {
    WriteRegistry(R"([Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Varenhold] 1
"UninstallString"="\"C:\\Program Files\\Talvoran\\uninst.exe\" /x"
)");
    Key key("SOFTWARE\\MICROSOFT\\windows\\currentVERSION\\uninstall\\talvoran varenhold");
    ASSERT_EQ(key.result, ERROR_SUCCESS);
    char buffer[256];
    DWORD size = sizeof buffer;
    ASSERT_EQ(RegQueryValueExA(key.handle, "uninstallSTRING", nullptr, nullptr,
                               reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::string(buffer), "\"C:\\Program Files\\Talvoran\\uninst.exe\" /x");
}

TEST_F(RegistryTest, KeysOf32BitInstallersAreFoundBelowWow6432Node) {
    // Both has different data in its two places, so the text read tells which key answered. The
    // key below System is there so that a redirection outside SOFTWARE would find it and fail the
    // test.
    WriteRegistry(R"([Software\\Wow6432Node\\Game32] 1
"V"="thirty-two"
[Software\\Wow6432Node\\Both] 1
"V"="thirty-two"
[Software\\Both] 1
"V"="sixty-four"
[System\\Wow6432Node\\Elsewhere] 1
)");
    const auto read = [](const char* path) {
        Key key(path);
        if (key.result != ERROR_SUCCESS)
            return "(absent)"s;
        char buffer[64];
        DWORD size = sizeof buffer;
        RegQueryValueExA(key.handle, "V", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size);
        return std::string(buffer);
    };
    EXPECT_EQ(read("SOFTWARE\\Game32"), "thirty-two");
    EXPECT_EQ(read("Software\\Both"), "sixty-four") << "the 64-bit key comes first";
    EXPECT_EQ(read("System\\Elsewhere"), "(absent)") << "only keys below SOFTWARE are redirected";
}

TEST_F(RegistryTest, MissingRegistryFileOrKey) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyA(HKEY_LOCAL_MACHINE, "Software\\Game", &key), ERROR_FILE_NOT_FOUND)
        << "no system.reg";
    WriteRegistry(R"([Software\\Game] 1
)");
    EXPECT_EQ(RegOpenKeyA(HKEY_LOCAL_MACHINE, "Software\\Gam", &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyA(HKEY_LOCAL_MACHINE, "Software\\Game\\Sub", &key), ERROR_FILE_NOT_FOUND);
    // WriteFile is called directly because WriteRegistry would add the header. Without that first
    // line the whole file counts for nothing, even the well-formed section in it.
    testsupport::WriteFile(prefix.Path() / "system.reg", R"(not a registry
[Software\\Game] 1
)");
    EXPECT_EQ(RegOpenKeyA(HKEY_LOCAL_MACHINE, "Software\\Game", &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, HandlesOpenRelativeKeysAndCloseOnce) {
    WriteRegistry(R"([Software\\Game\\Sub] 1
"V"="x"
)");
    HKEY parent = nullptr;
    ASSERT_EQ(RegOpenKeyA(HKEY_LOCAL_MACHINE, "Software\\Game", &parent), ERROR_SUCCESS)
        << "a key that only has sub-keys exists";
    HKEY child = nullptr;
    ASSERT_EQ(RegOpenKeyA(parent, "Sub", &child), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(child, "V", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 2u);

    // same is the handle of parent and not a second one, so it gets no close of its own; the
    // second close of parent below is already refused.
    HKEY same = nullptr;
    EXPECT_EQ(RegOpenKeyA(parent, "", &same), ERROR_SUCCESS);
    EXPECT_EQ(same, parent) << "an empty sub-key hands back the key itself";

    EXPECT_EQ(RegCloseKey(child), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(parent), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(parent), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueExA(child, "V", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
}

// Within a read-ahead the keys it names come from one reading of the file,
// made at the first open; every other key, and every key after it ends, is
// read afresh.
TEST_F(RegistryTest, AReadAheadAnswersItsKeysFromOneReading) {
    WriteRegistry(R"([Software\\First] 1
@="first"
[Software\\Wow6432Node\\Second] 1
@="second"
)");
    {
        // Lasts for the enclosing block. The second name differs in letter case from the file and
        // its key is stored below Wow6432Node, so a read-ahead must follow the same lookup rules
        // as a plain open.
        const RegistryReadAhead readAhead({"Software\\First", "SOFTWARE\\second", "Software\\Absent"});
        {
            Key first("software\\FIRST");
            ASSERT_EQ(first.result, ERROR_SUCCESS);
        }
        // Wine rewrites the file while the clock reads it.
        WriteRegistry(R"([Software\\Third] 1
@="third"
)");
        // The file now has only Third, so Second can come only from the reading made when First
        // was opened.
        Key second("Software\\Second");
        EXPECT_EQ(second.result, ERROR_SUCCESS) << "the key read with the first";
        char buffer[16];
        LONG size = sizeof buffer;
        ASSERT_EQ(RegQueryValueA(second.handle, "", buffer, &size), ERROR_SUCCESS);
        EXPECT_EQ(std::string(buffer), "second");
        EXPECT_EQ(Key("Software\\Absent").result, ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(Key("Software\\Third").result, ERROR_SUCCESS) << "a key not named is read afresh";
    }
    EXPECT_EQ(Key("Software\\First").result, ERROR_FILE_NOT_FOUND) << "after it, every key is read afresh";
    EXPECT_EQ(Key("Software\\Third").result, ERROR_SUCCESS);
}

// Does not use the RegistryTest fixture, which would set WINEPREFIX. With the variable removed,
// the file is looked for in .wine below HOME.
TEST(RegistryPrefix, WithoutWinePrefixTheUsersDefaultPrefixIsRead) {
    testsupport::TempDir home;
    testsupport::WriteFile(home.Path() / ".wine" / "system.reg",
                           R"(WINE REGISTRY Version 2
[Software\\Game] 1
@="home"
)");
    testsupport::ScopedEnv noPrefix("WINEPREFIX", std::nullopt);
    testsupport::ScopedEnv homeDir("HOME", home.Path().string());
    char buffer[16];
    LONG size = sizeof buffer;
    ASSERT_EQ(RegQueryValueA(HKEY_LOCAL_MACHINE, "Software\\Game", buffer, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::string(buffer), "home");
}

TEST(RegistryPrefix, FileWrittenByWine) {
    testsupport::TempDir prefix;
    testsupport::WriteFile(prefix.Path() / "system.reg",
                           testsupport::ReadFile(std::string(TALVORAN_TEST_DATA) + "/wine-system.reg"));
    testsupport::ScopedEnv winePrefix("WINEPREFIX", prefix.Path().string());

    Key key("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran32");
    ASSERT_EQ(key.result, ERROR_SUCCESS) << "found below Wow6432Node";
    char buffer[256];
    DWORD size = sizeof buffer;
    ASSERT_EQ(RegQueryValueExA(key.handle, "UninstallString", nullptr, nullptr,
                               reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::string(buffer), "C:\\Games\\T32\\uninst.exe");

    Key varenhold("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Varenhold");
    ASSERT_EQ(varenhold.result, ERROR_SUCCESS);
    size = sizeof buffer;
    DWORD type = 0;
    ASSERT_EQ(
        RegQueryValueExA(varenhold.handle, "Multi", nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(type, REG_MULTI_SZ);
    // Built from size because the data has NULs inside: 3 + 1 + 3 + 1 + 1 = 9 bytes, the last NUL
    // ending the list. The s suffix keeps them in the expected text too.
    EXPECT_EQ(std::string(buffer, size), "one\0two\0\0"s);
}

} // namespace
