// Updating INI files in place: keys replaced or added, every other line kept, and sections
// written in any order landing in their places.
#include "ini/ini_update.h"

#include "common/gbk.h"
#include "ini/ini_file.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// With no old file the sections come out in the order they were written, each line ending in CR
// LF, and an empty value still gets its "Title=" line.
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
    // Three rules meet here. A replaced line takes the entry's spelling of the key but keeps its
    // own line end, so "rowcount=3\n" becomes "RowCount=10\n", while the header stays as it was. A
    // missing key is added with CR LF before the blank lines that close the section. Only the
    // first section of a name and the first key of a name are touched.
    IniUpdate update(file);
    const IniEntry main[] = {{"RowCount", "10"}, {"Title", "new"}};
    const IniEntry second[] = {{"1", "x"}};
    const IniEntry third[] = {{"3", "y"}};
    // [3] is written first but is new to the file, so it still lands after the old sections.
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

TEST(IniUpdate, SectionsWrittenInAnyOrderLandInTheirPlaces) {
    // Each section is a different situation: [a] has its key, [b] has a blank line and an indented
    // key, [c] has no lines at all, [d] lacks the final line end, and [e] does not exist yet.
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
            // The value is the section's name in upper case, so a body that landed in the wrong
            // section would show in the result.
            upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
            const IniEntry entries[] = {{"k", upper}};
            update.writeSection(name, entries);
        }
        EXPECT_EQ(update.finish(), expected) << order[0] << order[1] << order[2];
    }
}

// Both ways of adding lines are tried on each file: new keys in [a], and a new section [b] behind
// everything. Without the added line end, "k=v" or "[b]" would run on from the last old line.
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
    // In the "blank line" case the new keys go before the trailing blanks, and that last line then
    // gets its CR LF too, because [b] follows it.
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

// The first case is the plain layout, with keys in entry order, CR LF and nothing else; each of
// the others departs from it in one way. The outcome must follow the same rules however close the
// body comes to that layout.
TEST(IniUpdate, ABodyNearlyAsThisProgramWritesItKeepsWhatDiffers) {
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"as written", "[r]\r\n1=a\r\n2=b\r\n", "[r]\r\n1=x\r\n2=y\r\n"},
        {"LF line ends", "[r]\n1=a\n2=b\n", "[r]\n1=x\n2=y\n"},
        {"keys reordered", "[r]\r\n2=b\r\n1=a\r\n", "[r]\r\n2=y\r\n1=x\r\n"},
        {"a key missing", "[r]\r\n1=a\r\n", "[r]\r\n1=x\r\n2=y\r\n"},
        {"a key more", "[r]\r\n1=a\r\n2=b\r\n3=c\r\n", "[r]\r\n1=x\r\n2=y\r\n3=c\r\n"},
        {"blanks around a key", "[r]\r\n 1 =a\r\n2=b\r\n", "[r]\r\n1=x\r\n2=y\r\n"},
        {"a blank line after", "[r]\r\n1=a\r\n2=b\r\n\r\n", "[r]\r\n1=x\r\n2=y\r\n\r\n"},
        {"no last line end", "[r]\r\n1=a\r\n2=b", "[r]\r\n1=x\r\n2=y\r\n"},
        {"a key repeated", "[r]\r\n1=a\r\n1=b\r\n", "[r]\r\n1=x\r\n1=b\r\n2=y\r\n"},
        {"a CR in a value", "[r]\r\n1=a\rb\r\n2=b\r\n", "[r]\r\n1=x\r\n2=y\r\n"},
    };
    for (const auto& c : cases) {
        const IniFile file(c.before);
        IniUpdate update(file);
        // The entries ask for 1 and then 2, yet lines already in the file keep their own order. A
        // replaced line is written anew as a whole, so blanks around its key go, and a CR inside
        // the old value goes with that value.
        const IniEntry entries[] = {{"1", "x"}, {"2", "y"}};
        update.writeSection("r", entries);
        EXPECT_EQ(update.finish(), c.after) << c.name;
    }
}

TEST(IniUpdate, ALineBreakInAValueNeverStartsANewLine) {
    const IniFile empty;
    IniUpdate update(empty);
    // Written as it is, this value would close the line, open a second [main] and define a
    // RowCount there.
    const IniEntry entries[] = {{"Title", "one\r\n[main]\nRowCount=1"}};
    update.writeSection("main", entries);
    const IniFile written(update.finish());
    EXPECT_EQ(written.sections().size(), 1u);
    // CR and LF each become one blank, so the CR LF after "one" leaves two and the single LF
    // leaves one.
    EXPECT_EQ(written.readString("main", "Title"), "one  [main] RowCount=1");
    EXPECT_FALSE(written.readString("main", "RowCount"));
}

TEST(IniUpdate, ASectionWrittenTwiceIsAProgrammingError) {
    const IniFile file("[main]\r\n");
    IniUpdate update(file);
    // A write without entries still counts as the section's one write.
    update.writeSection("main", {});
    // Section names match without regard to case, so "Main" is the same section as "main" and the
    // second write throws.
    EXPECT_THROW(update.writeSection("Main", {}), std::logic_error);
}

} // namespace
} // namespace vantrel
