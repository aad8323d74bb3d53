// Saving, loading and closing a shape window.
#include "shapewindow/frmShape.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QMdiSubWindow>

#include <new>

#include "display/CViewPoint.h"
#include "exchange/CCvdFile.h"
#include "geometry/GeometryError.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/ShapeWindowFiles.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/Messages.h"

namespace {
QAbstractButton* OptionButton(const frmShape& window, const QString& group, int index) {
    return window.findChild<QAbstractButton*>(group + QString::number(index));
}
} // namespace

int frmShape::ParameterBoxCount() const { return int(txtParameter.size()); }

QString frmShape::ParameterBoxText(int index) const {
    if (index < 0 || index >= ParameterBoxCount() || !txtParameter[size_t(index)]) return {};
    return txtParameter[size_t(index)]->text();
}

void frmShape::SetParameterBoxText(int index, const QString& text) {
    if (index < 0 || index >= ParameterBoxCount() || !txtParameter[size_t(index)]) return;
    txtParameter[size_t(index)]->setText(text);
}

int frmShape::OptionButtonCount(const QString& group) const {
    int n = 0;
    while (OptionButton(*this, group, n)) ++n;
    return n;
}

std::optional<bool> frmShape::OptionButtonValue(const QString& group, int index) const {
    if (QAbstractButton* b = OptionButton(*this, group, index)) return b->isChecked();
    return std::nullopt;
}

bool frmShape::SetOptionButtonValue(const QString& group, int index, bool value) {
    QAbstractButton* b = OptionButton(*this, group, index);
    if (!b) return false;
    if (value) {
        // Choosing a button is a click on it, as when the user chooses it.
        const bool changed = !b->isChecked();
        b->setChecked(true);
        if (changed) opt_Click(group, index);
    } else if (QButtonGroup* g = b->group(); g && g->exclusive()) {
        // An option button set to False is cleared even when it is the group's chosen one.
        g->setExclusive(false);
        b->setChecked(false);
        g->setExclusive(true);
    } else if (b->autoExclusive()) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    } else {
        b->setChecked(false);
    }
    return true;
}

void frmShape::ShowForm() { show(); }

bool frmShape::QueryUnload() { return FormSettings::QuerySaveChanges(*this, ModelReady) != 2; }

void frmShape::closeEvent(QCloseEvent* event) {
    if (!QueryUnload()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool frmShape::SaveFile(const QString& path) {
    CommandScope command(*this);
    ParameterFile = std::make_shared<CCvdFile>();
    if (!ModelReady) {
        ErrorModule::ShowUserError(Messages::MessageText(Messages::CannotNow));
        return false;
    }
    // The texts now in the boxes are built and drawn; the save goes ahead even when this
    // build fails its checks.
    RefreshDisplay();
    // Every failure of the writer, and a run-time failure of the window's own code on the way,
    // is a failed save; a programming error is none and goes on to the caller.
    try {
        GlobalProcesses::SaveParameterFile(*this, path);
    } catch (const CvdFileError& e) {
        return RefuseSave(path, e);
    } catch (const geometry::GeometryError& e) {
        return RefuseSave(path, e);
    }
    AfterSave();
    return true;
}

bool frmShape::LoadFile(const QString& path) {
    CommandScope command(*this);
    // Every refusal of the reader, and a run-time failure of the window's own code on the way,
    // is a failed load; a programming error is none and goes on to the caller.
    try {
        ParameterFile = std::make_shared<CCvdFile>();
        ViewList = std::make_shared<CViewList>();
        GlobalProcesses::LoadParameterFile(*this, path);
        // A file may bring a join angle from elsewhere; a variant that lays its seam at 0
        // keeps it there, as stepping to it does.
        ApplySeamRule();
        Comment1 = ParameterFile->Comment1;
        Comment2 = ParameterFile->Comment2;
        AfterLoadFile();
    } catch (const CvdFileError&) {
        return RefuseLoadedFile();
    } catch (const geometry::GeometryError&) {
        return RefuseLoadedFile();
    } catch (const std::bad_alloc&) {
        // No programming error either, and not expected of a reader bounded as this one; but a
        // window it left half-loaded must go all the same.
        return RefuseLoadedFile();
    }
    // The zoom below draws the shape in full.
    RefreshDisplay(DrawScope::ExtentsOnly);
    ZoomExtents();
    return true;
}

bool frmShape::RefuseSave(const QString& path, const std::exception& failure) {
    // Nothing was written: the old file and the caption are as they were.
    platform::MessageBoxes().Show(QStringLiteral("The parameter file \"%1\" could not be saved.\n%2")
                                      .arg(path, QString::fromStdString(failure.what())));
    return false;
}

bool frmShape::RefuseLoadedFile() {
    platform::MessageBoxes().Show(Messages::MessageText(Messages::ErrorLoadingParameterFile));
    // A half-loaded window could later be saved over the user's file: it goes, unasked.
    ModelReady = false;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->close();
    else close();
    return false;
}
