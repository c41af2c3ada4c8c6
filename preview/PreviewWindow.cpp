/*
 * Shows one picture in a zoomable view, with annotations and measurements in a scene on top of it,
 * and ties that scene to the tool bars, the undo stack and the status bar. CommonInit builds the
 * parts in an order that matters, since later ones use earlier ones. Tool choices arrive as tool
 * bar signals, go to the scene and come back as checked buttons. Keys, wheel and fitting all zoom
 * by setting the slider, whose valueChanged signal then sets the view's transform. Deleting hides
 * annotations through an undoable command, and releaseItems destroys the hidden ones once the
 * history is cleared.
 */
#include "preview/PreviewWindow.h"

#include "annotation/DiagramScene.h"
#include "app/GlobalSettings.h"
#include "measurement/MeasureAbstract.h"
#include "library/Photo.h"
#include "preview/PreviewDialogs.h"
#include "preview/ResultsDock.h"

#include <QAction>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Above zero, because a scale of zero could not be inverted to map the cursor back into the scene.
constexpr int kMinZoomPercent = 1;
constexpr int kMaxZoomPercent = 300;
// One zoom step of the keys, and of a mouse wheel notch (120 eighths of a degree).
constexpr double kZoomStep = 1.25;
constexpr double kWheelNotch = 120.0;

// Hides annotations instead of taking them out of the scene: the scene keeps owning them,
// so no command ever holds an item that another command may delete.
class HideCommand : public QUndoCommand
{
public:
    HideCommand(QList<QGraphicsItem*> items, QGraphicsScene* scene) : m_items(std::move(items)), m_scene(scene) {}
    void redo() override { show(false); }
    void undo() override { show(true); }

private:
    // The item pointers are followed here, so the items must live as long as the command can run;
    // releaseItems therefore clears the undo stack before it deletes hidden items. An item that
    // has left the scene is skipped.
    void show(bool visible)
    {
        for (QGraphicsItem* item : qAsConst(m_items)) {
            if (item->scene() == m_scene)
                item->setVisible(visible);
        }
        m_scene->update();
    }
    QList<QGraphicsItem*> m_items;
    QGraphicsScene* m_scene;
};

// Gives "Save (Ctrl+S)" for an action with a key, written the way the platform writes shortcuts,
// and the bare text for one without.
QString withShortcut(const QString& text, const QKeySequence& shortcut)
{
    return shortcut.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText));
}
} // namespace

// Keeps the addresses of the list and the map, not copies, so both must outlive the window or be
// dropped through detachLibrary first. An index outside the list, or a null entry, gives an empty
// path.
PreviewWindow::PreviewWindow(QWidget* parent, const QList<Photo*>& list, int index,
                             QMap<QString, PreviewWindow*>& previews)
    : QMainWindow(parent), m_list(&list), m_index(index), m_previews(&previews)
{
    const QString path =
        (index >= 0 && index < list.size() && list.at(index)) ? list.at(index)->get_fullpath() : QString();
    CommonInit(parent, path);
}

PreviewWindow::PreviewWindow(QWidget* parent, const QString& path) : QMainWindow(parent)
{
    CommonInit(parent, path);
}

PreviewWindow::~PreviewWindow()
{
    endLoading();
    // Needs the scene and the undo stack, which still exist here: as children of the window they
    // are destroyed after this body has run.
    releaseItems();
    removeFromPreviews();
    // The scene goes before the dock (it was made first) and announces its last changes
    // while it is being taken apart: the dock must not hear them.
    delete m_resultsDock;
    m_resultsDock = nullptr;
}

void PreviewWindow::detachLibrary()
{
    m_list = nullptr;
    m_previews = nullptr;
    // Without a list the count is 0, which disables both the previous and the next action.
    updateNavigation();
}

