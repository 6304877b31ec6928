#pragma once
// The files the program writes, compared byte for byte with copies kept beside the tests in
// tests/fixtures/golden/ (its README says what each holds). A difference means a file format
// changed: files that users already have would no longer read as before.
//
// To change a format on purpose, rewrite the copies from what the program now writes:
//     TEMBREL_UPDATE_GOLDEN=1 ctest -R Golden
// then look at the difference (git diff --stat tests/fixtures/golden) and commit it with the
// reason. The same variable rewrites the control images of the render check.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "TempFolder.h"

namespace tembrel::testing {

// Whether the kept copies are to be rewritten instead of compared (TEMBREL_UPDATE_GOLDEN set).
bool UpdatingGoldenFiles();

// tests/fixtures/golden/<name>.
std::filesystem::path GoldenFile(std::string_view name);

// bytes against the kept copy <name>. On a difference the bytes are written as <name> into the
// test's folder, which is kept, and the message names both files, their sizes and the first
// offset at which they differ.
::testing::AssertionResult MatchesGoldenFile(std::string_view bytes, std::string_view name, TempFolder& folder);

}  // namespace tembrel::testing
