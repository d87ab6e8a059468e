/*
 * Checks the reading of Wine's system.reg text by three ways in: ParseSystemReg over a whole text,
 * ParseSystemRegKeys over a text for named keys, and LoadSystemRegKeys from a file in chunks. One
 * table compares values of a stored file with the exact bytes QueryData gives; another feeds
 * short, mostly damaged files to all three ways and expects one answer. The other tests cover what
 * counts as no file, which keys are kept, and shortened copies of the stored file, measured
 * against its whole parse.
 */
#include "SystemReg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace std::string_literals;

namespace {

// Gives nothing when either the key or the value is missing. Data that is there but empty gives an
// empty string instead, and the EmptyHex row relies on that difference. The result owns its text,
// so registry may be a temporary.
std::optional<std::string> QueryText(const SystemReg& registry, const std::string& keyPath,
                                     const std::string& valueName) {
    const RegKey* key = registry.FindKey(keyPath);
    if (key == nullptr)
        return std::nullopt;
    const RegValue* value = key->FindValue(valueName);
    if (value == nullptr)
        return std::nullopt;
    return QueryData(*value);
}

// Parsed once, at the first call, and kept to the program's end, so pointers from FindKey stay
// good across tests. Being local to the function, it is read inside a test, where an exception for
// a missing data file becomes a test failure.
const SystemReg& WineWrittenRegistry() {
    static const SystemReg registry =
        ParseSystemReg(testsupport::ReadFile(std::string(TALVORAN_TEST_DATA) + "/wine-system.reg"));
    return registry;
}

const std::string VarenholdKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Varenhold";
// The escaped bytes are the UTF-8 letters of Ünïcode. The literal is split because a hex escape
// takes in every hex digit that follows it, and the c of code would be read as part of \xaf.
const std::string ProbeKey = "Software\\TalvoranProbe\\Weird [Key] \xc3\x9cn\xc3\xaf"
                             "code";

struct WineValueCase {
    // Becomes the last part of the test's name through the function given to
    // INSTANTIATE_TEST_SUITE_P, so it must be unique in the table and hold only letters, digits
    // and underscores.
    const char* Name;
    std::string Key;
    std::string Value;
    DWORD Type;
    std::string Expected; // as the 8-bit query hands it out, terminator included
};

class WineWrittenFile : public testing::TestWithParam<WineValueCase> {};

TEST_P(WineWrittenFile, ValueReadsBackAsWineStoredIt) {
    const WineValueCase& row = GetParam();
    const RegKey* key = WineWrittenRegistry().FindKey(row.Key);
    ASSERT_NE(key, nullptr) << row.Key;
    const RegValue* value = key->FindValue(row.Value);
    ASSERT_NE(value, nullptr) << row.Value;
    EXPECT_EQ(value->Type, row.Type);
    EXPECT_EQ(QueryData(*value), row.Expected);
}

// Expected text ends in an explicit \0, and the s suffix keeps it and the NULs inside, where a
// plain literal would stop at the first. REG_DWORD and REG_BINARY data get no terminator: 0x1234
// reads as the bytes 34 12 00 00, low byte first, and the blob as 16 + 16 + 2 = 34 bytes. Some
// literals are split where the next character would otherwise join a hex escape.
INSTANTIATE_TEST_SUITE_P(
    Values, WineWrittenFile,
    testing::Values(
        WineValueCase{"DefaultValueWithBackslashes",
                      "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\talvoran.exe", "", REG_SZ,
                      "C:\\Games\\Talvoran\\talvoran.exe\0"s},
        WineValueCase{"QuotedCommandLine", VarenholdKey, "UninstallString", REG_SZ,
                      "\"C:\\Program Files\\Talvoran\\uninst.exe\" /x\0"s},
        WineValueCase{"HexEscapesAndSurrogatePair", VarenholdKey, "DisplayName", REG_SZ,
                      "Talvoran \xe2\x80\x93 Caf\xc3\xa9 \xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x98\x80\0"s},
        WineValueCase{"Dword", VarenholdKey, "EstimatedSize", REG_DWORD, "\x34\x12\0\0"s},
        WineValueCase{"ExpandString", VarenholdKey, "InstallLocation", REG_EXPAND_SZ,
                      "%ProgramFiles%\\Talvoran\0"s},
        WineValueCase{"MultiString", VarenholdKey, "Multi", REG_MULTI_SZ, "one\0two\0\0"s},
        WineValueCase{"TrailingBackslash", VarenholdKey, "Value With Spaces", REG_SZ,
                      "trailing backslash\\\0"s},
        WineValueCase{"BinaryOverContinuationLines", VarenholdKey, "Blob", REG_BINARY,
                      "\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff"
                      "\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff\x00\x11"s},
        WineValueCase{"ValueNamedAtSignIsNotTheDefault", ProbeKey, "@", REG_SZ, "value named at-sign\0"s},
        WineValueCase{"ControlEscapesOctalAndRawDelete", ProbeKey, "Controls", REG_SZ,
                      "tab\there nl\nhere cr\rhere esc\x1b bel\a nul-then-digit:\x01"
                      "5 del\x7f\0"s},
        WineValueCase{"HexEscapeTakesAtMostFourDigits", ProbeKey, "HexThenHexDigit", REG_SZ,
                      "Caf\xc3\xa9"
                      "abc \xc3\xa9z \xe6\x9d\xb1"
                      "F\0"s},
        WineValueCase{"EscapedQuotesInNameAndData", ProbeKey, "Name \"with\" \\quotes\\ = [x]", REG_SZ,
                      "quote\" backslash\\ brackets[] equals= semicolon; hash#\0"s},
        WineValueCase{"NonAsciiNameLooksUpWithOtherCase", ProbeKey, "\xc3\xa9T\xc3\x89 NAME", REG_SZ, "x\0"s},
        WineValueCase{
            "KeyNameInOtherCase",
            "SOFTWARE\\microsoft\\WINDOWS\\currentversion\\uninstall\\{8a1f-talvoran} mixed case KEY",
            "uninstallstring", REG_SZ, "C:\\GAMES\\talvoran\\UNINST.EXE\0"s},
        WineValueCase{"Wow64Key",
                      "Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran32",
                      "UninstallString", REG_SZ, "C:\\Games\\T32\\uninst.exe\0"s}),
    [](const testing::TestParamInfo<WineValueCase>& row) { return std::string(row.param.Name); });

TEST(WineWrittenFile, KeysWithoutValuesAndLinkKeysAreThere) {
    const SystemReg& registry = WineWrittenRegistry();
    EXPECT_NE(registry.FindKey("Software\\Microsoft\\Windows\\CurrentVersion"), nullptr)
        << "Wine does not write keys that only hold sub-keys";
    const RegKey* leaf = registry.FindKey("Software\\TalvoranProbe\\EmptyLeaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->Values.empty());
    const RegKey* link =
        registry.FindKey("Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths");
    ASSERT_NE(link, nullptr);
    const RegValue* target = link->FindValue("SymbolicLinkValue");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Type, REG_LINK);
    // Counts the characters times two: the link target is kept as 16-bit units with no NUL at its
    // end.
    EXPECT_EQ(target->Data.size(), 2 * std::string("\\Registry\\Machine\\Software\\Microsoft\\Windows\\"
                                                   "CurrentVersion\\App Paths")
                                           .size());
    EXPECT_EQ(registry.FindKey(ProbeKey)->FindValue(""), nullptr) << "\"@\" is a name, not the default value";
}

// Each row is a whole file; the row says what one value reads as afterwards
// (nothing: the value, or its key, is not there).
struct DamagedCase {
    const char* Name;
    std::string File;
    std::string Key;
    std::string Value;
    std::optional<std::string> Expected;
};

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, ReadsWhatIsWholeAndSkipsTheRest) {
    const DamagedCase& row = GetParam();
    const SystemReg registry = ParseSystemReg(row.File);
    EXPECT_EQ(QueryText(registry, row.Key, row.Value), row.Expected);
}

