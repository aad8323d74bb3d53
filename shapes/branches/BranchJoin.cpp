/*
 * Supplies the pieces that branch windows have in common: a trunk or branch choice, a button, a
 * modal join dialog, label lines and a notice after saving. The functions keep no state of their
 * own; the join and heel values belong to the caller, and Ask changes them only once the dialog is
 * accepted.
 */
#include "shapes/branches/BranchJoin.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <memory>

#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/Units.h"
#include "shapes/branches/frmBranchAdditional.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Messages.h"

namespace BranchJoin {

OptionGroupDesign TrunkOrBranchChoice() {
    // Windows refer to this group by its name and button index in their choiceSketches, so the
    // name and the order of the buttons must stay in step with them.
    return {.name = "optPatternSelect",
            .buttons = {{"Trunk", 120, 300}, {"Branch", 120, 600}},
            .chosen = 0,
            .setsMiscellaneous = true,
            .onPatternFrame = true};
}

QPushButton* AddPositionButton(frmShape& window) {
    auto twips = [&window](double t) { return platform::Twips(&window, t); };
    // The frame is the button's parent and deletes it; callers only connect to it.
    auto* button = new QPushButton(QStringLiteral("More"), window.fraControls2);
    button->setObjectName(QStringLiteral("btnPosition"));
    button->setGeometry(twips(1380), twips(360), twips(615), twips(375));
    button->setFixedSize(button->size());
    return button;
}

bool Ask(QWidget* parent, int16_t& join, int16_t* heel) {
    auto dialog = std::make_unique<frmBranchAdditional>(parent);
    dialog->fraBranchTypes->move(platform::Twips(parent, 50), platform::Twips(parent, 50));
    dialog->fraBranchTypes->show();
    for (QWidget* frame : dialog->fraDescription) frame->hide();
    // A join outside 0 to 2 would index past the buttons, so 5 presets the last one.
    const int preset = std::clamp<int>(join, 0, 2);
    dialog->optInOrOn[size_t(preset)]->setChecked(true);
    // setChecked emits no clicked signal, so the handler is called by hand.
    dialog->optInOrOn_Click(preset);
    if (heel) dialog->chkHeelCompensation->setChecked(*heel == 1);
    dialog->ShowModal();
    // Both results are written only after this test, so a cancelled dialog cannot leave join and
    // heel half updated.
    if (dialog->lblStatus->text() != QLatin1String("OK") || dialog->ChosenJoin() < 0) return false;
    join = static_cast<int16_t>(dialog->ChosenJoin());
    if (heel) *heel = dialog->chkHeelCompensation->isChecked() ? 1 : 0;
    return true;
}

void ThicknessAndJoinLines(const ShapeBuild& b, double tA, double tB, int16_t join) {
    b.Text(Messages::MessageText(Messages::BranchThicknessIs) + platform::Numbers::FormatGeneral(tA));
    b.Text(Messages::MessageText(Messages::TrunkThicknessIs) + platform::Numbers::FormatGeneral(tB));
    // The three join messages must keep consecutive numbers in the order of the join values.
    b.Text(Messages::MessageText(static_cast<int16_t>(Messages::BranchTypeSetIn + std::clamp<int>(join, 0, 2))));
}

void TellThicknessesNotKept(const CPatternSettings& settings) {
    if (settings.ThicknessA != 0 || settings.ThicknessB != 0)
        platform::MessageBoxes().Show(QStringLiteral(
            "The branch and trunk thicknesses are not stored in parameter files: enter them again after opening this file."));
}

} // namespace BranchJoin
