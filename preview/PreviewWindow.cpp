#include "PreviewWindow.h"

#include "DiagramScene.h"
#include "GlobalSettings.h"
#include "MeasureAbstract.h"
#include "Photo.h"
#include "PenStyleAction.h"
#include "PenWidthAction.h"
#include "PreviewDialogs.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <iterator>

namespace {
// Font weights of the chosen and the other tool entries.
constexpr int kChosenWeight = 75;
constexpr int kOtherWeight = 50;
} // namespace

PreviewWindow::PreviewWindow(QWidget* parent, const QList<Photo*>& list, int index,
                             QMap<QString, PreviewWindow*>& previews)
    : QMainWindow(parent), m_list(&list), m_index(index), m_previews(&previews)
{
    const QString path = (index >= 0 && index < list.size() && list.at(index))
                             ? list.at(index)->get_fullpath()
                             : QString();
    CommonInit(parent, path);
}

PreviewWindow::PreviewWindow(QWidget* parent, const QString& path) : QMainWindow(parent)
{
    CommonInit(parent, path);
}

PreviewWindow::~PreviewWindow()
{
    releaseItems();
    removeFromPreviews();
}

void PreviewWindow::detachLibrary()
{
    m_list = nullptr;
    m_previews = nullptr;
}

void PreviewWindow::CommonInit(QWidget* /*parent: given to QMainWindow already*/, const QString& path)
{
    m_undoStack = new QUndoStack(this);
    readStyles();
    setAttribute(Qt::WA_DeleteOnClose);
    m_picturePath = path;

    m_scene = new DiagramScene(m_lineStyle, m_noteStyle, m_measureStyle, this, m_undoStack);
    showPicture(loadPicture(path));
    connect(m_scene, &DiagramScene::itemInserted, this, &PreviewWindow::itemInserted);
    connect(m_scene, &DiagramScene::textInserted, this, &PreviewWindow::textInserted);
    connect(m_scene, &DiagramScene::itemSelected, this, &PreviewWindow::itemSelected);

    createToolbars();

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    m_view = new QGraphicsView(m_scene, central);
    layout->addWidget(m_view);
    setCentralWidget(central);

    retranslateUi();
}

void PreviewWindow::retranslateUi()
{
    setWindowTitle(tr("Image Preview"));
    m_zoomSlider->setToolTip(tr("Adjust Preview size"));
}

void PreviewWindow::createActions() {}
void PreviewWindow::createMenus() {}

