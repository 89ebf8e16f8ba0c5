/*
 * Checks the two rules of the error bound field: which keys get in while typing, and what the text
 * becomes when the field is left.
 */
#include "estimation/error_bound.h"

#include "common/key_filters.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The verdict depends on the text already in the field as well as on the key: a point passes into
// "0" but not into "0.1".
struct KeyCase {
    char32_t typed;
    const char* current;
    bool passes;
};

TEST(ErrorBoundKeyFilter, OnlyOnesZerosAndOnePoint) {
    const KeyCase cases[] = {
        {U'0', "", true},          {U'1', "0.0", true},   {U'.', "0", true},   {U'.', "0.1", false},
        {U'.', "1.", false},       {U'2', "", false},     {U'9', "0.", false}, {U'-', "", false},
        {kBackspace, "0.1", true}, {kEnter, "0.1", true}, {U'a', "", false},   {U'误', "", false},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(errorBoundKeyPasses(c.typed, c.current), c.passes)
            << "typed U+" << std::hex << static_cast<unsigned>(c.typed) << " into '" << c.current << "'";
}

// The rule compares text, not value: "00" and "0.0" are zero as well but stay as typed.
TEST(ErrorBoundLeaveRule, ZeroAndNothingBecomeTheDefault) {
    EXPECT_EQ(errorBoundAfterLeaving(""), "0.1");
    EXPECT_EQ(errorBoundAfterLeaving("0"), "0.1");
    EXPECT_EQ(errorBoundAfterLeaving("0.0"), "0.0");
    EXPECT_EQ(errorBoundAfterLeaving("00"), "00");
    EXPECT_EQ(errorBoundAfterLeaving("0.01"), "0.01");
}

} // namespace
} // namespace vantrel
