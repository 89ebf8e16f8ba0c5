/*
 * Checks reading INI text held as GBK bytes and rewriting it with few changes. An IniFile parses
 * the bytes and answers lookups with UTF-8 text or a default. An IniUpdate is built on such a
 * file, takes the entries of one section per writeSection call, and returns the new bytes from
 * finish. Sections may be written in any order but each one once, and lines that no entry replaces
 * must come through unchanged.
 */
#include "recorder/ini_file.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The first match counts for keys and for sections, so 99 is ignored and "Extra" can't be found
// through the repeated section. That section is still listed, which makes the section count 2.
TEST(IniFile, NamesMatchWithoutRegardToCaseAndTheFirstOneWins) {
    const IniFile file("stray=before any section\r\n"
                       "[Main]\r\n"
                       "RowCount=10\r\n"
                       "a line without an equals sign\r\n"
                       "rowcount=99\r\n"
                       "[MAIN]\r\n"
                       "Extra=in the repeated section\r\n");
    for (const char* key : {"RowCount", "rowcount", "ROWCOUNT"}) {
        EXPECT_EQ(file.readInteger("main", key, 0), 10) << key;
        EXPECT_EQ(file.readInteger("mAiN", key, 0), 10) << key;
    }
    EXPECT_FALSE(file.readString("main", "Extra"));
    EXPECT_FALSE(file.readString("main", "stray"));
    EXPECT_FALSE(file.readString("main", "a line without an equals sign"));
    EXPECT_EQ(file.sections().size(), 2u);
}

// Spaces around a key are dropped, but the value is kept from the equals sign to the line end,
// including spaces, quotes, the backslash and the semicolon. An empty value is a value and doesn't
// fall back to the default.
TEST(IniFile, ValuesAreVerbatimAndEmptyDiffersFromMissing) {
    const IniFile file("[s]\n"
                       "  Key  = \"quoted\" \\n; not a comment \r\n"
                       "Empty=\r\n"
                       "Lf=only a line feed\n"
                       "Last=no line end");
    EXPECT_EQ(file.readString("s", "key"), " \"quoted\" \\n; not a comment ");
    EXPECT_EQ(file.readString("s", "Empty", "default"), "");
    EXPECT_EQ(file.readString("s", "Missing", "default"), "default");
    EXPECT_EQ(file.readString("nosuch", "Key", "default"), "default");
    EXPECT_EQ(file.readString("s", "Lf"), "only a line feed");
    EXPECT_EQ(file.readString("s", "Last"), "no line end");
}

// The limit counts the stored GBK bytes, not those of the returned text: 开 takes two bytes in the
// file and three in UTF-8, so the second result is 2048 bytes long.
TEST(IniFile, LongValuesAreCutTo2047BytesBetweenCharacters) {
    const std::string ascii(3000, '7');
    // 2045 ASCII bytes, then "开" (two bytes) would end at byte 2047, then "方" straddles it.
    const std::string gbk = std::string(2045, 'x') + utf8ToGbk("开方") + "yyy";
    const IniFile file("[s]\r\nascii=" + ascii + "\r\ngbk=" + gbk + "\r\n");
    EXPECT_EQ(file.readString("s", "ascii"), ascii.substr(0, 2047));
    EXPECT_EQ(file.readString("s", "gbk"), std::string(2045, 'x') + "开");
}

