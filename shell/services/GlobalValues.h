#pragma once
// The few global values that many parts of the program read. ProductWord and AcadVersion are
// set once at start-up, TransferFileName by the first Send to AutoCAD of a run.
#include <QString>

#include <cstdint>

// The product word that titles boxes and marks parameter files; empty until start-up.
extern QString ProductWord;
// The AutoCAD version number; 0 until start-up sets it to 15.
extern int16_t AcadVersion;
// Full path of the AutoCAD transfer file; empty until the first Send to AutoCAD.
extern QString TransferFileName;

namespace GlobalValues {
// What start-up puts into the two values above.
inline QString ProductWordValue() { return QStringLiteral("Tolmerin"); }
inline constexpr int16_t AcadVersionValue = 15;

// "Corvandel": the application name of the settings store and the title of plain boxes.
QString AppTitle();
// "Cvdv3.hlp".
QString HelpFileName();
// The program's folder, the platform separator and "Transfer.tmp".
QString DefaultTransferFileName();
} // namespace GlobalValues

namespace Comments {
// "3.1.2a".
QString ProgramVersion();
} // namespace Comments