void PreviewWindow::createToolbars()
{
    m_toolsToolBar = new QToolBar(tr("Tools"), this);
    m_toolsToolBar->setIconSize(QSize(32, 32));
    m_toolsToolBar->addAction(QIcon(QStringLiteral(":/new/res/32/save.png")), tr("Save"), this,
                              &PreviewWindow::saveJPG);
    m_toolsToolBar->addAction(QIcon(QStringLiteral(":/new/res/32/file_copy.png")),
                              tr("Copy to clipboard"), this, &PreviewWindow::copyToClip);
    m_toolsToolBar->addAction(QIcon(QStringLiteral(":/new/res/32/restore.png")), tr("Copy file"),
                              this, &PreviewWindow::copyFileUrl);
    m_toolsToolBar->addAction(QIcon(QStringLiteral(":/new/res/32/back.png")), tr("Previous"), this,
                              &PreviewWindow::priorPic);
    m_toolsToolBar->addAction(QIcon(QStringLiteral(":/new/res/32/forward.png")), tr("Next"), this,
                              &PreviewWindow::nextPic);
    QAction* undo = m_undoStack->createUndoAction(this, tr("Undo"));
    undo->setIcon(QIcon(QStringLiteral(":/new/res/32/undo.png")));
    m_toolsToolBar->addAction(undo);
    QAction* redo = m_undoStack->createRedoAction(this, tr("Redo"));
    redo->setIcon(QIcon(QStringLiteral(":/new/res/32/redo.png")));
    m_toolsToolBar->addAction(redo);

    // Drawing tools, with the line style of what they draw.
    QMenu* drawMenu = createDrawingToolMenu(&PreviewWindow::DrawToolChanged);
    drawMenu->addSeparator();
    drawMenu->addMenu(createLineMenu(&m_lineStyle));
    m_drawingButton = new QToolButton(this);
    m_drawingButton->setMenu(drawMenu);
    m_drawingButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_drawingButton->setDefaultAction(
        new QAction(QIcon(QStringLiteral(":/new/res/32/pencil.png")), tr("Drawing"), this));
    m_drawingButton->setCheckable(true);
    QAction* firstDrawTool = m_drawToolGroup->actions().constFirst();
    firstDrawTool->setChecked(true);
    DrawToolChanged(firstDrawTool);

    m_noteButton = new QToolButton(this);
    m_noteButton->setIcon(QIcon(QStringLiteral(":/images/text.png")));
    m_noteButton->setText(tr("Note"));
    m_noteButton->setToolTip(tr("Note"));
    m_noteButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_noteButton->setMenu(createTextMenu(&m_noteStyle));

    QMenu* measureMenu = createMeasureToolMenu(&PreviewWindow::MeasureToolChanged);
    m_measureButton = new QToolButton(this);
    m_measureButton->setDefaultAction(
        new QAction(QIcon(QStringLiteral(":/new/res/32/kruler.png")), tr("Measurement"), this));
    m_measureButton->setCheckable(true);
    QAction* firstMeasureTool = m_measureToolGroup->actions().constFirst();
    firstMeasureTool->setChecked(true);
    measureMenu->addSeparator();
    measureMenu->addMenu(createLineMenu(&m_measureStyle));
    measureMenu->addMenu(createTextMenu(&m_measureStyle));
    measureMenu->addMenu(createUnitMenu(&PreviewWindow::unitChanged));
    m_measureButton->setMenu(measureMenu);
    m_measureButton->setPopupMode(QToolButton::MenuButtonPopup);

    QMenu* rulerMenu = createRulerMenue(&PreviewWindow::AdjustMag);
    m_rulerButton = new QToolButton(this);
    m_rulerButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_rulerButton->setMenu(rulerMenu);
    m_rulerButton->setDefaultAction(rulerMenu->actions().constFirst());
    m_rulerButton->setCheckable(true);

    // The measurement tool is chosen last, so a new window starts measuring.
    MeasureToolChanged(firstMeasureTool);

    m_magLabel = new QLabel(tr("Magnification: "), this);
    m_magField = new QLineEdit(this);
    m_magField->setFixedWidth(88);
    m_magLabel->setBuddy(m_magField);
    connect(m_magField, &QLineEdit::textChanged, this, &PreviewWindow::doChangeMagnification);

    m_editToolBar = new QToolBar(tr("Edit"), this);
    m_editToolBar->setIconSize(QSize(32, 32));
    m_editToolBar->addWidget(m_drawingButton);
    m_editToolBar->addWidget(m_noteButton);
    m_editToolBar->addWidget(m_measureButton);
    m_editToolBar->addWidget(m_rulerButton);
    m_editToolBar->addSeparator();
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_editToolBar->addWidget(spacer);
    m_editToolBar->addWidget(m_magLabel);
    m_editToolBar->addWidget(m_magField);

    m_editToolGroup = new QButtonGroup(this);
    m_editToolGroup->addButton(m_drawingButton, DrawingTool);
    m_editToolGroup->addButton(m_measureButton, MeasurementTool);
    m_editToolGroup->addButton(m_noteButton, NoteTool);
    m_editToolGroup->addButton(m_rulerButton, RulerTool);
    connect(m_editToolGroup, &QButtonGroup::idClicked, this, &PreviewWindow::editToolsGroupClicked);

    m_zoomSlider = new QSlider(Qt::Horizontal, this);
    m_zoomSlider->setFixedWidth(150);
    m_zoomSlider->setToolTip(tr("Adjust Preview size"));
    m_zoomSlider->setRange(1, 300);
    m_zoomSlider->setValue(100);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &PreviewWindow::setScaleValue);

    connect(GlobalSettings::instance(), &GlobalSettings::MagnificationChanged, this,
            &PreviewWindow::SysMagnificationChanged);
    // An accepted calibration is the user's doing; the window's own texts are not.
    connect(m_scene, &DiagramScene::localMagnificationChanged, this, &PreviewWindow::applyCalibration);

    showMagnification(float(scaleRecord()->magnification));

    addToolBar(Qt::TopToolBarArea, m_toolsToolBar);
    addToolBar(Qt::TopToolBarArea, m_editToolBar);

    auto* statusSpacer = new QWidget(this);
    statusSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    statusBar()->addWidget(statusSpacer, 1);
    statusBar()->addWidget(m_zoomSlider);
    m_zoomLabel = new QLabel(QStringLiteral(" 100% "), this);
    m_zoomLabel->setBuddy(m_zoomSlider);
    statusBar()->addWidget(m_zoomLabel);
}

