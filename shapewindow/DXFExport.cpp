/*
 * Runs one DXF export from the options dialog to the finished file. The current view decides which
 * items the dialog offers; after acceptance the ticks, the global options and the display's own
 * requests are copied into a CDXF writer, which writes the file. A path equal to TransferFileName
 * is then passed on to AutoCAD, while any other path ends with a message saying where the file was
 * saved. A step counter runs along so that a failure message can tell how far the export came.
 */
#include "shapewindow/DXFExport.h"

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QRadioButton>

#include "display/CDimensions.h"
#include "display/CLabels.h"
#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "exchange/AcadModule.h"
#include "exchange/CAutoCAD.h"
#include "exchange/CDXF.h"
#include "geometry/GeometryError.h"
#include "platform/AcadLink.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/ShapeWindowProcedures.h"
#include "shapewindow/frmDXFOptions.h"
#include "shapewindow/frmShape.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

namespace GlobalProcesses {

namespace {

// The window's and its graphic window's pointers, the hourglass while the export runs.
class Hourglass {
public:
    // The constructor only records the pointers and Show changes them, so the destructor has the
    // earlier state to go back to however the export ends. Whether a widget had a cursor of its
    // own is kept beside the cursor, because cursor() also returns one inherited from the parent.
    explicit Hourglass(frmShape& window) : window_(window) {
        windowHad_ = window.testAttribute(Qt::WA_SetCursor);
        windowCursor_ = window.cursor();
        if (window.pboxGraphicWindow) {
            graphicHad_ = window.pboxGraphicWindow->testAttribute(Qt::WA_SetCursor);
            graphicCursor_ = window.pboxGraphicWindow->cursor();
        }
    }
    void Show() {
        window_.setCursor(Qt::WaitCursor);
        if (window_.pboxGraphicWindow) window_.pboxGraphicWindow->setCursor(Qt::WaitCursor);
    }
    ~Hourglass() {
        // Setting the recorded cursor on a widget that had none of its own would pin it there, and
        // the widget would no longer follow its parent; unsetCursor restores the inheritance.
        if (windowHad_) window_.setCursor(windowCursor_);
        else window_.unsetCursor();
        if (window_.pboxGraphicWindow) {
            if (graphicHad_) window_.pboxGraphicWindow->setCursor(graphicCursor_);
            else window_.pboxGraphicWindow->unsetCursor();
        }
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    frmShape& window_;
    bool windowHad_ = false, graphicHad_ = false;
    QCursor windowCursor_, graphicCursor_;
};

void NotCreated(int step) {
    platform::MessageBoxes().Show(Messages::MessageText(Messages::DxfNotCreated) + QStringLiteral(" ") +
                                  QString::number(step));
}

} // namespace

void ExportDXFFile(frmShape& window, const QString& path, CObjectDisplay& display, const CViewList* views,
                   const std::shared_ptr<CDimensions>& dimensions, const std::shared_ptr<CLabels>& labels) {
    int step = 1;
    // Declared outside the try block, so it outlives the handlers: the pointers are restored after
    // a failure message has been closed, and also on the early return after Cancel.
    Hourglass pointers(window);
    try {
        pointers.Show();
        step = 2;
        CDXF writer;
        frmDXFOptions dialog(&window);
        step = 3;
        dialog.setWindowTitle(QStringLiteral("Exporting ") + path);
        // A stored mode other than 1 selects button 0, so the index stays within the two buttons.
        dialog.optPolyMode[GlobalOptions().PolyMode == 1 ? 1 : 0]->setChecked(true);
        step = 4;
        if (IsPatternView(views)) {
            writer.SurfaceList = display.Surfaces;
            dialog.lblExportType->setText(Messages::MessageText(Messages::ExportingPattern));
            writer.Pattern = true;
            // Diagonals, dimensions and the label are offered for a pattern only, and only where
            // the display has something of the kind to draw.
            if (display.DiagonalsRequested) dialog.OfferItem(frmDXFOptions::Diagonals);
            step = 5;
            // One tick covers five things, so any one of them is enough to offer it. The list may
            // be null, hence the test before Count().
            if ((dimensions && dimensions->Count() > 0) || display.TrueLengthsRequested ||
                display.CoordGridRequested || display.CoordTableRequested || display.FrameRequested)
                dialog.OfferItem(frmDXFOptions::Dimensions);
            step = 6;
            if (display.LabelPoint) dialog.OfferItem(frmDXFOptions::Label);
            step = 7;
        } else {
            writer.SurfaceList = display.Surfaces;
            dialog.lblExportType->setText(Messages::MessageText(Messages::ExportingModel));
            writer.Pattern = false;
        }

        dialog.ShowModal();
        // On Cancel the writer has no file name yet and WriteDXF has not run, so no file is
        // touched.
        if (!dialog.Accepted()) return;

        writer.FileName = path;
        writer.Multiple = display.Multiple;
        auto ticked = [&](frmDXFOptions::Item item) { return dialog.chkDXFOutput[size_t(item)]->isChecked(); };
        writer.OutlinesRequested = ticked(frmDXFOptions::Outline);
        writer.BendLinesRequested = ticked(frmDXFOptions::BendLines);
        writer.DiagonalsRequested = ticked(frmDXFOptions::Diagonals);
        writer.DimensionsRequested = ticked(frmDXFOptions::Dimensions);
        writer.LabelRequested = ticked(frmDXFOptions::Label);
        writer.PolyMode = dialog.optPolyMode[1]->isChecked();
        // Read now: the dialog's Options button may have changed them.
        const COptions& options = GlobalOptions();
        writer.CutLayer = options.DXFCutLayer;
        writer.TextLayer = options.DXFTextLayer;
        writer.FoldLayer = options.DXFFoldLayer;
        writer.DimensionLayer = options.DXFDimensionLayer;
        writer.BorderLayer = options.DXFBorderLayer;
        writer.TextSize = options.DXFTextSize;
        writer.Decimals = options.Decimals;
        // The dimension list and the requests that go with it reach the writer only when the item
        // is ticked; otherwise the writer keeps its own defaults for them.
        if (writer.DimensionsRequested) {
            writer.TrueLengthsRequested = display.TrueLengthsRequested;
            writer.CoordinatesRequested = display.CoordGridRequested;
            writer.DiagonalsRequested = display.DiagonalsRequested;
            writer.FrameRequested = display.FrameRequested;
            writer.DimensionList = dimensions;
        }
        if (writer.LabelRequested) {
            writer.LabelList = labels;
            writer.LabelPoint = display.LabelPoint;
        }
        // The step is no longer advanced here, so a failure while writing is reported as 7 for a
        // pattern and as 4 for a model.
        writer.WriteDXF();

        if (path != TransferFileName) {
            platform::MessageBoxes().Show(Messages::MessageText(Messages::DxfSavedTo) + path, QString(),
                                          platform::MsgIcon::Information);
        } else {
            // Runs after WriteDXF has returned, since the transfer works from the file just
            // written. Its exceptions end in the handlers below with the same step number.
            AcadModule::TransferToAcad();
        }
    } catch (const DXFEncodingError& e) {
        // The exception's text is shown alone, without the general message or the step.
        platform::MessageBoxes().Show(QString::fromStdString(e.what()));
    } catch (const DXFFileError& e) {
        // The system's reason (a full disk, no permission) after the program's own text.
        platform::MessageBoxes().Show(Messages::MessageText(Messages::DxfNotCreated) + QStringLiteral(" ") +
                                      QString::number(step) + QStringLiteral("\r\n") +
                                      QString::fromStdString(e.what()));
    } catch (const geometry::GeometryError&) {
        // A drawing the writer cannot write (a number past any range); a programming error is no
        // failed export and goes on.
        NotCreated(step);
    } catch (const TransferError&) {
        NotCreated(step); // the transfer file read back for AutoCAD breaks off
    } catch (const platform::AcadError&) {
        NotCreated(step); // AutoCAD refused a drawing call
    }
}

} // namespace GlobalProcesses
