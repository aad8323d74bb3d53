/*
 * Checks that IsFileAlreadyOpen reports a file as taken exactly when a lock is held on it through
 * some other open, not when the file is merely open, missing or unnamed. MakeFile leaves a small
 * closed file behind, and OtherOpen holds a second descriptor whose lock ends with its scope.
 * Locks owned by an open file can be tested within this process; a classic record lock belongs to
 * a process, so the last test starts a child to hold one.
 */
#include <QDir>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/FileLockProbe.h"

using platform::IsFileAlreadyOpen;

namespace {

// The QFile closes on return, so the test itself keeps no descriptor on the file.
QString MakeFile(const QString& name) {
    const QString path = QDir::current().filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    return path;
}

// A second, separate open of the file, as another program would have.
struct OtherOpen {
    // Read and write access is the default because an exclusive record lock needs a writable
    // descriptor.
    explicit OtherOpen(const QString& path, int flags = O_RDWR) : fd(::open(QFile::encodeName(path).constData(), flags)) {}
    ~OtherOpen() {
        // Closing the only descriptor of this open also drops its flock or record lock, which is
        // what ends each case below.
        if (fd >= 0) ::close(fd);
    }
    int fd;
};

} // namespace

TEST(FileLockProbe, FilesNobodyHoldsAreFree) {
    EXPECT_FALSE(IsFileAlreadyOpen(QDir::current().filePath(QStringLiteral("missing.dxf"))));
    EXPECT_FALSE(IsFileAlreadyOpen(QDir::current().filePath(QStringLiteral("no folder/missing.dxf"))));
    EXPECT_FALSE(IsFileAlreadyOpen(QString()));
    const QString path = MakeFile(QStringLiteral("free.dxf"));
    OtherOpen plain(path); // open without a lock: no claim to the file
    ASSERT_GE(plain.fd, 0);
    EXPECT_FALSE(IsFileAlreadyOpen(path));
}

TEST(FileLockProbe, AnyKindOfLockHeldElsewhereCounts) {
    const QString path = MakeFile(QStringLiteral("held.dxf"));
    {
        OtherOpen other(path);
        // LOCK_NB makes a conflict fail at once instead of hanging the test.
        ASSERT_EQ(::flock(other.fd, LOCK_EX | LOCK_NB), 0);
        EXPECT_TRUE(IsFileAlreadyOpen(path));
        EXPECT_TRUE(IsFileAlreadyOpen(path)) << "asking takes nothing away from the holder";
    }
    {
        OtherOpen other(path, O_RDONLY);
        ASSERT_EQ(::flock(other.fd, LOCK_SH | LOCK_NB), 0);
        EXPECT_TRUE(IsFileAlreadyOpen(path));
    }
    for (short type : {short(F_WRLCK), short(F_RDLCK)}) {
        OtherOpen other(path);
        // Zeroing matters: l_pid must be 0 for F_OFD_SETLK, and l_start 0 with l_len 0 covers the
        // file from its start to its end, however long.
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        lock.l_len = 0;
        ASSERT_EQ(::fcntl(other.fd, F_OFD_SETLK, &lock), 0);
        EXPECT_TRUE(IsFileAlreadyOpen(path)) << "record lock of type " << type;
    }
    EXPECT_FALSE(IsFileAlreadyOpen(path)) << "free again once let go";
}

TEST(FileLockProbe, ALockOfAnotherProcess) {
    // A program holding a classic record lock (lockf) on the file it has open.
    const QString path = MakeFile(QStringLiteral("busy.dxf"));
    QProcess holder;
    holder.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import fcntl, sys, time\n"
                                 "f = open(sys.argv[1], 'r+')\n"
                                 "fcntl.lockf(f, fcntl.LOCK_EX)\n"
                                 "print('held', flush=True)\n"
                                 "time.sleep(30)\n"),
                  path});
    // The child prints only after lockf has succeeded and flushes at once, so output here means
    // the lock is held. Probing earlier would race with its start.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    EXPECT_TRUE(IsFileAlreadyOpen(path));
    holder.kill();
    // The kernel releases the lock when the process ends, so the next check must wait for that and
    // not just for the kill.
    holder.waitForFinished();
    EXPECT_FALSE(IsFileAlreadyOpen(path));
}
