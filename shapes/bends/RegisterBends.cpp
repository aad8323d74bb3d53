#include "shapes/bends/RegisterBends.h"

#include "shapes/bends/Bends.h"

ShapeKindList BendsKinds() { return ShapeKinds<frmSegBendParallel, FrmSegBendTapered, frmSegBendOval, frmPipeToBend, frmBends>(); }
