/* A share as some network file systems give it, for the tests of two and three copies on Linux:
 * loaded into a copy with LD_PRELOAD, it makes every file lock fail with ENOLCK (a share without a
 * lock service) when ORMETA_SLOW_SHARE_NO_LOCKS is set, and adds ORMETA_SLOW_SHARE_SYNC_MS
 * milliseconds to every sync of a file to the disk (a slow disk). */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

static int noLocks(void)
{
    const char *v = getenv("ORMETA_SLOW_SHARE_NO_LOCKS");
    return v && *v && *v != '0';
}

static void slowSync(void)
{
    const char *v = getenv("ORMETA_SLOW_SHARE_SYNC_MS");
    const long ms = v ? atol(v) : 0;
    if (ms <= 0)
        return;
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) == -1 && errno == EINTR) {
    }
}

static void *real(const char *name)
{
    return dlsym(RTLD_NEXT, name);
}

static int isLockCommand(int cmd)
{
    switch (cmd) {
    case F_GETLK:
    case F_SETLK:
    case F_SETLKW:
#ifdef F_OFD_GETLK
    case F_OFD_GETLK:
    case F_OFD_SETLK:
    case F_OFD_SETLKW:
#endif
        return 1;
    default:
        return 0;
    }
}

int flock(int fd, int operation)
{
    if (noLocks()) {
        errno = ENOLCK;
        return -1;
    }
    int (*f)(int, int) = (int (*)(int, int))real("flock");
    return f(fd, operation);
}

static int forwardFcntl(const char *name, int fd, int cmd, void *arg)
{
    if (noLocks() && isLockCommand(cmd)) {
        errno = ENOLCK;
        return -1;
    }
    int (*f)(int, int, ...) = (int (*)(int, int, ...))real(name);
    return f(fd, cmd, arg);
}

int fcntl(int fd, int cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    void *arg = va_arg(ap, void *);
    va_end(ap);
    return forwardFcntl("fcntl", fd, cmd, arg);
}

int fcntl64(int fd, int cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    void *arg = va_arg(ap, void *);
    va_end(ap);
    return forwardFcntl("fcntl64", fd, cmd, arg);
}

int lockf(int fd, int cmd, off_t len)
{
    if (noLocks()) {
        errno = ENOLCK;
        return -1;
    }
    int (*f)(int, int, off_t) = (int (*)(int, int, off_t))real("lockf");
    return f(fd, cmd, len);
}

int fsync(int fd)
{
    slowSync();
    int (*f)(int) = (int (*)(int))real("fsync");
    return f(fd);
}

int fdatasync(int fd)
{
    slowSync();
    int (*f)(int) = (int (*)(int))real("fdatasync");
    return f(fd);
}