void PreviewWindow::CommonInit(QWidget* /*parent: given to QMainWindow already*/, const QString& path)
{
    // Made first, because the scene and the undo and redo actions are built on it.
    m_undoStack = new QUndoStack(this);
    // Has to run before the tool bar is built, since its menus take their first swatches, pen
    // style, width and unit from these styles.
    readStyles();
    setAttribute(Qt::WA_DeleteOnClose);
    m_picturePath = path;

    m_scene = new DiagramScene(m_lineStyle, m_noteStyle, m_measureStyle, this, m_undoStack);
    connect(m_scene, &DiagramScene::itemInserted, this, &PreviewWindow::itemInserted);
    connect(m_scene, &DiagramScene::textInserted, this, &PreviewWindow::textInserted);
    connect(m_scene, &DiagramScene::itemSelected, this, &PreviewWindow::itemSelected);

    // The order of these calls counts: createToolbars adds the bar made by createActions and
    // connects to the scene, retranslateUi below needs the slider from createStatusBar, and
    // updateNavigation needs the two actions.
    createActions();
    createToolbars();
    createStatusBar();
    createMeasuringTools();

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    m_view = new QGraphicsView(m_scene, central);
    m_view->setObjectName(QStringLiteral("pictureView"));
    // Without tracking, the viewport would report mouse moves only while a button is held, and the
    // cursor readout would stand still.
    m_view->viewport()->setMouseTracking(true);
    // Wheel and mouse events go to the viewport and not to the view itself, so the filter has to
    // sit there.
    m_view->viewport()->installEventFilter(this);
    layout->addWidget(m_view);
    setCentralWidget(central);

    // Unsaved annotations mark the title.
    connect(m_undoStack, &QUndoStack::indexChanged, this, &PreviewWindow::updateTitle);
    retranslateUi();
    updateNavigation();
    startLoading(path, false);
}

void PreviewWindow::retranslateUi()
{
    updateTitle();
    m_zoomSlider->setToolTip(tr("Adjust Preview size"));
}

void PreviewWindow::updateTitle()
{
    const QString name = QFileInfo(m_picturePath).fileName();
    const QString title = tr("Image Preview");
    // Qt replaces [*] with the platform's mark for a modified document, or with nothing, depending
    // on setWindowModified.
    setWindowTitle(name.isEmpty() ? title : QStringLiteral("%1[*] \u2014 %2").arg(name, title));
    // The picture itself is one item of the scene, so only a count above 1 means that there are
    // annotations.
    setWindowModified(m_scene->items().size() > 1);
}

void PreviewWindow::createMenus() {}

struct PreviewWindow::Command
{
    const char* objectName;
    const char* text; // translated when the action is made
    const char* icon; // empty: not on the Tools tool bar
    QKeySequence::StandardKey standardKey;
    int key; // used when there is no standard key
    ActionSlot slot;
};

