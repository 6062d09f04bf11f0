/*
 * Checks a command-line lookup tool from outside, by its exit status, output and error text,
 * against databases that db_load builds in a temporary folder. The fixture makes a btree for each
 * test; the first test adds other databases and a file that is none, and also checks that the tool
 * leaves the folder unchanged. The second runs a build of the tool in which library calls are made
 * to fail.
 */
#include <db.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/process.h"

namespace {

// After a failure the tool ends with its handle open, which is no leak worth a report.
const Strings environment{"ASAN_OPTIONS=detect_leaks=0"};

struct DbkeyLookup : testing::Test {
    TemporaryFolder folder;
    // db_load -T takes lines in turn as key and value and reads \00 as a zero byte. So example.org
    // holds secret, -k holds an empty value, and "ended" with a zero byte behind it holds v.
    // load() uses folder, which must therefore be declared first.
    std::string tree = load("tree", "btree", "example.org\nsecret\n-k\n\nended\\00\nv\n");

    std::string load(const char* name, const char* method, const std::string& lines) const {
        std::string file = folder.path / name;
        EXPECT_EQ(run({"db_load", "-T", "-t", method, file}, {}, lines).status, 0);
        return file;
    }

    // Two of these maps differ if a file has been created, removed or written in between.
    [[nodiscard]] auto files() const {
        std::map<std::string, std::filesystem::file_time_type> result;
        for (const auto& file : std::filesystem::directory_iterator(folder.path))
            result[file.path()] = file.last_write_time();
        return result;
    }
};

TEST_F(DbkeyLookup, StatusAndReport) {
    const std::string usage = "usage: dbkey-lookup FILE KEY\n";
    const std::string absent = std::string("DB->get: ") + db_strerror(DB_NOTFOUND) + "\n";
    const std::string missing = folder.path / "missing%s%n";
    const std::string hash = load("hash", "hash", "k\nv\n");
    const std::string text = folder.path / "text";
    std::ofstream(text) << std::string(8192, 'x');

    const struct {
        const char* what;
        Strings arguments;
        int status;
        std::string report;
    } cases[] = {
        {"a present key", {tree, "example.org"}, 0, ""},
        {"no options, and no third argument", {tree, "-k", "absent"}, 0, ""},
        {"the empty key", {load("empty-key", "btree", "\nv\n"), ""}, 0, ""},
        {"the start of a key", {tree, "example"}, 5, absent},
        {"a key stored with its zero byte", {tree, "ended"}, 5, absent},
        {"no arguments", {}, 2, usage},
        {"no key", {tree}, 2, usage},
        {"a missing file", {missing, "k"}, 3, missing + ": No such file or directory\n"},
        {"no database", {text, "k"}, 3, text + ": Invalid argument\n"},
        {"another access method", {hash, "k"}, 3, hash + ": Invalid argument\n"},
    };
    // Taken only after the table is built, because its row for the empty key still loads a
    // database.
    const auto before = files();
    for (const auto& [what, arguments, status, report] : cases) {
        Outcome outcome = run(program("dbkey-lookup", arguments), environment);
        // The library may explain a failed open in numbered lines of its own.
        while (status == 3 && outcome.err.starts_with("BDB"))
            outcome.err.erase(0, outcome.err.find('\n') + 1);
        EXPECT_EQ(outcome.status, status) << what;
        EXPECT_EQ(outcome.out, "") << what;
        EXPECT_EQ(outcome.err, report) << what;
    }
    EXPECT_EQ(files(), before);
}

TEST_F(DbkeyLookup, FailuresOfTheLibrary) {
    const Strings command = program("tests/dbkey-lookup-failing", {tree, "example.org"});
    const Outcome create = run(command, {"FAIL_CREATE=1"});
    EXPECT_EQ(create.status, 1);
    EXPECT_EQ(create.err, "db create: Cannot allocate memory\n");
    // Creation now works, the wrapped open accepts nothing but DB_RDONLY, and the key is present.
    // Status 7 therefore comes from closing alone, and it also shows that the tool opens its file
    // read-only.
    const Outcome close = run(command);
    EXPECT_EQ(close.status, 7);
    EXPECT_EQ(close.err, "DB->close: Input/output error\n");
}

}  // namespace
