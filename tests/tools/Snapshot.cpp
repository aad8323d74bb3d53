// Writes what every variant of the shared table produces, so two builds can be compared file
// for file: for each row, plain and with every pattern annotation on (thickness, laps, half
// pattern, a turn, a move, two dimensions, the label, true lengths, diagonals, point numbers,
// grid and frame), the parameter file its window saves, the DXF cvd2dxf makes of that file,
// the picture after the view click and the picture after a redraw.
//
//   CORVANDEL_SNAPSHOT_DIR=/abs/folder build/tests/tools/snapshot
//
// Not a test: without the folder it does nothing. Compare two folders with `cmp` or `diff -r`.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include "display/CDimensions.h"
#include "display/CObjectDisplay.h"
#include "platform/PictureBoxDevice.h"
#include "shell/services/CPatternSettings.h"
#include "tests/support/EveryAnnotation.h"
#include "tests/support/ProgramKit.h"

namespace {

void Annotate(frmShape& w) {
    CPatternSettings& s = *w.PatternSettings;
    if (!s.MaterialDisable) s.Thickness = 2;
    if (!s.HalfPatternDisable) s.HalfPattern = true;
    s.LapSize = 10;
    s.JoinType = s.LapEnable;
    CObjectDisplay& d = *w.Display;
    d.RotationAngle = 0.25;
    d.RotationPoint = std::make_shared<C3DPoint>(0, 0, 0);
    d.MovePoint1 = std::make_shared<C3DPoint>(0, 0, 0);
    d.MovePoint2 = std::make_shared<C3DPoint>(30, -20, 0);
    testsupport::RequestEveryAnnotation(w);
}

void Picture(frmShape& w, const QString& path) {
    w.pboxGraphicWindow->repaint();
    ASSERT_TRUE(w.pboxGraphicWindow->Device().Image().save(path, "PNG")) << path.toStdString();
}

TEST(Snapshot, EveryVariantPlainAndAnnotated) {
    const QString out = qEnvironmentVariable("CORVANDEL_SNAPSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "CORVANDEL_SNAPSHOT_DIR names no folder";
    ASSERT_TRUE(QDir().mkpath(out));
    testsupport::Environment env;
    testsupport::RegisteredFamilies families;
    int row = 0;
    for (const testsupport::ShapeVariant& v : testsupport::EveryShapeVariant()) {
        ++row;
        for (bool annotated : {false, true}) {
            const QString base = QDir(out).filePath(QStringLiteral("%1_%2%3")
                                                        .arg(row, 3, 10, QLatin1Char('0'))
                                                        .arg(QString::fromStdString(testsupport::VariantName(v)))
                                                        .arg(annotated ? QStringLiteral("_annotated") : QString()));
            auto window = testsupport::BuiltShapeWindow(v, annotated ? std::function<void(frmShape&)>(Annotate)
                                                                     : std::function<void(frmShape&)>());
            ASSERT_TRUE(window);
            Picture(*window, base + QStringLiteral("_click.png"));
            window->Redraw();
            Picture(*window, base + QStringLiteral("_redraw.png"));
            if (!window->ModelReady || !window->SaveFile(base + QStringLiteral(".cvd"))) {
                QFile f(base + QStringLiteral(".failed"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(env.boxes->Count() ? env.boxes->Last().text.toUtf8() : QByteArray("not built"));
                continue;
            }
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(QStringLiteral(CVD2DXF), {base + QStringLiteral(".cvd"), base + QStringLiteral(".dxf")});
            ASSERT_TRUE(p.waitForFinished(300000));
            QFile log(base + QStringLiteral(".cvd2dxf.txt"));
            ASSERT_TRUE(log.open(QIODevice::WriteOnly));
            // The folder is left out, so two snapshots compare equal wherever they were written.
            log.write(QByteArray::number(p.exitCode()) + '\n' + p.readAll().replace(out.toUtf8(), "<folder>"));
        }
    }
}

} // namespace
