#pragma once
// The AutoCAD transfer file lies in the program's folder, which every case of one test
// executable shares while ctest runs them side by side: a case that uses it holds this lock.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace testsupport {

class ProgramFolderLock {
public:
    ProgramFolderLock() {
        const QByteArray path = QFile::encodeName(QDir(QCoreApplication::applicationDirPath()).filePath(".transfer.lock"));
        fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~ProgramFolderLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace testsupport
