#pragma once
// The fixture folder of a reader's fuzz target (tests/fixtures/fuzz_<name>/) is split three ways:
// pass/ holds files the reader accepts without a message, fail/ files it refuses with exactly
// one message (every file that ever crashed, hung or overran a reader stays there), corpus/ files
// that must only never crash or hang. The replay test runs all three; a reader's own test runs
// pass/ and fail/ through its public function with this check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tembrel::testing {

struct ReaderOutcome {
    bool accepted = false;
    int messages = 0;  // shown to the user, or the reason a decoder gives its caller to show
};

// One file of a fixture folder: where it is and what it holds.
struct FixtureInput {
    std::filesystem::path path;
    std::string bytes;
};

using ReaderUnderTest = std::function<ReaderOutcome(const FixtureInput& input)>;

inline std::vector<std::filesystem::path> FixtureFilesOf(const std::string& target, const std::string& kind) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = std::filesystem::path(TEMBREL_FIXTURES_DIR) / target / kind;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Every file of pass/ accepted without a message, every file of fail/ refused with one. pass/ must
// hold something, so that an emptied folder does not pass unnoticed; a reader that refuses
// nothing (it passes over what it cannot use) has an empty fail/.
inline void ExpectFixtureOutcomes(const std::string& target, const ReaderUnderTest& read) {
    for (const std::string kind : {"pass", "fail"}) {
        const std::vector<std::filesystem::path> files = FixtureFilesOf(target, kind);
        if (kind == "pass") {
            EXPECT_FALSE(files.empty()) << target << "/pass holds no file";
        }
        for (const std::filesystem::path& file : files) {
            SCOPED_TRACE(file.string());
            std::ifstream in(file, std::ios::binary);
            FixtureInput input{file, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
            const ReaderOutcome outcome = read(input);
            if (kind == "pass") {
                EXPECT_TRUE(outcome.accepted);
                EXPECT_EQ(outcome.messages, 0);
            } else {
                EXPECT_FALSE(outcome.accepted);
                EXPECT_EQ(outcome.messages, 1);
            }
        }
    }
}

// For a decoder that gives its reason instead of showing it.
inline ReaderOutcome DecoderOutcome(bool accepted, const std::string& reason) {
    return {accepted, reason.empty() ? 0 : 1};
}

}  // namespace tembrel::testing
