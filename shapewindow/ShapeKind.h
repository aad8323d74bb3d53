#pragma once
// A shape kind as its family declares it: one window class per kind, made from the kind's
// design, and the list of a family's kinds that start-up registers by category key.
#include <QString>

#include <functional>
#include <vector>

#include "shapewindow/frmShape.h"

// The window class of a kind whose design and build steps say everything; its design is
// defined with the kind: const ShapeKindDesign Name::Design{...}. A kind that needs hooks of
// its own (InitialiseShape, AfterTypeChange, BuildModel) writes its class out instead.
#define SHAPE_WINDOW(Name)                                                   \
    class Name final : public frmShape {                                     \
    public:                                                                  \
        static const ShapeKindDesign Design;                                 \
        explicit Name(QWidget* parent = nullptr) : frmShape(Design, parent) {} \
    }

struct ShapeKind {
    QString category;
    std::function<frmShape*()> create;  // a new, loaded, not yet shown window
};
using ShapeKindList = std::vector<ShapeKind>;

// The kinds of the window classes W..., each under its design's category key.
template <typename... W>
ShapeKindList ShapeKinds() {
    return {ShapeKind{W::Design.category, [] { return static_cast<frmShape*>(CreateShapeWindow<W>()); }}...};
}
