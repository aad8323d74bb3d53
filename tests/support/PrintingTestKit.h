#pragma once
// A right cylinder window built as a pattern, the starting point of the printing and
// transfer tests.
#include <QTest>

#include "shapes/cones_cylinders/ConesCylinders.h"
#include "tests/support/ShapeWindowKit.h"

namespace printingtest {

// Diameter 100, height 200, in the pattern view; ModelReady tells whether it built.
inline frmRightCylinder* BuiltRightCylinder() {
    auto* window = testsupport::OpenShapeWindow<frmRightCylinder>(1000, 700);
    window->txtParameter[0]->setText("100");
    window->txtParameter[1]->setText("200");
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    return window;
}

} // namespace printingtest
