// Every exported cut outline is closed: each end of a cut entity meets an end of another one
// within 1e-6 in file units, so a cutting program can chain the contour. Checked on the files
// as ezdxf reads them, for every variant of the shared table and for seeded random variants.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <string>

#include "app/ProgramSetup.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/frmDXFOptions.h"
#include "shapewindow/frmShape.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/support/DxfReadBack.h"
#include "tests/support/ShapeVariants.h"

namespace {

using Point = std::array<double, 3>;
using Shape = testsupport::ShapeVariant;

constexpr double kClosure = 1e-6;

double Distance(const Point& a, const Point& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The ends of an entity as the reader has it: an arc's from its centre, radius and angles.
std::array<Point, 2> Ends(const DxfReadBack::Entity& e) {
    if (e.type == QLatin1String("LINE")) return {e.start, e.end};
    if (e.type == QLatin1String("POLYLINE")) return {e.vertices.front(), e.vertices.back()};
    auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        return Point{e.centre[0] + e.radius * std::cos(a), e.centre[1] + e.radius * std::sin(a), e.centre[2]};
    };
    return {at(e.startAngle), at(e.endAngle)};
}

struct Closure {
    double worstGap = 0; // the farthest any cut end lies from an end of another cut entity
    int arcs = 0, lines = 0, ends = 0;
};

Closure CutClosure(const DxfReadBack::Drawing& drawing) {
    std::vector<std::array<Point, 2>> ends;
    Closure c;
    for (const auto& e : drawing.entities) {
        if (e.layer != QLatin1String("CutLayer")) continue;
        if (e.type == QLatin1String("POLYLINE") && e.vertices.empty()) continue;
        if (e.type == QLatin1String("ARC")) ++c.arcs;
        if (e.type == QLatin1String("LINE")) ++c.lines;
        ends.push_back(Ends(e));
    }
    for (size_t i = 0; i < ends.size(); ++i) {
        for (const Point& p : ends[i]) {
            double nearest = INFINITY;
            for (size_t j = 0; j < ends.size(); ++j)
                if (j != i) nearest = std::min({nearest, Distance(p, ends[j][0]), Distance(p, ends[j][1])});
            c.worstGap = std::max(c.worstGap, nearest);
            ++c.ends;
        }
    }
    return c;
}

class DxfClosure : public ::testing::Test {
protected:
    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        AcadVersion = GlobalValues::AcadVersionValue;
        ProgramSetup::InstallHooks();
        ProgramSetup::RegisterShapeWindows();
        previousRunner = frmDXFOptions::SetRunner([](frmDXFOptions& d) { d.btnOK->click(); });
    }
    void TearDown() override {
        delete window;
        frmDXFOptions::SetRunner(previousRunner);
        ShapeWindowRegistry::Clear();
    }

