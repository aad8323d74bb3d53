#pragma once
// The parameter-file object of a shape window: what a save writes and a load restores, with
// the writer and the reader of the ".Cvd" file. A new object serves one save, one load or one
// header check; nothing is kept between files.
//
// The file: Windows-1252 text, one value a line, every line ended by CR LF; a header of five
// lines, then twelve sections, each "Start <name>", its values, "End <name>" and a separator
// line (" ", an empty line after Requests). Numbers are written with "." and read with "."
// or ","; the reader accepts LF line ends too.
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "display/CDimensions.h"
#include "display/CViewPoint.h"
#include "geometry/C3DPoint.h"
#include "platform/TextFile.h"

class CPatternSettings;
class CvdForm;
class QBuffer;

// A parameter file that cannot be written or read: the description says why.
class CvdFileError : public std::runtime_error {
public:
    explicit CvdFileError(const QString& description);
    QString Description() const { return QString::fromStdString(what()); }
};

class CCvdFile {
public:
    CCvdFile();
    ~CCvdFile();
    CCvdFile(const CCvdFile&) = delete;
    CCvdFile& operator=(const CCvdFile&) = delete;

    QString Comment2;
    QString Comment1;
    QString Version; // the version text of header line 1, as read; nothing depends on it
    std::shared_ptr<CDimensions> DimensionList; // none: no user dimensions
    bool TrueLengthsRequested = false;
    bool CoordTableRequested = false;
    bool CoordGridRequested = false;
    bool DiagonalsRequested = false;
    C3DPointPtr LabelPoint; // none: no label placed
    bool FrameRequested = false;
    C3DPointPtr MovePoint1;
    C3DPointPtr MovePoint2;
    C3DPointPtr RotationPoint;
    double RotationAngle = 0.0; // radians
    QString Product;            // the product word of header line 1, as read
    QString Category;
    std::shared_ptr<CPatternSettings> PatternSettings;
    std::shared_ptr<CViewPoint> ViewPoint;
    int16_t Dtype = 0;
    CvdForm* FormName = nullptr; // the window whose boxes and buttons are written and read; not owned
    QString FileName;

    // Writes FileName from the members and the window's controls, atomically: on any failure
    // (a path that cannot be written, a full disk, a missing member, a text the code page
    // cannot hold or that holds a line break) it throws CvdFileError and the old file stays
    // as it was. On success the window's caption becomes FileName.
    void SaveFile();
    // Reads FileName into the members and the window's controls, then shows the window.
    // Throws CvdFileError on any read error; what was read before stays.
    void LoadFile();

    // Opens FileName for reading; throws CvdFileError when it cannot be opened or is far too
    // large to be a parameter file.
    void OpenInFile();
    // Reads header lines 1 to 3 into Product and Version, Category and Dtype. A product word
    // other than ProductWord shows message 110 and closes the file; a read error closes the
    // file and shows "Error in CCVDFile:ReadHeader  " and its description. Both in a plain box.
    void ReadHeader();
    // True after ReadHeader met a read error (not a foreign product word).
    bool HeaderFailed() const { return headerFailed_; }
    // The next line without its line end and its leading and trailing blanks; "" at the end
    // of the file. Throws when no file is open.
    QString ReadLine();
    // Closing twice does nothing.
    void CloseFile();
    bool IsOpen() const;

    // Far larger than any parameter file the program writes; a bigger file is refused unread.
    static constexpr qint64 MaxFileSize = platform::kMaxProgramFileSize;

    // How many buttons of an option group the file stores: the first two of "optTopAngle"
    // and "optBaseAngle", every button of "optPatternSelect" and "optFlushSide", none of any
    // other group. A window's group beyond that would be lost by a save.
    static int OptionButtonsStored(const QString& group);

private:
    QString ReadLine(bool crAllowed);
    bool AtEnd() const;
    void FindSection(const QString& name);
    double ReadDouble();
    int16_t ReadInteger();
    int32_t ReadLong();
    bool ReadBoolean();
    // A point as a save writes it: x, y and z on three lines.
    void ReadPoint(C3DPoint& p);

    void ReadViewPoint();
    void ReadPatternSettings();
    void ReadTextBoxes();
    void ReadOptionSection(const QString& name, std::initializer_list<const char*> groups);
    void ReadRotation();
    void ReadMove();
    void ReadRequests();
    void ReadLabelPoint();
    void ReadDimensions();
    void ReadComments();

    std::unique_ptr<QBuffer> file_; // the whole file, read at once
    bool headerFailed_ = false;
};
