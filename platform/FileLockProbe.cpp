#include "platform/FileLockProbe.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

bool IsFileAlreadyOpen(const QString& fileName) {
    const QByteArray path = QFile::encodeName(fileName);
    if (path.isEmpty()) return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;

    bool held = false;
    // flock locks: try for an exclusive one and give it straight back.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
    } else if (errno == EWOULDBLOCK) {
        held = true;
    }
    // fcntl record locks: ask who would stand in the way of a write lock on the whole file.
    // The open-file-description form also sees locks taken through other opens of this very
    // process, and asking takes no lock.
    if (!held) {
        struct flock query {};
        query.l_type = F_WRLCK;
        query.l_whence = SEEK_SET;
        query.l_start = 0;
        query.l_len = 0;
        query.l_pid = 0;
        if (::fcntl(fd, F_OFD_GETLK, &query) == 0) held = query.l_type != F_UNLCK;
    }
    ::close(fd);
    return held;
}

} // namespace platform
