#pragma once
// The main window's compiled-in pictures: toolbar images by key, the program icon, the logos.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ShellPictures {

// Registers the pictures (once; safe to call again).
void Init();
// An icon drawn from the SVG ":/shell/<name>.svg" at the usual sizes; a null icon when absent.
QIcon Icon(const QString& name);
// The SVG ":/shell/<name>.svg" drawn at `width` x `height` device-independent pixels.
QPixmap Picture(const QString& name, int width, int height, qreal devicePixelRatio = 1.0);

} // namespace ShellPictures