void PreviewWindow::createActions()
{
    static const Command commands[] = {
        {"saveAction", QT_TR_NOOP("Save"), ":/new/res/32/save.png", QKeySequence::Save, 0, &PreviewWindow::saveJPG},
        {"copyAction", QT_TR_NOOP("Copy to clipboard"), ":/new/res/32/file_copy.png", QKeySequence::Copy, 0,
         &PreviewWindow::copyToClip},
        {"copyFileAction", QT_TR_NOOP("Copy file"), ":/new/res/32/restore.png", QKeySequence::UnknownKey, 0,
         &PreviewWindow::copyFileUrl},
        {"previousAction", QT_TR_NOOP("Previous"), ":/new/res/32/back.png", QKeySequence::UnknownKey, Qt::Key_PageUp,
         &PreviewWindow::priorPic},
        {"nextAction", QT_TR_NOOP("Next"), ":/new/res/32/forward.png", QKeySequence::UnknownKey, Qt::Key_PageDown,
         &PreviewWindow::nextPic},
        {"zoomInAction", QT_TR_NOOP("Zoom In"), "", QKeySequence::ZoomIn, 0, &PreviewWindow::zoomIn},
        {"zoomOutAction", QT_TR_NOOP("Zoom Out"), "", QKeySequence::ZoomOut, 0, &PreviewWindow::zoomOut},
        {"fitAction", QT_TR_NOOP("Fit to Window"), "", QKeySequence::UnknownKey, int(Qt::CTRL) | Qt::Key_0,
         &PreviewWindow::fitToWindow},
        {"deleteAction", QT_TR_NOOP("Delete"), "", QKeySequence::Delete, 0, &PreviewWindow::deleteSelection},
        {"closeAction", QT_TR_NOOP("Close"), "", QKeySequence::Close, 0, &PreviewWindow::closeWindow},
    };
    m_toolsToolBar = new QToolBar(tr("Tools"), this);
    m_toolsToolBar->setObjectName(QStringLiteral("toolsToolBar"));
    m_toolsToolBar->setIconSize(QSize(32, 32));

    // The shortcuts are set before the tool tip is made, because the tip quotes the first of them.
    // The undo and redo actions pass through here too, so they get the same treatment as the
    // table's.
    const auto setUp = [this](QAction* action, const char* objectName, const QString& text,
                              const QList<QKeySequence>& keys) {
        action->setObjectName(QLatin1String(objectName));
        action->setShortcuts(keys);
        action->setToolTip(withShortcut(text, action->shortcut()));
        // Window-wide, whether or not a tool bar shows the action.
        addAction(action);
    };
    for (const Command& command : commands) {
        const QString text = tr(command.text);
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, command.slot);
        // A key in the table wins over the standard key. With neither, as for "Copy file", the
        // binding list for UnknownKey is empty and the action has no shortcut.
        setUp(action, command.objectName, text,
              command.key ? QList<QKeySequence>{QKeySequence(command.key)}
                          : QKeySequence::keyBindings(command.standardKey));
        // An empty icon name keeps the action off the tool bar; it still works through its
        // shortcut.
        if (*command.icon) {
            action->setIcon(QIcon(QString::fromLatin1(command.icon)));
            m_toolsToolBar->addAction(action);
        }
    }
    // Found by object name, so renaming these rows of the table without changing this would leave
    // null pointers for updateNavigation.
    m_previousAction = findChild<QAction*>(QStringLiteral("previousAction"));
    m_nextAction = findChild<QAction*>(QStringLiteral("nextAction"));

    // The stack enables and disables these two actions itself as its history changes.
    QAction* undo = m_undoStack->createUndoAction(this, tr("Undo"));
    undo->setIcon(QIcon(QStringLiteral(":/new/res/32/undo.png")));
    setUp(undo, "undoAction", tr("Undo"), QKeySequence::keyBindings(QKeySequence::Undo));
    m_toolsToolBar->addAction(undo);
    QAction* redo = m_undoStack->createRedoAction(this, tr("Redo"));
    redo->setIcon(QIcon(QStringLiteral(":/new/res/32/redo.png")));
    setUp(redo, "redoAction", tr("Redo"), QKeySequence::keyBindings(QKeySequence::Redo));
    m_toolsToolBar->addAction(redo);
}

void PreviewWindow::createToolbars()
{
    // The tool bar gets the window's own style members and changes them in place.
    m_toolBar = new PreviewToolBar(m_lineStyle, m_measureStyle, m_noteStyle, this);
    connect(m_toolBar, &PreviewToolBar::modeChosen, this, &PreviewWindow::applyMode);
    connect(m_toolBar, &PreviewToolBar::unitChosen, this, &PreviewWindow::applyUnit);
    connect(m_toolBar, &PreviewToolBar::magnificationCommandChosen, this, &PreviewWindow::adjustMagnification);
    m_magField = m_toolBar->magnificationField();
    connect(m_magField, &QLineEdit::textChanged, this, &PreviewWindow::doChangeMagnification);

    connect(GlobalSettings::instance(), &GlobalSettings::MagnificationChanged, this,
            &PreviewWindow::SysMagnificationChanged);
    // An accepted calibration is the user's doing; the window's own texts are not.
    connect(m_scene, &DiagramScene::localMagnificationChanged, this, &PreviewWindow::applyCalibration);

    // Filled in after textChanged was connected, so doChangeMagnification hears this text too.
    showMagnification(float(scaleRecord()->magnification));
    // A new window measures.
    m_toolBar->chooseTool(PreviewToolBar::MeasurementTool);

    addToolBar(Qt::TopToolBarArea, m_toolsToolBar);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void PreviewWindow::createStatusBar()
{
    m_cursorLabel = new QLabel(this);
    m_cursorLabel->setObjectName(QStringLiteral("cursorLabel"));
    statusBar()->addWidget(m_cursorLabel, 1);

    // Permanent: it stays while notes pass through the status bar.
    m_scaleStateLabel = new QLabel(tr("Uncalibrated: lengths in pixels"), this);
    m_scaleStateLabel->setObjectName(QStringLiteral("scaleStateLabel"));
    m_scaleStateLabel->hide();
    statusBar()->addPermanentWidget(m_scaleStateLabel);

    m_zoomSlider = new QSlider(Qt::Horizontal, this);
    m_zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    m_zoomSlider->setFixedWidth(150);
    m_zoomSlider->setRange(kMinZoomPercent, kMaxZoomPercent);
    // Set before the connection is made: setScaleValue uses the view and the zoom label, and
    // neither exists yet.
    m_zoomSlider->setValue(100);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &PreviewWindow::setScaleValue);
    statusBar()->addWidget(m_zoomSlider);

    m_zoomLabel = new QLabel(QStringLiteral(" 100% "), this);
    m_zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    // As wide as the widest value, so the slider beside it stays where it is.
    m_zoomLabel->setFixedWidth(m_zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral(" 300% ")));
    m_zoomLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_zoomLabel->setBuddy(m_zoomSlider);
    statusBar()->addWidget(m_zoomLabel);
}

