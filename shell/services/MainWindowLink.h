#pragma once
// What the windows below the main window need of it: its icon, its inner size, its status
// bar and its item menus. The main window fills these in when it is created; until then (and
// in tests without one) they do nothing.
#include <QIcon>
#include <QSize>
#include <QString>

#include <functional>

struct MainWindowLink {
    std::function<void()> EnableItemMenus;
    std::function<void()> DisableItemMenus;
    std::function<void(const QString&)> SetStatusText; // panel 1
    std::function<QSize()> ClientSize;                // pixels; empty when unknown
    std::function<QIcon()> Icon;
};

// The one link of the run.
MainWindowLink& MainWindow();

namespace MainWindowCalls {
inline void EnableItemMenus() { if (MainWindow().EnableItemMenus) MainWindow().EnableItemMenus(); }
inline void DisableItemMenus() { if (MainWindow().DisableItemMenus) MainWindow().DisableItemMenus(); }
inline void SetStatusText(const QString& text) { if (MainWindow().SetStatusText) MainWindow().SetStatusText(text); }
inline QSize ClientSize() { return MainWindow().ClientSize ? MainWindow().ClientSize() : QSize(); }
inline QIcon Icon() { return MainWindow().Icon ? MainWindow().Icon() : QIcon(); }
} // namespace MainWindowCalls