QAction* PreviewWindow::insertActiontoMenu(int data, const QString& text, QActionGroup* group,
                                           QMenu* menu, bool checkable, ActionSlot slot)
{
    QAction* action = menu->addAction(text);
    if (group)
        group->addAction(action);
    action->setCheckable(checkable);
    action->setData(data);
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

struct PreviewWindow::ToolEntry
{
    int mode;
    const char* text; // translated when the entry is made
    const char* icon;
};

QMenu* PreviewWindow::createToolMenu(const ToolEntry* entries, int count, QActionGroup* group,
                                     ChoiceSlot slot)
{
    auto* menu = new QMenu(this);
    for (int i = 0; i < count; ++i) {
        QAction* a = insertActiontoMenu(entries[i].mode, tr(entries[i].text), group, menu, true,
                                        nullptr);
        a->setIcon(QIcon(QString::fromLatin1(entries[i].icon)));
    }
    connect(group, &QActionGroup::triggered, this, slot);
    return menu;
}

QMenu* PreviewWindow::createDrawingToolMenu(ChoiceSlot slot)
{
    static const ToolEntry entries[] = {
        {DiagramScene::DrawLine, QT_TR_NOOP("Line"), ":/images/linepointer.png"},
        {DiagramScene::DrawArrow, QT_TR_NOOP("Arrow"), ":/images/arrow.png"},
        {DiagramScene::DrawFreehand, QT_TR_NOOP("Freehand"), ":/images/curve.png"},
        {DiagramScene::DrawRectangle, QT_TR_NOOP("Rectangle"), ":/images/rect.png"},
    };
    m_drawToolGroup = new QActionGroup(this);
    return createToolMenu(entries, int(std::size(entries)), m_drawToolGroup, slot);
}

QMenu* PreviewWindow::createMeasureToolMenu(ChoiceSlot slot)
{
    static const ToolEntry entries[] = {
        {DiagramScene::MeasureAnyAngleLine, QT_TR_NOOP("Any Angle Line"), ":/images/ruler.png"},
        {DiagramScene::MeasureContinuousLine, QT_TR_NOOP("Continuous Line"), ":/images/lines.png"},
        {DiagramScene::MeasureRadiusCircle, QT_TR_NOOP("Radius Circle"), ":/images/halfcircle.png"},
        {DiagramScene::MeasureDiameterCircle, QT_TR_NOOP("Diameter Circle"), ":/images/circle.png"},
        {DiagramScene::MeasureThreePointAngle, QT_TR_NOOP("Three Points Angle"),
         ":/images/angle.png"},
    };
    m_measureToolGroup = new QActionGroup(this);
    return createToolMenu(entries, int(std::size(entries)), m_measureToolGroup, slot);
}

namespace {
QVariant styleData(DrawingProperty* style)
{
    return QVariant::fromValue<qint64>(qint64(reinterpret_cast<quintptr>(style)));
}
} // namespace

DrawingProperty* PreviewWindow::styleOf(QObject* sender)
{
    auto* action = qobject_cast<QAction*>(sender);
    if (!action)
        return nullptr;
    auto* style = reinterpret_cast<DrawingProperty*>(quintptr(action->data().value<qint64>()));
    // Only the window's own records: tool entries carry plain numbers.
    if (style != &m_lineStyle && style != &m_measureStyle && style != &m_noteStyle)
        return nullptr;
    return style;
}

QMenu* PreviewWindow::createLineMenu(DrawingProperty* style)
{
    auto* menu = new QMenu(tr("Line Properties"), this);

    auto* penStyle = new PenStyleAction(&PreviewWindow::penStyleChanged, this);
    penStyle->setData(styleData(style));
    penStyle->comboBox()->setCurrentIndex(int(style->pen.style()) - 1);
    menu->addAction(penStyle);

    auto* penWidth = new PenWidthAction(style->pen.width(), &PreviewWindow::penWidthChanged, this);
    penWidth->setData(styleData(style));
    menu->addAction(penWidth);

    QAction* color = menu->addAction(createColorIcon(style->pen.color()), tr("Line Color"));
    color->setData(styleData(style));
    connect(color, &QAction::triggered, this, &PreviewWindow::lineColorChange);
    return menu;
}

QMenu* PreviewWindow::createTextMenu(DrawingProperty* style)
{
    auto* menu = new QMenu(tr("Text Properties"), this);
    QAction* font =
        menu->addAction(QIcon(QStringLiteral(":/images/text_size.png")), tr("Choose Font"));
    font->setData(styleData(style));
    connect(font, &QAction::triggered, this, &PreviewWindow::handleFontChange);
    QAction* color = menu->addAction(createColorIcon(style->color), tr("Text Color"));
    color->setData(styleData(style));
    connect(color, &QAction::triggered, this, &PreviewWindow::textColorChange);
    return menu;
}

QMenu* PreviewWindow::createUnitMenu(ChoiceSlot slot)
{
    m_unitMenu = new QMenu(tr("Set Units"), this);
    auto* group = new QActionGroup(this);
    const char* const names[] = {QT_TR_NOOP("mm"), QT_TR_NOOP("cm"), QT_TR_NOOP("pixel"),
                                 QT_TR_NOOP("inch")};
    for (int unit = 0; unit < 4; ++unit)
        insertActiontoMenu(unit, tr(names[unit]), group, m_unitMenu, true, nullptr);
    // Show the unit the measurements are really labelled in.
    const int shown = (m_measureStyle.unit >= 0 && m_measureStyle.unit < 4) ? m_measureStyle.unit : 0;
    group->actions().at(shown)->setChecked(true);
    connect(group, &QActionGroup::triggered, this, slot);
    return m_unitMenu;
}

QMenu* PreviewWindow::createRulerMenue(ActionSlot slot)
{
    auto* menu = new QMenu(this);
    QAction* calibration = insertActiontoMenu(Calibration, tr("Calibration"), nullptr, menu, false, slot);
    calibration->setIcon(QIcon(QStringLiteral(":/new/res/32/kruler2.png")));
    menu->addSeparator();
    QMenu* set = menu->addMenu(tr("Set Magnification"));
    insertActiontoMenu(SetPictureMagnification, tr("Set Picture Magnification"), nullptr, set, false, slot);
    insertActiontoMenu(SetCaptureMagnification, tr("Set Capture Magnification"), nullptr, set, false, slot);
    QMenu* reset = menu->addMenu(tr("Reset Magnification"));
    insertActiontoMenu(ResetPictureMagnification, tr("Reset Picture Magnification"), nullptr, reset, false,
                       slot);
    insertActiontoMenu(ResetCaptureMagnification, tr("Reset Capture Magnification"), nullptr, reset, false,
                       slot);
    return menu;
}

QIcon PreviewWindow::createColorIcon(const QColor& color)
{
    QPixmap pixmap(20, 20);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, 20, 20), color);
    return QIcon(pixmap);
}

