// Tells by its exit status whether a key is present in a Berkeley DB B-tree file.
#include <db.h>

#include <cstdio>
#include <cstring>

namespace {

// Callers rely on these numbers, and on an absent key being a failed lookup like any other.
enum Status {
    present = 0,
    create_failed = 1,
    usage = 2,
    open_failed = 3,
    get_failed = 5,
    close_failed = 7,
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: dbkey-lookup FILE KEY\n", stderr);
        return usage;
    }
    const char* file = argv[1];
    DBT key{};
    key.data = argv[2];
    key.size = static_cast<u_int32_t>(std::strlen(argv[2]));
    char no_text = '\0';
    DBT value{};
    value.data = &no_text;
    value.size = sizeof no_text;

    DB* db = nullptr;
    if (const int error = db_create(&db, nullptr, 0); error != 0) {
        std::fprintf(stderr, "db create: %s\n", db_strerror(error));
        return create_failed;
    }
    if (const int error = db->open(db, nullptr, file, nullptr, DB_BTREE, DB_RDONLY, 0644);
        error != 0) {
        db->err(db, error, "%s", file);
        return open_failed;
    }
    if (const int error = db->get(db, nullptr, &key, &value, 0); error != 0) {
        db->err(db, error, "DB->get");
        return get_failed;
    }
    // close() frees the handle even when it fails, so the report must not go through it.
    if (const int error = db->close(db, 0); error != 0) {
        std::fprintf(stderr, "DB->close: %s\n", db_strerror(error));
        return close_failed;
    }
    return present;
}
