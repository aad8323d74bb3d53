// Every kind at the largest fold-line count that settings and parameter files accept (16 383):
// its parameter file opens and exports, or its first draw refuses with the largest count the
// kind can hold, at which it then exports. cvd2dxf runs as File Open and Export DXF do, under a
// time bound and a 1 GB bound on its address space, so a count that never ends or eats memory
// fails here and never hangs the suite.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "tests/support/Files.h"
#include "tests/support/ProgramKit.h"

namespace {

using Shape = testsupport::ShapeVariant;

constexpr int kMostAccepted = 16383;

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QString errors;
};

ToolRun Cvd2Dxf(const QString& in, const QString& out) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] {
        const rlimit limit{1ULL << 30, 1ULL << 30};
        setrlimit(RLIMIT_AS, &limit);
    });
    p.start(QStringLiteral(CVD2DXF), {in, out});
    ToolRun r;
    r.finished = p.waitForFinished(60000);
    if (!r.finished) {
        p.kill();
        p.waitForFinished();
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Exported: the tool says so and the drawing is whole.
::testing::AssertionResult Exported(const ToolRun& run, const QString& dxf) {
    if (!run.finished) return ::testing::AssertionFailure() << "not done within a minute";
    if (run.exitCode != 0) return ::testing::AssertionFailure() << run.errors.toStdString();
    QFile f(dxf);
    if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "no drawing";
    if (!f.readAll().trimmed().endsWith("EOF")) return ::testing::AssertionFailure() << "a drawing cut short";
    return ::testing::AssertionSuccess();
}

// The largest count named by a refusal, or 0 when there is none.
int NamedLimit(const ToolRun& run) {
    static const QRegularExpression said(QStringLiteral("The number of fold lines must be equal to or less than (\\d+)\n"));
    const QRegularExpressionMatch m = said.match(run.errors);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

class LargestFoldLineCount : public ::testing::TestWithParam<Shape> {
protected:
    QString Path(const QString& name) const { return QDir::current().filePath(name); }

    testsupport::Environment env;
    testsupport::RegisteredFamilies families;
};

TEST_P(LargestFoldLineCount, ExportsOrNamesTheCountItCanHold) {
    const Shape& shape = GetParam();
    const QString saved = Path(QStringLiteral("saved.Cvd"));
    {
        auto window = testsupport::BuiltShapeWindow(shape);
        ASSERT_TRUE(window && window->ModelReady);
        ASSERT_TRUE(window->SaveFile(saved));
    }
    auto runAt = [&](int segs) {
        const QString cvd = Path(QStringLiteral("at%1.Cvd").arg(segs));
        testsupport::SetPatternSetting(saved, 2, QByteArray::number(segs), cvd);
        return Cvd2Dxf(cvd, Path(QStringLiteral("at%1.dxf").arg(segs)));
    };
    const ToolRun most = runAt(kMostAccepted);
    ASSERT_TRUE(most.finished) << "no end within a minute at " << kMostAccepted;
    const int limit = NamedLimit(most);
    if (limit == 0) {
        EXPECT_TRUE(Exported(most, Path(QStringLiteral("at%1.dxf").arg(kMostAccepted))));
        return;
    }
    EXPECT_EQ(most.exitCode, 1);
    ASSERT_GT(limit, 0);
    ASSERT_LT(limit, kMostAccepted);
    EXPECT_TRUE(Exported(runAt(limit), Path(QStringLiteral("at%1.dxf").arg(limit)))) << "at " << limit;
    if (limit + 1 < kMostAccepted) {
        EXPECT_EQ(NamedLimit(runAt(limit + 1)), limit) << "the limit is the largest";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, LargestFoldLineCount, ::testing::ValuesIn(testsupport::EveryShapeVariant()),
                         testsupport::VariantTestName());

} // namespace
