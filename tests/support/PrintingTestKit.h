#pragma once
// A right cylinder window built as a pattern, the starting point of the printing and
// transfer tests.
#include <QTest>

#include "shapes/cones_cylinders/ConesCylinders.h"

namespace printingtest {

// Diameter 100, height 200, in the pattern view; ModelReady tells whether it built.
inline frmRightCylinder* BuiltRightCylinder() {
    auto* window = CreateShapeWindow<frmRightCylinder>();
    window->SetCategory(window->KindDesign().category);
    window->resize(1000, 700);
    window->show();
    window->txtParameter[0]->setText("100");
    window->txtParameter[1]->setText("200");
    QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    return window;
}

} // namespace printingtest
