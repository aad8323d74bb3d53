#pragma once
// Category key -> window factory. The shape families register their windows at start-up (from
// app/), so the main window opens any kind without knowing the families.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace ShapeWindowRegistry {

// Makes a new, not yet shown window of one kind; it should derive from ShellChild.
using Factory = std::function<QWidget*()>;

// Registers the factory of `key`, a window of class `windowClass` (named in messages). Keys are
// compared exactly. A key registered already is a mistake in a kind: ShapeDesignError, naming
// both windows, and the first registration stands.
void Register(const QString& key, Factory factory, const QString& windowClass = {});
// The factory of `key`, or an empty function.
Factory Find(const QString& key);
// The window class registered for `key` (empty when none was given).
QString WindowClass(const QString& key);
QStringList Keys();
// Forgets every registration and the catalogue's rows with them (tests).
void Clear();

} // namespace ShapeWindowRegistry
