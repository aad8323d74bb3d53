// The parameter-file reader on arbitrary bytes: it may refuse a file, never crash.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "exchange/CCvdFile.h"
#include "exchange/CvdForm.h"
#include "platform/MessageBoxService.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"

namespace {

// An in-memory form for the reader to fill. The setters store what they are given, while the
// getters report no text and no button values.
class FuzzForm : public CvdForm {
public:
    int ParameterBoxCount() const override { return 22; }
    QString ParameterBoxText(int) const override { return {}; }
    // Folds a larger index back into the array: 22 lands in box 0 and 23 in box 1.
    void SetParameterBoxText(int index, const QString& text) override { boxes[index % 22] = text; }
    int OptionButtonCount(const QString& group) const override { return group == QLatin1String("optPatternSelect") ? 3 : 0; }
    std::optional<bool> OptionButtonValue(const QString&, int) const override { return std::nullopt; }
    bool SetOptionButtonValue(const QString&, int index, bool value) override {
        options[index % 3] = value;
        return true;
    }
    void SetFormCaption(const QString&) override {}
    void ShowForm() override {}
    QString boxes[22];
    bool options[3] = {};
};

// Built once and shared by all inputs; each input overwrites the same file. The recorder takes the
// message boxes, so no run waits for a click.
struct Setup {
    Setup() {
        ProductWord = GlobalValues::ProductWordValue();
        path = dir.filePath(QStringLiteral("fuzz.Cvd"));
    }
    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    QTemporaryDir dir;
    QString path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_cvd_reader";
    static char* argv[] = {name, nullptr};
    // Static because the fuzzer calls this function repeatedly and Qt allows one application
    // object; argc and argv must live as long as it does.
    static QCoreApplication app(argc, argv);
    static Setup setup;
    {
        // The inner block closes the file, so the bytes are written out before the reader opens
        // it.
        QFile f(setup.path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    FuzzForm form;
    CCvdFile file;
    file.FileName = setup.path;
    file.FormName = &form;
    // CvdFileError is the permitted refusal; any other exception escapes and counts as a crash.
    try {
        file.LoadFile();
    } catch (const CvdFileError&) {
    }
    // The main window's Open reads the header alone.
    CCvdFile header;
    header.FileName = setup.path;
    try {
        header.OpenInFile();
        header.ReadHeader();
    } catch (const CvdFileError&) {
    }
    // Otherwise the boxes of all inputs would pile up in the static recorder.
    setup.boxes->Clear();
    return 0;
}