void PreviewWindow::editToolsGroupClicked(int id)
{
    switch (id) {
    case DrawingTool:
        m_scene->setMode(DiagramScene::Mode(m_drawingButton->defaultAction()->data().toInt()));
        break;
    case MeasurementTool:
        m_scene->setMode(DiagramScene::Mode(m_measureButton->defaultAction()->data().toInt()));
        break;
    case NoteTool:
        m_scene->setMode(DiagramScene::InsertText);
        break;
    default:
        // In pixels the ruler's own action explains the refusal.
        if (MeasureAbstract::isLengthUnit(scaleRecord()->unit()))
            m_scene->setMode(DiagramScene::Calibrate);
        break;
    }
}

void PreviewWindow::toolChosen(QToolButton* button, QAction* action)
{
    const bool wasChecked = button->isChecked();
    button->defaultAction()->setData(action->data());
    // A changed default action hands its own (uncheckable) state to the button again.
    button->setCheckable(true);
    button->setChecked(wasChecked);
    for (QAction* entry : button->menu()->actions()) {
        QFont font = entry->font();
        font.setWeight(entry->isChecked() ? kChosenWeight : kOtherWeight);
        entry->setFont(font);
    }
}

void PreviewWindow::DrawToolChanged(QAction* action)
{
    toolChosen(m_drawingButton, action);
    editToolsGroupClicked(DrawingTool);
}

