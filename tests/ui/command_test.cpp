// The one place a command's end is shown: a warning in the 警告 box, a failure in the error
// box, and a cancel by the user in no box at all.
#include "common/failure.h"
#include "common/progress.h"
#include "support/recording_dialogs.h"
#include "ui/command.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(Commands, EndInTheBoxTheirEndCallsFor) {
    testing::RecordingDialogs dialogs;
    runCommand(dialogs, nullptr, [] { throw Warning("被开方数不能为空！"); });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.last().title, "警告");
    EXPECT_EQ(dialogs.last().text, "被开方数不能为空！");

    runCommand(dialogs, nullptr, [] { throw Failure("'x' is not a valid floating point value"); });
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.last().title, "Vantrel");
    EXPECT_EQ(dialogs.last().text, "'x' is not a valid floating point value.");

    runCommand(dialogs, nullptr, [] { throw Cancelled(); });
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

} // namespace
} // namespace vantrel