// Asked for one key, the file reads the same, whether it is all in memory or
// read a few bytes at a time, lines cut at every place.
TEST_P(DamagedFile, ReadsTheSameWhenOnlyItsKeyIsAskedFor) {
    const DamagedCase& row = GetParam();
    EXPECT_EQ(QueryText(ParseSystemRegKeys(row.File, {row.Key}), row.Key, row.Value), row.Expected);
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "system.reg", row.File);
    // With chunks of one byte every line and escape arrives in pieces; three bytes makes the cuts
    // fall at other places. Each size loads the file anew, and SCOPED_TRACE names the size in a
    // failure.
    for (std::size_t chunkSize : {std::size_t{1}, std::size_t{3}, SystemRegChunkSize}) {
        SCOPED_TRACE(chunkSize);
        const SystemReg asked = LoadSystemRegKeys(dir / "system.reg", {row.Key}, chunkSize);
        EXPECT_EQ(QueryText(asked, row.Key, row.Value), row.Expected);
    }
}

// Ends in a line break, so a row can go on at once with a section or a value. Rows about the first
// line or its ending write it out instead.
const std::string Header = "WINE REGISTRY Version 2\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    testing::Values(
        DamagedCase{"Empty", "", "A", "V", std::nullopt},
        DamagedCase{"NotARegistryFile", "REGEDIT4\n[A]\n\"V\"=\"x\"\n", "A", "V", std::nullopt},
        DamagedCase{"HeaderWithOtherVersion", "WINE REGISTRY Version 1\n[A] 1\n\"V\"=\"x\"\n", "A", "V",
                    std::nullopt},
        DamagedCase{"HeaderOnly", "WINE REGISTRY Version 2", "A", "V", std::nullopt},
        DamagedCase{"ValueCutMidLine", Header + "[A] 1\n\"V\"=\"abc", "A", "V", std::nullopt},
        DamagedCase{"NameCutMidLine", Header + "[A] 1\n\"Val", "A", "Val", std::nullopt},
        DamagedCase{"SectionCutMidLine", Header + "[A\\B", "A\\B", "", std::nullopt},
        DamagedCase{"ValuesOfABrokenSectionAreDropped", Header + "[A] 1\n[B\n\"V\"=\"x\"\n", "A", "V",
                    std::nullopt},
        DamagedCase{"ValueBeforeAnySection", Header + "\"V\"=\"x\"\n[A] 1\n", "A", "V", std::nullopt},
        DamagedCase{"EscapeAtEndOfLine", Header + "[A] 1\n\"V\"=\"abc\\\n\"W\"=\"ok\"\n", "A", "V",
                    std::nullopt},
        DamagedCase{"LineAfterABadOneStillReads", Header + "[A] 1\n\"V\"=\"abc\\\n\"W\"=\"ok\"\n", "A", "W",
                    "ok\0"s},
        DamagedCase{"LoneHexEscapeIsAnX", Header + "[A] 1\n\"V\"=\"a\\xz\"\n", "A", "V", "axz\0"s},
        DamagedCase{"UnknownEscapeIsTheCharacter", Header + "[A] 1\n\"V\"=\"\\q\\[\"\n", "A", "V", "q[\0"s},
        DamagedCase{"UnpairedSurrogate", Header + "[A] 1\n\"V\"=\"\\xd800!\"\n", "A", "V",
                    "\xef\xbf\xbd!\0"s},
        DamagedCase{"RawUtf8AndStrayLatin1", Header + "[A] 1\n\"V\"=\"\xc3\xa9/\xe9\"\n", "A", "V",
                    "\xc3\xa9/\xc3\xa9\0"s},
        DamagedCase{"HexContinuationAtEndOfFile", Header + "[A] 1\n\"V\"=hex:01,02,\\", "A", "V",
                    std::nullopt},
        DamagedCase{"HexByteTooLarge", Header + "[A] 1\n\"V\"=hex:1ff\n", "A", "V", std::nullopt},
        DamagedCase{"HexWithJunk", Header + "[A] 1\n\"V\"=hex:01,zz\n", "A", "V", std::nullopt},
        DamagedCase{"EmptyHex", Header + "[A] 1\n\"V\"=hex:\n", "A", "V", ""},
        DamagedCase{"DwordWithoutDigits", Header + "[A] 1\n\"V\"=dword:\n", "A", "V", std::nullopt},
        DamagedCase{"DwordTooLong", Header + "[A] 1\n\"V\"=dword:123456789\n", "A", "V", std::nullopt},
        DamagedCase{"UnknownDataForm", Header + "[A] 1\n\"V\"=str(5):\"x\"\n", "A", "V", std::nullopt},
        DamagedCase{"MissingEquals", Header + "[A] 1\n\"V\" \"x\"\n", "A", "V", std::nullopt},
        DamagedCase{"WindowsLineEnds", "WINE REGISTRY Version 2\r\n[A] 1\r\n\"V\"=\"x\"\r\n", "A", "V",
                    "x\0"s},
        DamagedCase{"IndentedLines", Header + "  [A] 1\n\t\"V\" = \"x\"\n", "A", "V", "x\0"s},
        DamagedCase{"LastValueOfANameCounts", Header + "[A] 1\n\"V\"=\"one\"\n\"v\"=\"two\"\n", "A", "V",
                    "two\0"s},
        DamagedCase{"RepeatedSectionsMerge", Header + "[A] 1\n\"V\"=\"x\"\n[B] 1\n[a] 2\n\"W\"=\"y\"\n", "A",
                    "V", "x\0"s},
        DamagedCase{"EmptyPathComponentsIgnored", Header + "[A\\\\\\\\B\\\\] 1\n\"V\"=\"x\"\n", "A\\B", "V",
                    "x\0"s},
        DamagedCase{"CommentsAndMetadataSkipped",
                    Header + ";; comment\n#arch=win64\n[A] 1\n#time=1\n#class=\"c\"\n\"V\"=\"x\"\n", "A", "V",
                    "x\0"s}),
    [](const testing::TestParamInfo<DamagedCase>& row) { return std::string(row.param.Name); });