// The buttons follow the mode that the scene reports afterwards, not the one asked for. showMode
// only checks an action and emits nothing, so this does not call itself again.
void PreviewWindow::applyMode(DiagramScene::Mode mode)
{
    m_scene->setMode(mode);
    m_toolBar->showMode(m_scene->mode());
}

// The tool bar has stored the unit in the measuring style before its signal arrives here, so the
// repaint and the refresh already see the new one. The question about the scale comes only for a
// length unit on a picture with no known magnification; canceling it keeps the unit.
void PreviewWindow::applyUnit(int unit)
{
    // Labels read the unit when they paint.
    m_scene->update();
    m_resultsDock->refresh();
    showScaleState();
    // The choice stays, shown in pixels until the picture has a magnification; then it holds
    // at once, and the style file keeps it for the next picture.
    if (!MeasureAbstract::isLengthUnit(unit) || scaleRecord()->magnificationKnown())
        return;
    switch (PreviewDialogs::current().askForScale(this, MeasureAbstract::unitName(unit))) {
    case PreviewDialogs::ScaleAnswer::Calibrate:
        adjustMagnification(PreviewToolBar::Calibration);
        break;
    case PreviewDialogs::ScaleAnswer::TypeMagnification:
        adjustMagnification(PreviewToolBar::SetPictureMagnification);
        break;
    case PreviewDialogs::ScaleAnswer::Cancel:
        break;
    }
}

void PreviewWindow::editToolsGroupClicked(int id)
{
    m_toolBar->chooseTool(PreviewToolBar::EditTool(id));
}

void PreviewWindow::DrawToolChanged(QAction* action)
{
    m_toolBar->chooseDrawingTool(action);
}

void PreviewWindow::MeasureToolChanged(QAction* action)
{
    m_toolBar->chooseMeasureTool(action);
}

void PreviewWindow::itemInserted(DiagramItem*) {}
void PreviewWindow::textInserted(QGraphicsTextItem*) {}
void PreviewWindow::itemSelected(QGraphicsItem*) {}

void PreviewWindow::currentFontChanged(const QFont&)
{
    handleFontChange();
}

void PreviewWindow::fontSizeChanged(const QString&)
{
    handleFontChange();
}

// This slot and those like it below pass on sender(), the style menu entry that emitted the
// signal. Called directly, outside a signal, sender() is null, the tool bar finds no style and
// nothing changes.
void PreviewWindow::lineColorChange()
{
    m_toolBar->editLineColor(sender());
}

void PreviewWindow::textColorChange()
{
    m_toolBar->editTextColor(sender());
}

void PreviewWindow::handleFontChange()
{
    m_toolBar->editFont(sender());
}

void PreviewWindow::penStyleChanged(int index)
{
    m_toolBar->setPenStyle(sender(), index);
}

