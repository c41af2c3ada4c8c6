// The measuring workbench of the preview window: the results dock, the scale bar and the
// named calibrations.
#include "preview/PreviewWindow.h"
#include "preview/StatusMessage.h"

#include "measurement/CalibrationDialogs.h"
#include "annotation/DiagramScene.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/NamedCalibration.h"
#include "preview/ResultsDock.h"
#include "measurement/ScaleBar.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {
// Long enough to read a sentence with numbers in it.
constexpr int kLongMessageMs = 10000;
} // namespace

// Builds the results dock first, because the menu below borrows its toggle action and its export
// and copy functions. pictureLoaded and doChangeMagnification use m_resultsDock without a null
// check, so this has to run before either of them can. The check marks are read from
// m_measureStyle once, here, so the style must be loaded by then.
void PreviewWindow::createMeasuringTools()
{
    m_resultsDock = new ResultsDock(m_scene, m_undoStack, this);
    m_resultsDock->setPicturePath(m_picturePath);
    addDockWidget(Qt::RightDockWidgetArea, m_resultsDock);
    // Room for the summary's columns beside the picture.
    resizeDocks({m_resultsDock}, {380}, Qt::Horizontal);
    connect(m_resultsDock, &ResultsDock::message, this,
            [this](const QString& text) { statusBar()->showMessage(text, kStatusMessageMs); });

    QMenu* menu = menuBar()->addMenu(tr("Annotation"));
    menu->setObjectName(QStringLiteral("annotationMenu"));
    QAction* scaleBar = menu->addAction(tr("Scale Bar"));
    scaleBar->setObjectName(QStringLiteral("scaleBarAction"));
    connect(scaleBar, &QAction::triggered, this, [this] { addScaleBar(); });

    // The placement belongs to the measurement style, kept in the style file with it.
    QMenu* placement = menu->addMenu(tr("Scale Bar Position"));
    placement->setObjectName(QStringLiteral("scaleBarPositionMenu"));
    // The group is exclusive by default: ticking one corner unticks the one before.
    auto* corners = new QActionGroup(this);
    const struct
    {
        ScaleBar::Corner corner;
        const char* text;
    } cornerEntries[] = {
        {ScaleBar::BottomRight, QT_TR_NOOP("Bottom Right")},
        {ScaleBar::BottomLeft, QT_TR_NOOP("Bottom Left")},
        {ScaleBar::TopRight, QT_TR_NOOP("Top Right")},
        {ScaleBar::TopLeft, QT_TR_NOOP("Top Left")},
    };
    for (const auto& entry : cornerEntries) {
        QAction* action = placement->addAction(tr(entry.text));
        action->setCheckable(true);
        // The corner travels as an int in the action's data and is cast back in
        // setScaleBarPlacement.
        action->setData(int(entry.corner));
        action->setChecked(ScaleBar::corner(m_measureStyle) == entry.corner);
        corners->addAction(action);
    }
    placement->addSeparator();
    QAction* below = placement->addAction(tr("Label Below the Bar"));
    below->setObjectName(QStringLiteral("scaleBarLabelBelowAction"));
    below->setCheckable(true);
    below->setChecked(ScaleBar::labelBelow(m_measureStyle));
    // Each of the two handlers supplies the half that did not change: this one takes the label
    // state from the action, the next takes the corner from the style. Both are connected after
    // the initial setChecked calls, so building the menu does not write to the style.
    connect(corners, &QActionGroup::triggered, this,
            [this, below](QAction* action) { setScaleBarPlacement(action->data().toInt(), below->isChecked()); });
    connect(below, &QAction::toggled, this,
            [this](bool on) { setScaleBarPlacement(ScaleBar::corner(m_measureStyle), on); });

    menu->addSeparator();
    // The dock owns this action and keeps its tick in step with its own visibility, so closing the
    // dock by its title bar unticks the entry too.
    QAction* table = m_resultsDock->toggleViewAction();
    table->setText(tr("Results Table"));
    table->setObjectName(QStringLiteral("resultsTableAction"));
    menu->addAction(table);
    QAction* exportResults = menu->addAction(tr("Export Results\u2026"));
    exportResults->setObjectName(QStringLiteral("exportResultsAction"));
    connect(exportResults, &QAction::triggered, this, [this] { m_resultsDock->exportCsv(); });
    QAction* copyResults = menu->addAction(tr("Copy Results"));
    copyResults->setObjectName(QStringLiteral("copyResultsAction"));
    connect(copyResults, &QAction::triggered, m_resultsDock, &ResultsDock::copyToClipboard);

    // The bool result is dropped here: applyNamedCalibration tells the user itself why it refused.
    CalibrationMenu::attach(m_toolBar->namedCalibrationsMenu(), CalibrationStore::shared(), this,
                            [this](const NamedCalibration& c) { applyNamedCalibration(c); });
}

