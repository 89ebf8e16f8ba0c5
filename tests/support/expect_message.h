// Checks that a statement throws the given exception type with exactly this message.
#pragma once

#include <gtest/gtest.h>
#include <string>

// The do-while makes the expansion one statement, so it can stand in an if without braces. An
// exception of another type is not caught here and leaves the macro. Commas in the statement must
// be inside parentheses, as in a call's arguments, or the preprocessor splits it.
#define EXPECT_THROW_MSG(statement, exception, expected)                                                     \
    do {                                                                                                     \
        try {                                                                                                \
            statement;                                                                                       \
            ADD_FAILURE() << "expected " #exception " \"" << (expected) << "\", nothing thrown";             \
        } catch (const exception& thrown) {                                                                  \
            EXPECT_EQ(std::string(thrown.what()), std::string(expected));                                    \
        }                                                                                                    \
    } while (false)
