// The four library calls of a lookup, and nothing else.
#include <db.h>

#include <cstring>

int main(int /*argc*/, char** argv) {
    DBT key{};
    key.data = argv[2];
    key.size = static_cast<u_int32_t>(std::strlen(argv[2]));
    DBT value{};
    DB* db = nullptr;
    db_create(&db, nullptr, 0);
    db->open(db, nullptr, argv[1], nullptr, DB_BTREE, DB_RDONLY, 0644);
    const int status = db->get(db, nullptr, &key, &value, 0);
    db->close(db, 0);
    return status;
}
