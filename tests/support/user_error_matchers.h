// EXPECT_USER_ERROR(statement, message): the statement throws a UserError whose message is `message`.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/user_error.h"

// Any exception other than a UserError is not caught here and leaves the macro, so the test fails
// on it as an uncaught exception; the do/while (false) wrapper makes the macro one statement,
// which an unbraced if can take.
#define EXPECT_USER_ERROR(statement, message)                                   \
  do {                                                                          \
    try {                                                                       \
      statement;                                                                \
      ADD_FAILURE() << #statement " did not throw; expected: " << (message);    \
    } catch (const ::ruvo::UserError& error_) {                                 \
      EXPECT_EQ(std::string(error_.what()), std::string(message)) << #statement; \
    }                                                                           \
  } while (false)
