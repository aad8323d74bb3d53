/*
 * Holds the run's shared values and supplies the program's fixed titles, names and version.
 */
#include "shell/services/GlobalValues.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/AppIdentity.h"

QString ProductWord;
int16_t AcadVersion = 0;
QString TransferFileName;

namespace GlobalValues {

QString AppTitle() { return platform::ApplicationTitle(); }

QString HelpFileName() { return QStringLiteral("Cvdv3.hlp"); }

QString DefaultTransferFileName() {
    // The application object must exist by now, since Qt takes the program's folder from it.
    return QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Transfer.tmp")));
}

} // namespace GlobalValues

namespace Comments {
QString ProgramVersion() { return QStringLiteral("3.1.2a"); }
} // namespace Comments
