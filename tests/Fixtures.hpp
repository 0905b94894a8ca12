// Short ways to write the values that tests need.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "Data/Rewriting/Problem/Parse.hpp"
#include "Data/Rewriting/Term/Parse.hpp"

namespace rewriting {

inline constexpr std::size_t million = 1'000'000;

using Names = std::vector<Text>;

inline std::string repeated(std::size_t count, const std::string& piece) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

/// s(s(...core...)), a million deep.
inline std::string deep(const std::string& core) {
    return repeated(million, "s(") + core + repeated(million, ")");
}

/// Here and below, x, y and z are the variables.
inline TextTerm termOf(const std::string& text) {
    return term::parseIO({"x", "y", "z"}, text);
}

inline Rules<Text, Text> rulesOf(const std::string& text) {
    return problem::parseIO("(VAR x y z)(RULES " + text + ")").rules.strictRules;
}

inline Rule<Text, Text> ruleOf(const std::string& text) {
    return rulesOf(text).at(0);
}

/// What the action writes to standard output before it gives up with the error "mzero".
template <class Action>
std::string reportOf(Action action) {
    testing::internal::CaptureStdout();
    std::string failure = "none";
    try {
        action();
    } catch (const support::IOError& error) {
        failure = show(error);
    }
    std::string report = testing::internal::GetCapturedStdout();
    EXPECT_EQ(failure, "user error (mzero)");
    return report;
}

/// Runs a test in an empty directory of its own.
class InDirectory : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(mkdtemp(directory_.data()), nullptr);
        std::filesystem::current_path(directory_);
    }

    void TearDown() override {
        std::filesystem::current_path(before_);
        std::filesystem::remove_all(directory_);
    }

    static void put(const std::string& path, const std::string& bytes) { std::ofstream(path) << bytes; }
    static std::string get(const std::string& path) {
        return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    }

private:
    std::filesystem::path before_ = std::filesystem::current_path();
    std::string directory_ = std::filesystem::temp_directory_path() / "vesk-test-XXXXXX";
};

}  // namespace rewriting
