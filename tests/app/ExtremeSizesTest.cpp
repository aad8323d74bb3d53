// Every variant of every kind with all its sizes scaled far beyond any part: each is refused when
// it is built, with a message, or it shows its model and its pattern in turn. A build that is
// reported and then fails in the next view is the fault.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "shapewindow/frmDXFOptions.h"
#include "tests/support/DxfReadBack.h"
#include "tests/support/ProgramKit.h"

namespace {

using testsupport::ShapeVariant;

class ExtremeSizes : public ::testing::TestWithParam<ShapeVariant> {
protected:
    testsupport::Environment env;
    testsupport::RegisteredFamilies families;
};

// The variant with every box's value multiplied by `factor`.
ShapeVariant Scaled(const ShapeVariant& v, double factor, std::vector<std::string>& texts) {
    ShapeVariant s = v;
    texts.clear();
    texts.reserve(v.boxes.size());
    for (const auto& [box, text] : v.boxes) texts.push_back(QString::number(std::atof(text) * factor, 'g', 17).toStdString());
    for (size_t i = 0; i < s.boxes.size(); ++i) s.boxes[i].second = texts[i].c_str();
    return s;
}

} // namespace

TEST_P(ExtremeSizes, AreRefusedWhenBuiltOrShowTheModelAndThePatternInTurn) {
    for (double factor : {1e-150, 1e-9, 1e29, 1e250}) {
        SCOPED_TRACE("sizes times " + QString::number(factor).toStdString());
        std::vector<std::string> texts;
        const ShapeVariant v = Scaled(GetParam(), factor, texts);
        env.boxes->Clear();
        const std::unique_ptr<frmShape> w = testsupport::BuiltShapeWindow(v);
        ASSERT_TRUE(w);
        if (!w->ModelReady) {
            // Refused: the user has been told why.
            EXPECT_GE(env.boxes->Count(), 1);
            continue;
        }
        const int other = v.view == testsupport::PatternView ? 0 : testsupport::PatternView;
        for (int view : {other, v.view}) {
            env.boxes->Clear();
            w->btnView_Click(view);
            EXPECT_TRUE(w->ModelReady) << "view " << view << ": "
                                       << (env.boxes->Count() ? env.boxes->Last().text.toStdString() : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, ExtremeSizes, ::testing::ValuesIn(testsupport::EveryShapeVariant()),
                         testsupport::VariantTestName());

// A base a thousand billion long: the end arcs of its pattern meet the long sides at a straight
// angle that rounding takes beyond it, and the export still writes the pattern.
TEST(ExtremeSizesExport, AnOvalCylinderOfBaseLength1e15Exports) {
    testsupport::Environment env;
    testsupport::RegisteredFamilies families;
    const testsupport::ShapeVariant v{"Oval Right Cylinder", 1, {{5, "100"}, {15, "1e15"}, {3, "250"}, {4, "20"}}};
    const std::unique_ptr<frmShape> w = testsupport::BuiltShapeWindow(v);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->ModelReady) << (env.boxes->Count() ? env.boxes->Last().text.toStdString() : "");
    const frmDXFOptions::Runner previous = frmDXFOptions::SetRunner([](frmDXFOptions& d) { d.btnOK->click(); });
    const QString path = QDir::current().filePath("long-oval.dxf");
    QFile::remove(path);
    env.boxes->Clear();
    w->ExportDXF(path);
    frmDXFOptions::SetRunner(previous);
    ASSERT_TRUE(QFile::exists(path)) << (env.boxes->Count() ? env.boxes->Last().text.toStdString() : "");
    const DxfReadBack::Drawing d = DxfReadBack::Read(path);
    EXPECT_TRUE(d.Sound()) << (d.failure + ' ' + d.auditErrors.join(';')).toStdString();
}
