#pragma once
// A shape kind as its family declares it: one window class per kind, made from the kind's
// design, with its row of the catalogue, and the list of a family's kinds that start-up
// registers by category key.
#include <QString>

#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include "shapewindow/frmShape.h"
#include "shell/dialogs/ShapeCatalogue.h"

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
    CataloguePlace catalogue;           // the kind's catalogue row joins its key with this
    QString windowClass;                // named where a registration is refused
};
using ShapeKindList = std::vector<ShapeKind>;

// The C++ name of a window class, for messages.
template <typename W>
QString WindowClassName() {
    const char* mangled = typeid(W).name();
#if __has_include(<cxxabi.h>)
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    if (status == 0 && name) return QString::fromLatin1(name.get());
#endif
    return QString::fromLatin1(mangled);
}

// The kind of window class W, under its design's category key, at its place in the catalogue:
// one line of the family's registration file, Kind<frmPrism>({.picture = 17, .position = 14}).
template <typename W>
ShapeKind Kind(CataloguePlace catalogue) {
    return ShapeKind{W::Design.category, [] { return static_cast<frmShape*>(CreateShapeWindow<W>()); }, catalogue,
                     WindowClassName<W>()};
}
