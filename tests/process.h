// Runs the built programs as their callers do.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

struct Outcome {
    int status;  // negative: the signal that ended the process
    std::string out;
    std::string err;
};

// The command line of one of our programs, behind an emulator where the build needs one.
Strings program(const std::string& name, const Strings& arguments = {});
Strings operator+(Strings first, const Strings& second);

pid_t start(const Strings& command, const Strings& environment, int in, int out, int err);
int finish(pid_t process);
Outcome run(const Strings& command, const Strings& environment = {}, const std::string& input = "");

// What a page writes for a GET request; it must end with status 0 and no complaint.
std::string get(const Strings& page, const std::string& query);

struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    std::filesystem::path path;
};
