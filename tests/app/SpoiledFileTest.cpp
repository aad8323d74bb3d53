// A saved parameter file spoiled one line at a time (a number past every range, the lowest
// 16-bit count, a word where a number stands): each file is refused with message 109, or it
// opens, and what opens draws, exports every annotation and saves again. No error but the ones
// the file commands tell the user of comes out of any of them.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

#include "shapewindow/frmDXFOptions.h"
#include "shell/services/Messages.h"
#include "tests/support/EveryAnnotation.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramKit.h"

namespace {

// A new window of the variant's kind, shown, nothing built.
std::unique_ptr<frmShape> NewWindow(const testsupport::ShapeVariant& v) {
    std::unique_ptr<frmShape> w(qobject_cast<frmShape*>(ShapeWindowRegistry::Find(QString::fromLatin1(v.key))()));
    w->SetCategory(QString::fromLatin1(v.key));
    w->resize(1100, 760);
    w->show();
    return w;
}

} // namespace

TEST(SpoiledFiles, AreRefusedOrOpenDrawExportAndSaveAgain) {
    testsupport::Environment env;
    testsupport::RegisteredFamilies families;
    const frmDXFOptions::Runner previous = frmDXFOptions::SetRunner([](frmDXFOptions& d) {
        for (QCheckBox* item : d.chkDXFOutput) {
            item->setEnabled(true);
            item->setChecked(true);
        }
        d.btnOK->click();
    });
    const testsupport::ShapeVariant& v = testsupport::VariantOf("Right Cylinder", 0);
    const QString saved = QDir::current().filePath("saved.Cvd");
    {
        const std::unique_ptr<frmShape> w = testsupport::BuiltShapeWindow(v, testsupport::RequestEveryAnnotation);
        ASSERT_TRUE(w && w->ModelReady);
        ASSERT_TRUE(w->SaveFile(saved));
    }
    const QList<QByteArray> lines = testsupport::ReadBytes(saved).split('\n');
    const QString spoiled = QDir::current().filePath("spoiled.Cvd");
    int opened = 0, refused = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const char* value : {"1e308", "-32768", "abc"}) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + " (" + lines[i].trimmed().toStdString() + ") := " + value);
            QList<QByteArray> spoilt = lines;
            spoilt[i] = QByteArray(value) + "\r";
            testsupport::WriteBytes(spoiled, spoilt.join('\n'));
            env.boxes->Clear();
            const std::unique_ptr<frmShape> w = NewWindow(v);
            bool loaded = false;
            ASSERT_NO_THROW(loaded = w->LoadFile(spoiled));
            if (!loaded) {
                ++refused;
                ASSERT_GE(env.boxes->Count(), 1);
                EXPECT_EQ(env.boxes->Last().text, Messages::MessageText(Messages::ErrorLoadingParameterFile));
                continue;
            }
            ++opened;
            if (!w->ModelReady) continue; // its entries refused when built, as typed ones are
            ASSERT_NO_THROW(w->ExportDXF(QDir::current().filePath("spoiled.dxf")));
            ASSERT_NO_THROW(w->SaveFile(QDir::current().filePath("again.Cvd")));
            ASSERT_NO_THROW(w->btnView_Click(0));
            ASSERT_NO_THROW(w->Redraw());
        }
    }
    frmDXFOptions::SetRunner(previous);
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0);
}
