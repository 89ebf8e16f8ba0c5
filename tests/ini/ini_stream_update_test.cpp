// The update read and written in pieces gives the bytes of the whole-file update, wherever
// the pieces of the old file happen to end.
#include "ini/ini_stream_update.h"

#include "common/gbk.h"
#include "ini/ini_file.h"
#include "ini/ini_scanner.h"
#include "ini/ini_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// Sections with fixed names; each one's entries name the section, so a misplaced body shows.
class NamedSections final : public IniSectionsWritten {
  public:
    explicit NamedSections(std::vector<std::string> names) : names_(std::move(names)) {}
    std::size_t count() const override { return names_.size(); }
    // Asked with the name as it stands in the old file, in GBK, while the names here are UTF-8 and
    // are converted for each comparison. An empty result marks a section that is to be kept as it
    // is.
    std::optional<std::size_t> find(std::string_view gbkName) const override {
        for (std::size_t number = 0; number < names_.size(); ++number)
            if (gbkNamesEqual(gbkName, utf8ToGbk(names_[number]))) return number;
        return std::nullopt;
    }
    std::string_view name(std::size_t section) override { return names_[section]; }
    // The span refers to entries_, and both it and value_ are overwritten by the next call, so the
    // caller must finish with one section's entries before asking for another's.
    std::span<const IniEntry> entries(std::size_t section, std::string_view oldBody) override {
        // The body is copied into a string of its own, so the record stays valid after the
        // caller's buffer moves on.
        oldBodies.emplace_back(oldBody);
        value_ = "of " + names_[section];
        entries_ = {{{"k", value_}, {"新", "值"}}};
        return entries_;
    }

    // The replaced bodies in the order they were asked for, which is how a test sees both the
    // order and the number of calls.
    std::vector<std::string> oldBodies;

  private:
    std::vector<std::string> names_;
    std::string value_;
    std::array<IniEntry, 2> entries_{};
};

// The old file handed over `piece` bytes at a time.
std::string updateInPieces(const std::string& old, NamedSections& sections, std::size_t piece) {
    std::size_t at = 0;
    std::string out;
    // The reader may give fewer bytes than there is room for, and returns 0 once the old file is
    // used up. Each call goes on from where the last one stopped.
    updateIniInPieces(
        [&](char* into, std::size_t room) {
            const std::size_t got = old.copy(into, std::min(room, piece), at);
            at += got;
            return got;
        },
        sections, [&](std::string_view written) { out += written; });
    return out;
}

// The reference result. Its entries must stay the same as those NamedSections gives, or the
// comparison fails for reasons unrelated to the pieces.
std::string updateWhole(const std::string& old, const std::vector<std::string>& names) {
    const IniFile file(old);
    IniUpdate update(file);
    for (const std::string& name : names) {
        const std::string value = "of " + name;
        const IniEntry entries[] = {{"k", value}, {"新", "值"}};
        update.writeSection(name, entries);
    }
    return update.finish();
}

TEST(IniStreamUpdate, GivesTheBytesOfTheWholeFileUpdateWhereverThePiecesEnd) {
    // The order differs from that of the sections in several files, and most files lack some of
    // these names, so both replacing and appending are exercised.
    const std::vector<std::string> names = {"main", "1", "2", "乕乗乚癆"};
    const std::string files[] = {
        "",
        "[main]\r\nk=old\r\n",
        "; before any section\n[MAIN]\nk=1\n  other = kept \nK=repeated key\n\n[2]\r\n[main]\r\nk=repeated "
        "section\r\n",
        "[2]\r\nk=2\r\n[x]\r\ny=1\r\n[1]\r\nk=1",
        "  [1]  \r\n\r\n   \r\n[ 2 ]\n k = 2 \n",
        "[1]\r",
        "[1]\r\n[2]\r\n[1]\r\n[2]",
        "no sections at all\r\nk=v",
        "[a]\r\n[b\r\nk=v\r\n[main]trailing\r\nk=v\r\n",
        utf8ToGbk("[乕乗乚癆]\r\nk=1\r\n[其他]\r\nx=1\r\n"),
    };
    for (const std::string& old : files) {
        const std::string expected = updateWhole(old, names);
        // Pieces of one byte separate every CR from its LF and split every two-byte character; the
        // last size offers the whole file in a single read, and is 1 for the empty file.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, old.size() + 1}) {
            NamedSections sections(names);
            EXPECT_EQ(updateInPieces(old, sections, piece), expected) << old << " in pieces of " << piece;
        }
    }
}

TEST(IniStreamUpdate, AsksForASectionsEntriesWithTheBodyItReplaces) {
    NamedSections sections({"main", "1"});
    updateInPieces("[1]\r\nk=1\r\n[Main]\r\nIntroLines=2\r\n[main]\r\nk=later\r\n", sections, 3);
    // The calls follow the old file, not the list of names: "1" comes first although "main" is
    // listed first. The repeated [main] is not asked about, as it is kept unchanged.
    EXPECT_EQ(sections.oldBodies, (std::vector<std::string>{"k=1\r\n", "IntroLines=2\r\n"}));

    NamedSections missing({"main"});
    updateInPieces("[1]\r\n", missing, 3);
    // A section the old file lacks is still asked for once, with an empty body.
    EXPECT_EQ(missing.oldBodies, std::vector<std::string>{""});
}

TEST(IniStreamUpdate, HandsOnALargeFileInPiecesAndKeepsItsBytes) {
    std::string old;
    // The file comes to about 8.4 million bytes, and none of its numbered sections is to be
    // written, so all of them must pass through unchanged.
    for (int row = 1; row <= 500'000; ++row)
        old += "[" + std::to_string(row) + "]\r\nk=old\r\n";
    NamedSections sections({"main"});
    std::size_t at = 0;
    std::size_t pieces = 0;
    std::string out;
    updateIniInPieces(
        [&](char* into, std::size_t room) {
            const std::size_t got = old.copy(into, room, at);
            at += got;
            return got;
        },
        sections,
        [&](std::string_view piece) {
            ++pieces;
            out += piece;
        });
    // More than one piece shows that the output is handed on while the update runs, not gathered
    // into one block.
    EXPECT_GT(pieces, 1u);
    EXPECT_EQ(out, old + "[main]\r\nk=of main\r\n" + utf8ToGbk("新=值\r\n"));
}

} // namespace
} // namespace vantrel
