/*
 * Starts programs for the tests and collects their exit status, output and error text. run() puts
 * the input into a file in memory, gives the child two empty ones for its output, waits for its
 * end and only then reads them. Files instead of pipes mean that neither side can block on a full
 * buffer, however much is written.
 */
#include "tests/process.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pointers borrow from the strings, which must outlive them; the closing null ends the list
// for posix_spawnp().
std::vector<char*> pointers(const Strings& strings) {
    std::vector<char*> result;
    for (const std::string& text : strings) result.push_back(const_cast<char*>(text.c_str()));
    result.push_back(nullptr);
    return result;
}

// pwrite() leaves the file offset at 0, where the child starts to read. The descriptor closes on
// exec, so the child keeps only the copies made as its standard streams.
int fileWith(const std::string& content) {
    const int file = memfd_create("stream", MFD_CLOEXEC);
    EXPECT_EQ(pwrite(file, content.data(), content.size(), 0), std::ssize(content));
    return file;
}

std::string readAndClose(int file) {
    // The child shares the offset and has moved it by writing, so the size comes from the end and
    // pread() names its own start.
    std::string content(static_cast<std::size_t>(lseek(file, 0, SEEK_END)), '\0');
    EXPECT_EQ(pread(file, content.data(), content.size(), 0), std::ssize(content));
    close(file);
    return content;
}

}  // namespace

Strings program(const std::string& name, const Strings& arguments) {
    Strings command{EMULATOR, PROGRAMS "/" + name};
    // Drops an unset emulator. The arguments come afterwards, so an empty one, such as an empty
    // key, survives.
    std::erase(command, "");
    return command + arguments;
}

Strings operator+(Strings first, const Strings& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The child gets exactly the given environment and nothing from the test's own.
pid_t start(const Strings& command, const Strings& environment, int in, int out, int err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    pid_t process = -1;
    const int error = posix_spawnp(&process, command[0].c_str(), &actions, nullptr,
                                   pointers(command).data(), pointers(environment).data());
    EXPECT_EQ(error, 0) << "cannot start " << command[0];
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

int finish(pid_t process) {
    int status = 0;
    EXPECT_EQ(waitpid(process, &status, 0), process);
    // An exit gives 0 to 255 and a signal its negated number, so SIGABRT, 6, becomes -6.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

Outcome run(const Strings& command, const Strings& environment, const std::string& input) {
    const int in = fileWith(input);
    const int out = fileWith("");
    const int err = fileWith("");
    const int status = finish(start(command, environment, in, out, err));
    close(in);
    return {status, readAndClose(out), readAndClose(err)};
}

// Anything on the error stream fails the test, even when the page itself is right.
std::string get(const Strings& page, const std::string& query) {
    const Outcome outcome = run(page, {"REQUEST_METHOD=GET", "QUERY_STRING=" + query});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    return outcome.out;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = testing::TempDir() + "gateway-test-XXXXXX";
    // mkdtemp() replaces the six X in place, so path can be set only afterwards.
    EXPECT_NE(mkdtemp(name.data()), nullptr);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::filesystem::remove_all(path);
}
