// What the linker calls in place of the system's functions; CMakeLists.txt lists them.

#include <dirent.h>
#include <pthread.h>
#include <sys/stat.h>

#include <cerrno>
#include <new>

#include "failure/Failure.h"

using vx::test::CScopedFailure;
using vx::test::Resource;

namespace {

// Sets errno as a failed call would. For readdir this matters most: null with errno unchanged
// means the end of the folder, null with errno set means an error.
bool FileFails() {
    if (!CScopedFailure::Refuses(Resource::File)) return false;
    errno = EIO;
    return true;
}

}  // namespace

// The linker's wrap option sends calls of a name to __wrap_name and makes __real_name the system's
// own. `arguments` brings its parentheses along, so that it completes the call. `fails` is
// evaluated once per call, which makes each call count as one request.
#define WRAP(Result, name, parameters, arguments, fails, failure) \
    extern "C" Result __real_##name parameters;                   \
    extern "C" Result __wrap_##name parameters {                  \
        return (fails) ? (failure) : __real_##name arguments;     \
    }
// `failure` can be any expression over the parameters. For write it passes on half the bytes: of
// 10 at most 5 are written, of 1 none, and the caller sees a short count instead of -1.
#define WRAP_FILE(Result, name, parameters, arguments, failure) \
    WRAP(Result, name, parameters, arguments, FileFails(), failure)
// The names given to this are the mangled forms of operator new and new[], with and without an
// alignment. They must throw, as callers of these forms do not expect null.
#define WRAP_NEW(name, parameters, arguments)                                           \
    WRAP(void*, name, parameters, arguments, CScopedFailure::Refuses(Resource::Memory), \
         throw std::bad_alloc())

// clang-format off
WRAP_FILE(int, fstat, (int file, struct stat* status), (file, status), -1)
WRAP_FILE(int, mkdir, (const char* path, mode_t mode), (path, mode), -1)
WRAP_FILE(int, mkostemp, (char* pattern, int flags), (pattern, flags), -1)
WRAP_FILE(int, open, (const char* path, int flags, mode_t mode), (path, flags, mode), -1)
WRAP_FILE(DIR*, opendir, (const char* path), (path), nullptr)
WRAP_FILE(ssize_t, read, (int file, void* bytes, size_t size), (file, bytes, size), -1)
WRAP_FILE(dirent*, readdir, (DIR* folder), (folder), nullptr)
WRAP_FILE(int, rename, (const char* from, const char* to), (from, to), -1)
WRAP_FILE(int, stat, (const char* path, struct stat* status), (path, status), -1)
WRAP_FILE(int, unlink, (const char* path), (path), -1)
// The disk is full half-way.
WRAP_FILE(ssize_t, write, (int file, const void* bytes, size_t size), (file, bytes, size),
          __real_write(file, bytes, size / 2))

WRAP(int, pthread_create, (pthread_t* thread, const pthread_attr_t* options, void* (*body)(void*), void* data),
     (thread, options, body, data), CScopedFailure::Refuses(Resource::Thread), EAGAIN)

WRAP_NEW(_Znwm, (size_t size), (size))
WRAP_NEW(_Znam, (size_t size), (size))
WRAP_NEW(_ZnwmSt11align_val_t, (size_t size, std::align_val_t alignment), (size, alignment))
WRAP_NEW(_ZnamSt11align_val_t, (size_t size, std::align_val_t alignment), (size, alignment))
// clang-format on

// Thousands of attempts cannot each wait for the disk.
extern "C" int __wrap_fsync(int) {
    // Still counts as a request that can be refused, though nothing is flushed.
    return FileFails() ? -1 : 0;
}
