// vantrel's own options: --help and --version print and end the program, everything else is
// left to Qt; the manual page names the same options and the same version.
#include "app/program_options.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sstream>

namespace vantrel {
namespace {

// Checks the command line answers and the manual page against fixed texts and VANTREL_VERSION. The
// first test runs argument lists through answerInformationOptions with a string stream in place of
// the terminal, and the second searches the page's source, so a changed option or version has to
// be brought into both.
TEST(ProgramOptions, HelpAndVersionPrintAndEndTheProgram) {
    // "--helpful" shows that a longer word does not match, "-platform xcb --help" that an option
    // is found after Qt's own, and the last case that help wins over an earlier --version.
    const struct {
        std::vector<std::string> arguments;
        bool answered;
        const char* firstLine; // of what is printed
    } cases[] = {
        {{}, false, ""},
        {{"-platform", "offscreen"}, false, ""},
        {{"-style", "fusion", "file.cfini"}, false, ""},
        {{"--helpful"}, false, ""},
        {{"--help"}, true, "用法 / Usage: vantrel [-h | --help | --version] [Qt options]"},
        {{"-h"}, true, "用法 / Usage: vantrel [-h | --help | --version] [Qt options]"},
        {{"-platform", "xcb", "--help"},
         true,
         "用法 / Usage: vantrel [-h | --help | --version] [Qt options]"},
        {{"--version"}, true, "vantrel " VANTREL_VERSION},
        {{"--version", "--help"}, true, "用法 / Usage: vantrel [-h | --help | --version] [Qt options]"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        const std::optional<int> status = answerInformationOptions(c.arguments, out);
        const std::string printed = out.str();
        SCOPED_TRACE(printed);
        EXPECT_EQ(status.has_value(), c.answered);
        if (!c.answered) {
            // An unanswered command line must print nothing, as the program goes on to start.
            EXPECT_EQ(printed, "");
            continue;
        }
        EXPECT_EQ(*status, 0);
        EXPECT_EQ(printed.substr(0, printed.find('\n')), c.firstLine);
        EXPECT_EQ(printed.back(), '\n');
    }
}

TEST(ProgramOptions, TheManualPageNamesTheSameOptionsAndVersion) {
    QFile page(QStringLiteral(VANTREL_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral(".TH VANTREL 1 ")));
    EXPECT_TRUE(
        text.section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral("\"Vantrel " VANTREL_VERSION "\"")));
    const qsizetype options = text.indexOf(QStringLiteral(".SH OPTIONS"));
    // Cut down to the options section, so that a mention in the synopsis does not count.
    const QString optionsSection = text.mid(options, text.indexOf(QStringLiteral(".SH FILES")) - options);
    for (const char* option :
         {".BR \\-h \", \" \\-\\-help", ".B \\-\\-version", ".BR \"vantrel " VANTREL_VERSION "\""})
        EXPECT_TRUE(optionsSection.contains(QString::fromUtf8(option))) << option;
    // The synopsis, searched for in the whole page.
    EXPECT_TRUE(text.contains(QStringLiteral(".BR \\-h \" | \" \\-\\-help \" | \" \\-\\-version")));
}

} // namespace
} // namespace vantrel
