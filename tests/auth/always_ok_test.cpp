#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <array>

#include "tests/process.h"
#include "tests/text.h"

namespace {

TEST(AlwaysOk, AnswersEachPieceOf255Bytes) {
    const struct {
        const char* what;
        std::string input;
        std::size_t answers;
    } cases[] = {
        {"no input", "", 0},
        {"an empty line, and a last one without its end", "a b\n\nc", 3},
        {"254 characters are one piece", repeat("x", 254) + "\n", 1},
        {"255 characters are two", repeat("x", 255) + "\n", 2},
        {"zero bytes and a carriage return count", std::string(509, '\0') + "\r\n", 3},
    };
    for (const auto& [what, input, answers] : cases) {
        const Outcome outcome = run(program("always_ok", {"--help"}), {}, input);
        EXPECT_EQ(outcome.status, 0) << what;
        EXPECT_EQ(outcome.out, repeat("OK\n", answers)) << what;
        EXPECT_EQ(outcome.err, "") << what;
    }
}

TEST(AlwaysOk, AnswersBeforeTheNextLineIsSent) {
    std::array<int, 2> requests{};
    std::array<int, 2> answers{};
    ASSERT_EQ(pipe2(requests.data(), O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(answers.data(), O_CLOEXEC), 0);
    const pid_t helper = start(program("always_ok"), {}, requests[0], answers[1], STDERR_FILENO);
    for (const std::string_view line : {"alice secret\n", "\n", "bob wrong\n"}) {
        ASSERT_EQ(write(requests[1], line.data(), line.size()), std::ssize(line));
        pollfd ready{answers[0], POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 60'000), 1) << "the answer is held back";
        std::array<char, 16> answer{};
        ASSERT_EQ(read(answers[0], answer.data(), answer.size() - 1), 3);
        EXPECT_STREQ(answer.data(), "OK\n");
    }
    close(requests[1]);
    EXPECT_EQ(finish(helper), 0);
}

}  // namespace
