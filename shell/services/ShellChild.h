#pragma once
// What the main window asks of a child window of its workspace. The shape windows derive
// from it; their members of the same names then answer the main window.
#include <QString>

class ShellChild {
public:
    virtual ~ShellChild() = default;
    // Asked in turn of every child before the program ends (and before a child is closed):
    // false when the user cancelled, which stops the whole shut-down.
    virtual bool QueryUnload() = 0;
    // The category key of a newly opened window, given after its caption.
    virtual void SetCategory(const QString& key) = 0;
};