void PreviewWindow::penWidthChanged(int w)
{
    m_toolBar->setPenWidth(sender(), w);
}

void PreviewWindow::unitChanged(QAction* action)
{
    m_toolBar->chooseUnit(action);
}

void PreviewWindow::setScaleValue(int value)
{
    const QTransform old = m_view->transform();
    // The scale is set afresh rather than multiplied onto the old one, so slider steps do not add
    // up: a value of 150 means a factor of 1.5 whatever came before. The old translation is put
    // back first.
    m_view->resetTransform();
    m_view->translate(old.dx(), old.dy());
    m_view->scale(value / 100.0, value / 100.0);
    m_zoomLabel->setText(QStringLiteral(" %1% ").arg(value));
}

void PreviewWindow::zoomIn()
{
    zoomBy(kZoomStep);
}

void PreviewWindow::zoomOut()
{
    zoomBy(1.0 / kZoomStep);
}

void PreviewWindow::zoomBy(double factor)
{
    const int now = m_zoomSlider->value();
    // From 100 a step in gives 125. From 1 it gives 1.25, which rounds back to 1, so the
    // correction below makes it 2. A step out from 1 becomes 0 and is clamped to 1 again.
    int next = int(std::lround(now * factor));
    // Every step moves, even where rounding would not.
    if (next == now)
        next = factor > 1.0 ? now + 1 : now - 1;
    m_zoomSlider->setValue(std::clamp(next, kMinZoomPercent, kMaxZoomPercent));
}

void PreviewWindow::fitToWindow()
{
    const QRectF picture = m_scene->sceneRect();
    if (picture.isEmpty())
        return;
    // The viewport without scroll bars, which a fitting picture does not need.
    const QSize room = m_view->maximumViewportSize() - QSize(2, 2);
    // The tighter side decides: a 4000 by 3000 picture in a room of 1000 by 600 gives 0.25 and
    // 0.2, so the zoom is 20 percent.
    const double scale = std::min(room.width() / picture.width(), room.height() / picture.height());
    // Rounded down, because rounding up could make the picture slightly larger than the room. A
    // small picture is enlarged, but to no more than 300 percent.
    m_zoomSlider->setValue(std::clamp(int(std::floor(scale * 100.0)), kMinZoomPercent, kMaxZoomPercent));
    m_view->centerOn(picture.center());
}

