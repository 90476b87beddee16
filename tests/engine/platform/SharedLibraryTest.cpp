/*
 * Loads shared libraries by name and looks functions up into typed pointers, checking that a
 * missing function or library gives a null pointer and a readable error.
 */
#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace {

TEST(SharedLibraryTest, GivesTheFunctionsItHasAndSaysWhyWhenItCannot) {
  using Length = std::size_t (*)(const char*);

  rf::SharedLibrary c("libc.so.6", "the C library");
  Length length = nullptr;
  c.Resolve("strlen", length);
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("ragdoll"), 7u);
  EXPECT_EQ(c.Error(), "");

  // Starts non-null, so the null check below proves that a failed lookup overwrites the pointer.
  Length missing = &std::strlen;
  c.Resolve("no_such_function_here", missing);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(c.Error(), "the C library libc.so.6 lacks no_such_function_here, which this game uses");

  rf::SharedLibrary absent("libno-such-library.so.9", "the test library");
  Length none = &std::strlen;
  absent.Resolve("strlen", none);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(absent.Error().rfind("the test library libno-such-library.so.9 cannot be loaded (", 0), 0u)
      << absent.Error();
}

}  // namespace
