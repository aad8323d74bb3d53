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

// Registers (or replaces) the factory of `key`. Keys are compared exactly.
void Register(const QString& key, Factory factory);
// The factory of `key`, or an empty function.
Factory Find(const QString& key);
QStringList Keys();
// Forgets every registration (tests).
void Clear();

} // namespace ShapeWindowRegistry
