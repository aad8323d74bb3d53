#include "tests/shapes/test_family/RegisterTestFamily.h"

#include "tests/shapes/test_family/TestFamily.h"

// The kind with its catalogue row: the next free picture and the place after the last one.
ShapeKindList TestFamilyKinds() { return {Kind<frmTestStrip>({.picture = 38, .position = 38})}; }