void PreviewWindow::MeasureToolChanged(QAction* action)
{
    toolChosen(m_measureButton, action);
    editToolsGroupClicked(MeasurementTool);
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

void PreviewWindow::lineColorChange()
{
    DrawingProperty* style = styleOf(sender());
    if (!style)
        return;
    const QColor color = PreviewDialogs::current().color(style->pen.color(), this);
    if (!color.isValid())
        return;
    style->pen.setColor(color);
    static_cast<QAction*>(sender())->setIcon(createColorIcon(color));
}

void PreviewWindow::textColorChange()
{
    DrawingProperty* style = styleOf(sender());
    if (!style)
        return;
    const QColor color = PreviewDialogs::current().color(style->color, this);
    if (!color.isValid())
        return;
    style->color = color;
    static_cast<QAction*>(sender())->setIcon(createColorIcon(color));
}

void PreviewWindow::handleFontChange()
{
    DrawingProperty* style = styleOf(sender());
    if (!style)
        return;
    QFont font;
    if (!PreviewDialogs::current().font(style->font, this, &font))
        return;
    style->font = font;
    static_cast<QAction*>(sender())->setFont(font);
}

void PreviewWindow::penStyleChanged(int index)
{
    DrawingProperty* style = styleOf(sender());
    const int value = index + 1;
    if (!style || value < int(Qt::NoPen) || value > int(Qt::DashDotDotLine))
        return;
    style->pen.setStyle(Qt::PenStyle(value));
}

void PreviewWindow::penWidthChanged(int w)
{
    if (DrawingProperty* style = styleOf(sender()))
        style->pen.setWidth(w);
}

void PreviewWindow::unitChanged(QAction* action)
{
    m_measureStyle.unit = action->data().toInt();
    // Labels read the unit when they paint.
    m_scene->update();
}

void PreviewWindow::setScaleValue(int value)
{
    const QTransform old = m_view->transform();
    m_view->resetTransform();
    m_view->translate(old.dx(), old.dy());
    m_view->scale(value / 100.0, value / 100.0);
    m_zoomLabel->setText(QStringLiteral(" %1% ").arg(value));
}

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
    m_undoStack->clear();
}