TEST(SystemRegFile, MissingOrUnreadableFileHoldsNoKeys) {
    testsupport::TempDir dir;
    EXPECT_TRUE(LoadSystemRegKeys(dir / "absent.reg", {"A"}).Keys().empty());
    // This path exists but is not a file to read; the answer is the same as for a missing one, a
    // registry without keys.
    EXPECT_TRUE(LoadSystemRegKeys(dir.Path().string(), {"A"}).Keys().empty()) << "a directory";
}

// Only the keys asked for are kept; a key that holds nothing but sub-keys is
// there without values, as when every key is read.
TEST(SystemRegFile, OnlyTheKeysAskedForAreKept) {
    const std::string parent = "SOFTWARE\\Microsoft\\windows\\CurrentVersion";
    // Five paths are asked for and three are kept: VarenholdKey, ProbeKey and the parent, asked
    // for in another letter case than it is looked up in. NotThere does not exist, nor does Below;
    // its parent EmptyLeaf does, but is not kept in its place.
    const std::vector<std::string> asked = {
        VarenholdKey, ProbeKey, "software\\microsoft\\windows\\currentversion", "Software\\NotThere",
        "Software\\TalvoranProbe\\EmptyLeaf\\Below"};
    testsupport::TempDir dir;
    const std::string file = std::string(TALVORAN_TEST_DATA) + "/wine-system.reg";
    for (std::size_t chunkSize : {std::size_t{1}, std::size_t{7}, SystemRegChunkSize}) {
        SCOPED_TRACE(chunkSize);
        const SystemReg kept = LoadSystemRegKeys(file, asked, chunkSize);
        ASSERT_EQ(kept.Keys().size(), 3u);
        for (const std::string& path : {VarenholdKey, ProbeKey, parent}) {
            SCOPED_TRACE(path);
            const RegKey* key = kept.FindKey(path);
            const RegKey* whole = WineWrittenRegistry().FindKey(path);
            ASSERT_NE(key, nullptr);
            ASSERT_NE(whole, nullptr);
            // Equal counts are asserted first, because the loop indexes both lists by the same i.
            // The values must also come in the same order.
            ASSERT_EQ(key->Values.size(), whole->Values.size());
            for (std::size_t i = 0; i < key->Values.size(); ++i) {
                EXPECT_EQ(key->Values[i].Name, whole->Values[i].Name);
                EXPECT_EQ(key->Values[i].Type, whole->Values[i].Type);
                EXPECT_EQ(key->Values[i].Data, whole->Values[i].Data);
            }
        }
        EXPECT_TRUE(kept.FindKey(parent)->Values.empty());
    }
}

