// ratio PROGRAM BASELINE [ARGUMENT...]: the ratio of the two programs' median wall times. They run
// in turn, so that a change in the machine's load meets both alike.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double microseconds(const char* program, char** arguments, posix_spawn_file_actions_t& actions) {
    const auto start = std::chrono::steady_clock::now();
    pid_t process = 0;
    int status = 0;
    if (posix_spawn(&process, program, &actions, nullptr, arguments, environ) != 0 ||
        waitpid(process, &status, 0) != process || status != 0) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, open("/dev/null", O_WRONLY), STDOUT_FILENO);

    std::vector<double> program;
    std::vector<double> baseline;
    for (int round = 0; round < 5000; ++round) {
        program.push_back(microseconds(argv[1], &argv[2], actions));
        baseline.push_back(microseconds(argv[2], &argv[2], actions));
    }
    const double ours = median(program);
    const double least = median(baseline);
    std::printf("%.2f  (%.0f / %.0f microseconds)\n", ours / least, ours, least);
    return 0;
}