// Changes only the style record, which writeStyles saves when the window closes. `corner` must be
// a ScaleBar::Corner value, as the cast does not check it.
void PreviewWindow::setScaleBarPlacement(int corner, bool labelBelow)
{
    ScaleBar::setPlacement(m_measureStyle, ScaleBar::Corner(corner), labelBelow);
    m_scene->update();
}

// Null when the scene shows no bar. An item made invisible counts as absent, so addScaleBar may
// then add another.
ScaleBarItem* PreviewWindow::scaleBar() const
{
    for (QGraphicsItem* item : m_scene->items()) {
        if (item->type() == ScaleBarItem::Type && item->isVisible())
            return static_cast<ScaleBarItem*>(item);
    }
    return nullptr;
}

bool PreviewWindow::addScaleBar()
{
    // A magnification below 1 stands for unknown: 0.999 is refused here, 1.0 is accepted.
    if (scaleRecord()->magnification < 1.0) {
        statusBar()->showMessage(tr("No scale bar: the picture's magnification is unknown. Calibrate the "
                                    "picture or set its magnification first."),
                                 kLongMessageMs);
        return false;
    }
    if (scaleBar()) {
        statusBar()->showMessage(tr("The picture has a scale bar already."), kStatusMessageMs);
        return false;
    }
    auto* bar = new ScaleBarItem;
    // The scene owns the bar from here on.
    m_scene->addItem(bar);
    m_scene->pushAddCommand(bar);
    const ScaleBarItem::Geometry g = bar->geometry();
    statusBar()->showMessage(tr("Scale bar of %1 added.").arg(g.label), kStatusMessageMs);
    return true;
}

// Runs at the end of every MagnificationChanged. scaleBar() finds only items whose visible flag is
// set, so the hiding meant here is not done through that flag.
void PreviewWindow::explainHiddenScaleBar()
{
    if (scaleRecord()->magnification < 1.0 && scaleBar())
        statusBar()->showMessage(tr("The scale bar is hidden while the picture's magnification is unknown."),
                                 kLongMessageMs);
}

// True only when the magnification was taken over. Both refusals come before the first change, so
// a refused calibration leaves the picture's scale as it was.
bool PreviewWindow::applyNamedCalibration(const NamedCalibration& calibration)
{
    const int width = scaleRecord()->imageWidth;
    const double magnification = calibration.magnificationAt(width);
    // Written as a negation so that NaN is refused along with values below 1.
    if (!(magnification >= 1.0)) {
        statusBar()->showMessage(
            tr("Calibration \"%1\" gives this picture a magnification below 1 (%2); it was not applied.")
                .arg(calibration.name, QString::number(magnification, 'f', 3)),
            kLongMessageMs);
        return false;
    }
    // Shows its own warning when the file format cannot hold the value, so no status message is
    // needed here.
    if (!pictureCanCarry(magnification))
        return false;
    // The record has to change before MagnificationChanged, which refreshes the results table and
    // the scale state from it. The flag makes closeEvent write the new magnification into the
    // picture file.
    m_scene->setMagnification(magnification);
    m_magChangedByUser = true;
    MagnificationChanged(float(magnification));
    // Reported last, so that this text is the one left in the status bar.
    if (calibration.needsScaling(width)) {
        statusBar()->showMessage(tr("Calibration \"%1\" was made at %2 pixels wide; scaled to this picture's "
                                    "%3 pixels: magnification %4.")
                                     .arg(calibration.name)
                                     .arg(calibration.resolution.width())
                                     .arg(width)
                                     .arg(QString::number(magnification, 'f', 3)),
                                 kLongMessageMs);
    } else {
        statusBar()->showMessage(tr("Calibration \"%1\" applied: magnification %2.")
                                     .arg(calibration.name, QString::number(magnification, 'f', 3)),
                                 kStatusMessageMs);
    }
    return true;
}