// A FIFO in the registry file's place is no registry: reading it would wait
// for a writer that never comes.
TEST(SystemRegFile, AFifoHoldsNoKeysAndNeverWaits) {
    testsupport::TempDir dir;
    testsupport::MakeFifo(dir.Path() / "system.reg");
    // Starts at 1 so that the 0 expected below can come only from the load. The load writes it
    // from another thread, and the helper returns only once that thread's work is done, so keys
    // can then be read without a lock.
    std::size_t keys = 1;
    EXPECT_TRUE(testsupport::ReturnsWithoutWaitingOn(dir.Path() / "system.reg", [&] {
        keys = LoadSystemRegKeys(dir / "system.reg", {"A"}).Keys().size();
    }));
    EXPECT_EQ(keys, 0u);
}

TEST(SystemRegFile, EveryCutOfTheWineFileParses) {
    // Wine replaces the file whole, but a copy may still be cut short; every
    // prefix of a real file must parse without reading past its end (the
    // sanitizer build checks the bounds).
    const std::string whole = testsupport::ReadFile(std::string(TALVORAN_TEST_DATA) + "/wine-system.reg");
    const SystemReg full = ParseSystemReg(whole);
    // Keeps the loop from proving nothing: it looks only at keys the cuts contain, so a stored
    // file that parsed to no keys would pass it.
    ASSERT_NE(full.FindKey("Software\\TalvoranProbe\\EmptyLeaf"), nullptr);
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        // substr copies just the cut, so a read past its end leaves that string instead of finding
        // the rest of the file.
        const SystemReg cut = ParseSystemReg(whole.substr(0, length));
        for (const RegKey& key : cut.Keys()) {
            const RegKey* wholeKey = full.FindKey(key.Path);
            // A section line cut inside its path must give no key: a shortened path is not in the
            // whole parse and would fail here.
            ASSERT_NE(wholeKey, nullptr) << "cut at " << length << ": " << key.Path;
            EXPECT_LE(key.Values.size(), wholeKey->Values.size()) << "cut at " << length;
            for (const RegValue& value : key.Values)
                EXPECT_NE(wholeKey->FindValue(value.Name), nullptr) << "cut at " << length;
        }
    }
}

} // namespace
