// The main window's Print command.
#include "shell/frmMain.h"

#include "shapewindow/frmShape.h"

void frmMain::FilePrint(frmShape& window) { window.PrintDrawing(); }