    // Builds the pattern of the shape with the given box texts; false when the window refuses
    // the entries.
    bool Build(const Shape& shape, const std::vector<std::pair<int, QString>>& boxTexts, int32_t segs) {
        delete window;
        window = qobject_cast<frmShape*>(ShapeWindowRegistry::Find(QString::fromLatin1(shape.key))());
        EXPECT_NE(window, nullptr) << shape.key;
        if (!window) return false;
        window->SetCategory(QString::fromLatin1(shape.key));
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
        for (int i = 0; i < 2 * window->TypeCount() && window->Dtype != shape.variant; ++i)
            window->btnPoint_Click(window->Dtype < shape.variant ? 0 : 1);
        EXPECT_EQ(window->Dtype, shape.variant);
        for (const auto& [box, text] : boxTexts) window->txtParameter.at(size_t(box))->setText(text);
        for (const testsupport::OptionClick& o : shape.options) {
            auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(o.group) + QString::number(o.index));
            EXPECT_NE(button, nullptr) << o.group << o.index;
            if (button) button->click();
        }
        window->PatternSettings->segs = segs;
        boxes->Clear();
        window->btnView_Click(9);
        return window->ModelReady;
    }

    // Exports the built pattern as arcs and reads it back.
    Closure ExportAndCheck(const QString& name) {
        const QString path = QDir::current().filePath(name);
        boxes->Clear();
        window->ExportDXF(path);
        EXPECT_EQ(boxes->Count(), 1);
        if (boxes->Count() > 0) {
            EXPECT_EQ(boxes->Last().text, Messages::MessageText(105) + path);
        }
        const DxfReadBack::Drawing drawing = DxfReadBack::Read(path);
        EXPECT_TRUE(drawing.Sound()) << drawing.failure.toStdString() << drawing.auditErrors.join(u';').toStdString();
        const Closure c = CutClosure(drawing);
        EXPECT_GE(c.ends, 8) << "an outline was written";
        EXPECT_LE(c.worstGap, kClosure) << "a cut end lies " << c.worstGap << " from every other cut end";
        return c;
    }

    static std::vector<std::pair<int, QString>> Texts(const Shape& shape) {
        std::vector<std::pair<int, QString>> texts;
        for (const auto& [box, text] : shape.boxes) texts.emplace_back(box, QString::fromLatin1(text));
        return texts;
    }

    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    frmDXFOptions::Runner previousRunner;
    frmShape* window = nullptr;
};

} // namespace

TEST_F(DxfClosure, EveryVariantOfTheTableExportsClosedOutlines) {
    int n = 0, arcs = 0, lines = 0;
    for (const Shape& shape : testsupport::EveryShapeVariant()) {
        if (shape.view != testsupport::PatternView) continue; // a kind with no pattern to cut
        SCOPED_TRACE(std::string(shape.key) + " variant " + std::to_string(shape.variant));
        ASSERT_TRUE(Build(shape, Texts(shape), 24));
        const Closure c = ExportAndCheck(QStringLiteral("table%1.dxf").arg(n++));
        arcs += c.arcs;
        lines += c.lines;
    }
    RecordProperty("arcs", arcs);
    RecordProperty("lines", lines);
    EXPECT_GT(arcs, 0) << "the rounds are still written as arcs";
}

// Random entries near the table's, at scales from a tenth to thirty times, and random fold-line
// counts: radii from a few units to far beyond the pattern, near-straight runs among them.
TEST_F(DxfClosure, SeededRandomVariantsExportClosedOutlines) {
    std::mt19937 random(20261226);
    const auto& table = testsupport::EveryShapeVariant();
    const int32_t segsChoices[] = {12, 24, 36, 48, 72, 96, 144};
    int built = 0, tried = 0;
    while (built < 30 && tried < 400) {
        ++tried;
        const Shape& shape = table[std::uniform_int_distribution<size_t>(0, table.size() - 1)(random)];
        if (shape.view != testsupport::PatternView) continue;
        const double scale = std::pow(10.0, std::uniform_real_distribution<double>(-1.0, 1.5)(random));
        const bool scaled = std::bernoulli_distribution(0.5)(random);
        std::vector<std::pair<int, QString>> texts;
        for (const auto& [box, text] : shape.boxes) {
            const double jitter = std::pow(2.0, std::uniform_real_distribution<double>(-1.0, 1.0)(random));
            const double value = std::atof(text) * jitter * (scaled ? scale : 1.0);
            texts.emplace_back(box, QString::number(value, 'g', 10));
        }
        const int32_t segs = segsChoices[std::uniform_int_distribution<int>(0, 6)(random)];
        std::string what = std::string(shape.key) + " variant " + std::to_string(shape.variant) + " segs " +
                           std::to_string(segs);
        for (const auto& [box, text] : texts) what += " " + std::to_string(box) + "=" + text.toStdString();
        SCOPED_TRACE(what);
        if (!Build(shape, texts, segs)) continue; // entries the window refuses
        ExportAndCheck(QStringLiteral("random%1.dxf").arg(built++));
        if (HasFailure()) return;
    }
    EXPECT_EQ(built, 30) << "too few valid variants drawn";
}
