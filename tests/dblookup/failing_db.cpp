// Linked around db_create to provoke the failures that no file can: closing always fails,
// and so does creating when FAIL_CREATE is set.
#include <db.h>

#include <cerrno>
#include <cstdlib>

// The linker's --wrap dictates the two names.
decltype(db_create) realCreate asm("__real_db_create");
decltype(db_create) wrappedCreate asm("__wrap_db_create");

int wrappedCreate(DB** db, DB_ENV* environment, u_int32_t flags) {
    if (std::getenv("FAIL_CREATE") != nullptr) return ENOMEM;
    const int result = realCreate(db, environment, flags);
    static const auto real_open = (*db)->open;
    (*db)->open = [](DB* handle, DB_TXN* transaction, const char* file, const char* name,
                     DBTYPE type, u_int32_t open_flags, int mode) {
        // As for a file that may only be read; a file's mode would not stop root.
        if (open_flags != DB_RDONLY) return EACCES;
        return real_open(handle, transaction, file, name, type, open_flags, mode);
    };
    static const auto real_close = (*db)->close;
    (*db)->close = [](DB* handle, u_int32_t close_flags) {
        real_close(handle, close_flags);
        return EIO;
    };
    return result;
}