// The default of -1 marks refused text. Leading spaces are accepted but trailing ones are not, a
// minus goes with decimal digits only, and hexadecimal needs a digit after 0x. Values outside the
// signed 32-bit range give the default and don't wrap around.
TEST(IniFile, WholeNumbers) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"10", 10},
        {"-5", -5},
        {"+7", 7},
        {"0x1F", 31},
        {"0X10", 16},
        {"  12", 12},
        {"0x", -1},
        {"0", 0},
        {"", -1},
        {"abc", -1},
        {"12 ", -1},
        {"1.5", -1},
        {"2147483647", 2147483647},
        {"2147483648", -1},
        {"-2147483648", INT32_MIN},
        {"0x7FFFFFFF", INT32_MAX},
        {"0x80000000", -1},
        {"-0x10", -1},
        {"$10", -1},
    };
    for (const auto& c : cases) {
        const IniFile file(std::string("[s]\r\nn=") + c.text + "\r\n");
        EXPECT_EQ(file.readInteger("s", "N", -1), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(IniFile("[s]\r\n").readInteger("s", "n", 42), 42);
}

// 乕 乗 乚 癆 end in the bytes "[", "\", "]" and "A"; 癮 is 癆 with a lower-case second byte.
TEST(IniFile, ChineseNamesWhoseSecondBytesLookLikeAscii) {
    const std::string gbk = utf8ToGbk("[乕乗乚癆]\r\n乚癆=值\r\n[其他]\r\nx=1\r\n");
    // The remaining checks mean something only if the bytes really look like brackets and a
    // backslash, so the test stops here otherwise. The literal is split before "A" because the
    // \xB0 escape would take it in as another hex digit.
    ASSERT_EQ(gbk.substr(0, 9), "[\x81[\x81\\\x81]\xB0"
                                "A");
    const IniFile file(gbk);
    EXPECT_EQ(file.readString("乕乗乚癆", "乚癆"), "值");
    // The two names differ just in "A" against "a" as a second byte. Folding case byte by byte
    // would make them equal.
    EXPECT_FALSE(file.section("乕乗乚癮"));
    EXPECT_FALSE(file.readString("乕乗乚癆", "乚癮"));
    EXPECT_EQ(file.readString("其他", "X"), "1");

    IniUpdate update(file);
    // The second key must not match the existing line, so it is added as a new one and doesn't
    // replace the first.
    const IniEntry entries[] = {{"乚癆", "新"}, {"乚癮", "另"}};
    update.writeSection("乕乗乚癆", entries);
    EXPECT_EQ(gbkToUtf8(update.finish()), "[乕乗乚癆]\r\n乚癆=新\r\n乚癮=另\r\n[其他]\r\nx=1\r\n");
}

// New lines end in CRLF, an empty value still gets its line, and sections follow each other in the
// order written.
TEST(IniUpdate, WritesANewFileAsPlainLines) {
    const IniFile empty;
    IniUpdate update(empty);
    const IniEntry main[] = {{"Title", ""}, {"RowCount", "10"}};
    const IniEntry row[] = {{"1", "2"}, {"2", "标题"}};
    update.writeSection("main", main);
    update.writeSection("1", row);
    EXPECT_EQ(update.finish(),
              "[main]\r\nTitle=\r\nRowCount=10\r\n[1]\r\n1=2\r\n2=" + utf8ToGbk("标题") + "\r\n");
}

// A replaced line takes the caller's spelling of the key and keeps its own line end, here a bare
// LF. A missing key goes after the section's last line that isn't blank, so "Title" lands before
// the empty line. A new section goes to the end, although it is written first here.
TEST(IniUpdate, ReplacesKeysInPlaceAddsTheMissingAndKeepsEveryOtherLine) {
    const IniFile file("; written by hand\n"
                       "[Main]\n"
                       "rowcount=3\n"
                       "  Other = kept \n"
                       "ROWCOUNT=the repeated key stays\n"
                       "\n"
                       "[2]\r\n"
                       "1=old\r\n"
                       "[main]\r\n"
                       "Title=repeated section stays\r\n");
    IniUpdate update(file);
    const IniEntry main[] = {{"RowCount", "10"}, {"Title", "new"}};
    const IniEntry second[] = {{"1", "x"}};
    const IniEntry third[] = {{"3", "y"}};
    update.writeSection("3", third);
    update.writeSection("MAIN", main);
    update.writeSection("2", second);
    EXPECT_EQ(update.finish(), "; written by hand\n"
                               "[Main]\n"
                               "RowCount=10\n"
                               "  Other = kept \n"
                               "ROWCOUNT=the repeated key stays\n"
                               "Title=new\r\n"
                               "\n"
                               "[2]\r\n"
                               "1=x\r\n"
                               "[main]\r\n"
                               "Title=repeated section stays\r\n"
                               "[3]\r\n"
                               "3=y\r\n");
}

// An early insertion must not shift the place of a later one, so four orders have to give the same
// bytes. [b] replaces its key, [c] gains one, [d] ends without a line end and [e] is new.
TEST(IniUpdate, SectionsWrittenInAnyOrderLandInTheirPlaces) {
    const IniFile file("[a]\r\nk=1\r\n[b]\n\n k = 2\n[c]\r\n[d]\r\nk=4");
    const std::string expected = "[a]\r\nk=A\r\n[b]\n\nk=B\n[c]\r\nk=C\r\n[d]\r\nk=D\r\n[e]\r\nk=E\r\n";
    const std::vector<std::vector<const char*>> orders = {{"a", "b", "c", "d", "e"},
                                                          {"e", "d", "c", "b", "a"},
                                                          {"c", "a", "e", "d", "b"},
                                                          {"b", "d", "a", "c", "e"}};
    for (const auto& order : orders) {
        IniUpdate update(file);
        for (const char* name : order) {
            std::string upper(name);
            // Turns "a" into "A" and so on, which gives each section a value of its own and would
            // expose an entry landing in the wrong section.
            upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
            const IniEntry entries[] = {{"k", upper}};
            update.writeSection(name, entries);
        }
        EXPECT_EQ(update.finish(), expected) << order[0] << order[1] << order[2];
    }
}

// Without the added line end, new text would run on from the last line, as in "[a]k=2". In the
// blank line case the keys go above the blank line, which then needs its own line end before
// "[b]".
TEST(IniUpdate, AFileWithoutAFinalLineEndGetsOneBeforeNewLines) {
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"key line", "[a]\r\nk=1", "[a]\r\nk=2\r\nnew=v\r\n[b]\r\nk=v\r\n"},
        {"header", "[a]", "[a]\r\nk=2\r\nnew=v\r\n[b]\r\nk=v\r\n"},
        {"blank line", "[a]\r\n  ", "[a]\r\nk=2\r\nnew=v\r\n  \r\n[b]\r\nk=v\r\n"},
        {"empty file", "", "[a]\r\nk=2\r\nnew=v\r\n[b]\r\nk=v\r\n"},
        // A lone CR at the end already ends the line: only its LF is added, so "[c]" stays "c".
        {"lone CR", "[a]\r\n[c]\r", "[a]\r\nk=2\r\nnew=v\r\n[c]\r\n[b]\r\nk=v\r\n"},
        {"header with a lone CR", "[a]\r", "[a]\r\nk=2\r\nnew=v\r\n[b]\r\nk=v\r\n"},
    };
    for (const auto& c : cases) {
        const IniFile file(c.before);
        IniUpdate update(file);
        const IniEntry a[] = {{"k", "2"}, {"new", "v"}};
        const IniEntry b[] = {{"k", "v"}};
        update.writeSection("a", a);
        update.writeSection("b", b);
        EXPECT_EQ(update.finish(), c.after) << c.name;
    }
}

// CR and LF each become one space, so "one\r\n[main]" is stored with two spaces. Reading the
// result back proves that the value created neither a section nor a key.
TEST(IniUpdate, ALineBreakInAValueNeverStartsANewLine) {
    const IniFile empty;
    IniUpdate update(empty);
    const IniEntry entries[] = {{"Title", "one\r\n[main]\nRowCount=1"}};
    update.writeSection("main", entries);
    const IniFile written(update.finish());
    EXPECT_EQ(written.sections().size(), 1u);
    EXPECT_EQ(written.readString("main", "Title"), "one  [main] RowCount=1");
    EXPECT_FALSE(written.readString("main", "RowCount"));
}

// The name is compared without regard to case, and a call without entries already counts as
// writing the section.
TEST(IniUpdate, ASectionWrittenTwiceIsAProgrammingError) {
    const IniFile file("[main]\r\n");
    IniUpdate update(file);
    update.writeSection("main", {});
    EXPECT_THROW(update.writeSection("Main", {}), std::logic_error);
}

} // namespace
} // namespace vantrel