void PreviewWindow::zoomAround(int percent, const QPoint& viewportPos)
{
    // Taken before the zoom changes. Setting the slider rescales the view at once, so mapping the
    // same scene point again tells how far it has moved from the cursor.
    const QPointF anchor = m_view->mapToScene(viewportPos);
    m_zoomSlider->setValue(std::clamp(percent, kMinZoomPercent, kMaxZoomPercent));
    const QPoint moved = m_view->mapFromScene(anchor) - viewportPos;
    // If the point now lies 40 pixels to the right of the cursor, scrolling 40 further brings it
    // back under it. The scroll bars stop at their ends, so near the picture's edge the point may
    // stay off the cursor.
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + moved.x());
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + moved.y());
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Without its picture yet, the window is fitted when the picture arrives.
    if (m_fitted || m_loading)
        return;
    m_fitted = true;
    // After the layout has given the view its size.
    QMetaObject::invokeMethod(this, &PreviewWindow::fitToWindow, Qt::QueuedConnection);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport()) {
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (wheel->modifiers() & Qt::ControlModifier) {
                const double notches = wheel->angleDelta().y() / kWheelNotch;
                // Zoom grows by powers, so two notches from 100 give 156 (100 times 1.25 squared)
                // and half a notch gives 112. zoomAround clamps the result.
                const int percent = int(std::lround(m_zoomSlider->value() * std::pow(kZoomStep, notches)));
                zoomAround(percent, wheel->position().toPoint());
                // Consumes the event, so the view does not scroll as well. Moves and leaves fall
                // through to the base class, and the scene still gets them.
                return true;
            }
        } else if (event->type() == QEvent::MouseMove) {
            showCursorInfo(static_cast<QMouseEvent*>(event)->pos());
        } else if (event->type() == QEvent::Leave) {
            m_cursorLabel->clear();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void PreviewWindow::showCursorInfo(const QPoint& viewportPos)
{
    const QPointF at = m_view->mapToScene(viewportPos);
    // Floor, not a cast: a cast would turn -0.5 into 0 and show the first pixel for a cursor just
    // outside the picture. Scene coordinates serve directly as pixel indices here.
    const int x = int(std::floor(at.x()));
    const int y = int(std::floor(at.y()));
    // Also covers the time before the picture is there, since a null image has no valid position.
    if (!m_image.valid(x, y)) {
        m_cursorLabel->clear();
        return;
    }
    const MeasureAbstract* scale = scaleRecord();
    const QColor color = m_image.pixelColor(x, y);
    m_cursorLabel->setText(tr("%1, %2 px (%3, %4)  RGB %5, %6, %7")
                               .arg(x)
                               .arg(y)
                               .arg(scale->lengthLabel(scale->toUnit(x)), scale->lengthLabel(scale->toUnit(y)))
                               .arg(color.red())
                               .arg(color.green())
                               .arg(color.blue()));
}

void PreviewWindow::updateNavigation()
{
    const int count = m_list ? m_list->size() : 0;
    // With three pictures, index 0 allows only next, index 2 only previous and index 1 both. An
    // index of -1 allows neither.
    m_previousAction->setEnabled(m_index > 0 && m_index < count);
    m_nextAction->setEnabled(m_index >= 0 && m_index < count - 1);
}

void PreviewWindow::closeWindow()
{
    // CommonInit set WA_DeleteOnClose, so an accepted close also deletes the window; do not touch
    // members after this call.
    close();
}

void PreviewWindow::deleteSelection()
{
    QList<QGraphicsItem*> chosen;
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        // The picture is an item of the same scene and must not be deleted with the annotations.
        if (item->type() != QGraphicsPixmapItem::Type)
            chosen << item;
    }
    if (chosen.isEmpty()) {
        // Nothing selected: the annotation drawn last, as the top of the picture.
        for (QGraphicsItem* item : m_scene->items(Qt::DescendingOrder)) {
            // Hidden items were deleted earlier, so pressing Delete again moves on to the next one
            // below. Child items are passed over, because hiding their parent hides them too.
            if (item->isVisible() && item->type() != QGraphicsPixmapItem::Type && !item->parentItem()) {
                chosen << item;
                break;
            }
        }
    }
    if (chosen.isEmpty())
        return;
    auto* command = new HideCommand(chosen, m_scene);
    command->setText(tr("Delete"));
    // push() runs redo() at once, which is what hides the items, and the stack takes ownership of
    // the command.
    m_undoStack->push(command);
}

// Unlike deleteSelection this cannot be undone: releaseItems clears the history, and then the
// topmost item is destroyed. A count of 1 is the picture alone.
void PreviewWindow::deleteItem()
{
    if (m_scene->items().size() <= 1)
        return;
    releaseItems();
    // Ending an empty note's editing may have taken it away already.
    if (m_scene->items().size() <= 1)
        return;
    const QList<QGraphicsItem*> items = m_scene->items(Qt::DescendingOrder);
    QGraphicsItem* top = items.constFirst();
    // removeItem hands the item over to the caller, who then has to delete it.
    m_scene->removeItem(top);
    delete top;
}

void PreviewWindow::releaseItems()
{
    if (!m_scene)
        return;
    m_scene->ResetTool();
    // A note being edited records itself when it loses focus: let it do so now.
    if (m_scene->focusItem())
        m_scene->setFocusItem(nullptr);
    // Comes after the focus change, so that a command recorded by the note is cleared as well, and
    // before the deletion below, since the hide commands point to those items.
    m_undoStack->clear();
    // Deleted annotations are only hidden; without their history they cannot come back.
    QList<QGraphicsItem*> deleted;
    // Gathers the items first and deletes them after the loop. Only those without a parent are
    // taken: an item deletes its children, so listing a child as well would delete it twice.
    for (QGraphicsItem* item : m_scene->items()) {
        if (!item->parentItem() && !item->isVisible())
            deleted << item;
    }
    qDeleteAll(deleted);
}
