#pragma once
// The whole program in a test: every family's windows registered and the hooks installed as
// start-up does, the main window, and built windows of the shared table's variants.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "app/ProgramSetup.h"
#include "shapewindow/frmShape.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/frmMain.h"
#include "tests/support/Environment.h"
#include "tests/support/ShapeVariants.h"
#include "tests/support/ShapeWindowKit.h"

namespace testsupport {

// Every family registered for the lifetime of the object, and forgotten again after it.
struct RegisteredFamilies {
    RegisteredFamilies() {
        ProgramSetup::InstallHooks();
        ProgramSetup::RegisterShapeWindows();
    }
    ~RegisteredFamilies() { ShapeWindowRegistry::Clear(); }
    RegisteredFamilies(const RegisteredFamilies&) = delete;
    RegisteredFamilies& operator=(const RegisteredFamilies&) = delete;
};

// The variant's window on its own, made by its kind's registered factory and given its category
// as File New does, shown and built (see BuildVariant). Null, with a failure, when the kind is
// not registered.
inline std::unique_ptr<frmShape> BuiltShapeWindow(const ShapeVariant& v,
                                                  const std::function<void(frmShape&)>& beforePattern = {}) {
    const ShapeWindowRegistry::Factory factory = ShapeWindowRegistry::Find(QString::fromLatin1(v.key));
    if (!factory) {
        ADD_FAILURE() << v.key << " is not registered";
        return nullptr;
    }
    std::unique_ptr<frmShape> window(qobject_cast<frmShape*>(factory()));
    if (!window) {
        ADD_FAILURE() << v.key << " makes no shape window";
        return nullptr;
    }
    window->SetCategory(QString::fromLatin1(v.key));
    window->resize(1100, 760);
    window->show();
    QApplication::processEvents();
    BuildVariant(*window, v, beforePattern);
    return window;
}

// A fixture with the main window of the whole program, File New answering the catalogue with
// `choice`. The main window goes first, then the registrations, then the environment.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        main->SplashShown = true;
        main->resize(1200, 800);
        main->show();
        main->ChooseCategory = [this](QWidget*) { return choice; };
    }

    // File New on `key`: the new active shape window, or null.
    frmShape* NewWindow(const QString& key) {
        choice = key;
        main->mnuFileNew_Click();
        return main->ActiveShapeWindow();
    }
    // File New on the variant's kind, built (see BuildVariant).
    frmShape* NewBuiltWindow(const ShapeVariant& v, const std::function<void(frmShape&)>& beforePattern = {}) {
        frmShape* w = NewWindow(QString::fromLatin1(v.key));
        if (!w) {
            ADD_FAILURE() << "File New on " << v.key << " opened no shape window";
            return nullptr;
        }
        BuildVariant(*w, v, beforePattern);
        return w;
    }
    // The open child windows, once closed ones are gone.
    int Windows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(main->Workspace()->subWindowList().size());
    }
    QString LastMessage() { return env.boxes->Count() ? env.boxes->Last().text : QString(); }

    Environment env;
    RegisteredFamilies families;
    std::unique_ptr<frmMain> main = std::make_unique<frmMain>();
    QString choice;
};

} // namespace testsupport
