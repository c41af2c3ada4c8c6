/*
 * Builds the tool, style, unit and ruler menus and keeps the tool buttons in step with the active
 * mode. Picking a tool entry copies its mode into the default action of its button; chooseTool
 * reads it back from there and emits modeChosen, and showMode later checks the button for whatever
 * mode is in force. Style entries work differently: they write straight into the DrawingProperty
 * they were built for and emit no signal. The same edits can be asked for from outside by naming
 * the entry, which m_styleEntries maps back to its style.
 */
#include "preview/PreviewToolBar.h"

#include "annotation/PenStyleAction.h"
#include "annotation/PenWidthAction.h"
#include "preview/PreviewDialogs.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <iterator>

namespace {
// Font weights of the chosen and the other tool entries.
constexpr int kChosenWeight = 75;
constexpr int kOtherWeight = 50;
// Must match the name list in createUnitMenu, where an entry's position is the unit number stored
// in the style.
constexpr int kUnitCount = 4;

// Makes a plain 20 by 20 swatch. The color entries get a new one after each pick, so their icon
// shows the color in use.
QIcon colorIcon(const QColor& color)
{
    QPixmap pixmap(20, 20);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, 20, 20), color);
    return QIcon(pixmap);
}
} // namespace

struct PreviewToolBar::ToolEntry
{
    // Travels as an int in the action's data and is cast back to a Mode in chooseTool.
    DiagramScene::Mode mode;
    const char* text; // translated when the entry is made
    const char* icon;
};

// The menu lambdas keep references to the three styles, so a style must not be destroyed while its
// menu can still be used.
PreviewToolBar::PreviewToolBar(DrawingProperty& lineStyle, DrawingProperty& measureStyle, DrawingProperty& noteStyle,
                               QWidget* parent)
    : QToolBar(parent), m_lineStyle(lineStyle), m_measureStyle(measureStyle), m_noteStyle(noteStyle)
{
    setObjectName(QStringLiteral("editToolBar"));
    setIconSize(QSize(32, 32));

    // Drawing tools, with the line style of what they draw.
    static const ToolEntry drawEntries[] = {
        {DiagramScene::DrawLine, QT_TR_NOOP("Line"), ":/images/linepointer.png"},
        {DiagramScene::DrawArrow, QT_TR_NOOP("Arrow"), ":/images/arrow.png"},
        {DiagramScene::DrawFreehand, QT_TR_NOOP("Freehand"), ":/images/curve.png"},
        {DiagramScene::DrawRectangle, QT_TR_NOOP("Rectangle"), ":/images/rect.png"},
    };
    m_drawToolGroup = new QActionGroup(this);
    // The array decays to a pointer in the call, so its length is passed along.
    QMenu* drawMenu = createToolMenu(drawEntries, int(std::size(drawEntries)), m_drawToolGroup);
    // QActionGroup::triggered fires when an entry is activated, not on setChecked, so checking an
    // entry from code does not choose a tool.
    connect(m_drawToolGroup, &QActionGroup::triggered, this, &PreviewToolBar::chooseDrawingTool);
    drawMenu->addSeparator();
    drawMenu->addMenu(createLineMenu(m_lineStyle));
    // The buttons show the checked state of their tool actions, which exclude each other.
    m_toolActions = new QActionGroup(this);
    // makeToolButton adds each button's action to m_toolActions, so that group has to exist before
    // the first button is made.
    m_drawingButton = makeToolButton("drawingButton", drawMenu, ":/new/res/32/pencil.png", tr("Drawing"));
    // The note has a single mode and so no list of tools; chooseTool supplies InsertText itself
    // instead of reading the action's data.
    m_noteButton = makeToolButton("noteButton", createTextMenu(m_noteStyle), ":/images/text.png", tr("Note"));

    static const ToolEntry measureEntries[] = {
        {DiagramScene::MeasureAnyAngleLine, QT_TR_NOOP("Any Angle Line"), ":/images/ruler.png"},
        {DiagramScene::MeasureContinuousLine, QT_TR_NOOP("Continuous Line"), ":/images/lines.png"},
        {DiagramScene::MeasureRadiusCircle, QT_TR_NOOP("Radius Circle"), ":/images/halfcircle.png"},
        {DiagramScene::MeasureDiameterCircle, QT_TR_NOOP("Diameter Circle"), ":/images/circle.png"},
        {DiagramScene::MeasureThreePointAngle, QT_TR_NOOP("Three Points Angle"), ":/images/angle.png"},
    };
    m_measureToolGroup = new QActionGroup(this);
    QMenu* measureMenu = createToolMenu(measureEntries, int(std::size(measureEntries)), m_measureToolGroup);
    connect(m_measureToolGroup, &QActionGroup::triggered, this, &PreviewToolBar::chooseMeasureTool);
    measureMenu->addSeparator();
    // The same builders as above, but bound to the measuring style, so these entries leave drawn
    // lines and notes unchanged.
    measureMenu->addMenu(createLineMenu(m_measureStyle));
    measureMenu->addMenu(createTextMenu(m_measureStyle));
    measureMenu->addMenu(createUnitMenu());
    m_measureButton = makeToolButton("measureButton", measureMenu, ":/new/res/32/kruler.png", tr("Measurement"));

    m_rulerButton = makeToolButton("rulerButton", createRulerMenu(), ":/new/res/32/kruler2.png", tr("Calibration"));

    m_magLabel = new QLabel(this);
    m_magField = new QLineEdit(this);
    m_magField->setObjectName(QStringLiteral("magnificationField"));
    m_magField->setFixedWidth(88);
    m_magLabel->setBuddy(m_magField);

    addWidget(m_drawingButton);
    addWidget(m_noteButton);
    addWidget(m_measureButton);
    addWidget(m_rulerButton);
    addSeparator();
    // The expanding spacer takes up the free width and pushes the magnification label and field to
    // the far end.
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addWidget(spacer);
    addWidget(m_magLabel);
    addWidget(m_magField);

    // Exclusive: exactly one button shows the active tool.
    m_editToolGroup = new QButtonGroup(this);
    // The ids are the EditTool values, which is what makes the cast in the idClicked handler
    // valid.
    m_editToolGroup->addButton(m_drawingButton, DrawingTool);
    m_editToolGroup->addButton(m_measureButton, MeasurementTool);
    m_editToolGroup->addButton(m_noteButton, NoteTool);
    m_editToolGroup->addButton(m_rulerButton, RulerTool);
    connect(m_editToolGroup, &QButtonGroup::idClicked, this, [this](int id) { chooseTool(EditTool(id)); });

    retranslateUi();

    // The first entries are the tools of a new window; measuring is chosen last, so it starts
    // measuring.
    QAction* firstDrawTool = m_drawToolGroup->actions().constFirst();
    // setChecked triggers nothing, so toolChosen is called by hand. It has to come after the
    // check, because it reads the checked states to set the fonts.
    firstDrawTool->setChecked(true);
    toolChosen(m_drawingButton, firstDrawTool);
    QAction* firstMeasureTool = m_measureToolGroup->actions().constFirst();
    firstMeasureTool->setChecked(true);
    toolChosen(m_measureButton, firstMeasureTool);
    // Only the button's look is set here and no mode is emitted, since nobody can be connected
    // during construction. The owner calls chooseTool once its connections are made.
    m_measureButton->defaultAction()->setChecked(true);
}

// Covers only the window title and the magnification label; the menu and button texts are
// translated once, when they are made.
void PreviewToolBar::retranslateUi()
{
    setWindowTitle(tr("Edit"));
    m_magLabel->setText(tr("Magnification: "));
}

QToolButton* PreviewToolBar::makeToolButton(const char* objectName, QMenu* menu, const char* icon, const QString& text)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(objectName));
    auto* tool = new QAction(QIcon(QString::fromLatin1(icon)), text, this);
    tool->setCheckable(true);
    m_toolActions->addAction(tool);
    // The button takes its icon, text and checked state from the action, so showMode only has to
    // check the action.
    button->setDefaultAction(tool);
    button->setMenu(menu);
    // The arrow opens the menu while the button's face activates the tool, so one click brings
    // back the entry chosen last.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return button;
}

// The group makes the entries exclusive and reports a pick through its one triggered signal, so
// the entries need no connections of their own.
QMenu* PreviewToolBar::createToolMenu(const ToolEntry* entries, int count, QActionGroup* group)
{
    auto* menu = new QMenu(this);
    for (int i = 0; i < count; ++i) {
        QAction* entry = menu->addAction(QIcon(QString::fromLatin1(entries[i].icon)), tr(entries[i].text));
        entry->setCheckable(true);
        entry->setData(int(entries[i].mode));
        group->addAction(entry);
    }
    return menu;
}

QMenu* PreviewToolBar::createLineMenu(DrawingProperty& style)
{
    auto* menu = new QMenu(tr("Line Properties"), this);

    auto* penStyle = new PenStyleAction(this);
    // The combo box starts at Qt::SolidLine, which is 1, so Qt::DashLine (2) is index 1.
    // applyPenStyle adds the 1 back. Setting the index before connecting keeps this first value
    // from being written back to the style.
    penStyle->comboBox()->setCurrentIndex(int(style.pen.style()) - 1);
    connect(penStyle, &PenStyleAction::PenStyleChanged, this,
            [this, &style](int index) { applyPenStyle(style, index); });
    menu->addAction(penStyle);

    auto* penWidth = new PenWidthAction(style.pen.width(), this);
    connect(penWidth, &PenWidthAction::PenWidthChanged, this, [&style](int width) { style.pen.setWidth(width); });
    menu->addAction(penWidth);

    QAction* color = menu->addAction(colorIcon(style.pen.color()), tr("Line Color"));
    // The action is captured along with the style so that its swatch can be redrawn after a pick.
    connect(color, &QAction::triggered, this, [this, &style, color] { pickLineColor(style, color); });

    // The casts give the braced list one element type, without which the loop would not compile.
    for (QAction* entry : {static_cast<QAction*>(penStyle), static_cast<QAction*>(penWidth), color})
        m_styleEntries.insert(entry, &style);
    return menu;
}

// Notes and measurements both use this menu. The text color is style.color, separate from the pen
// color that the line menu edits.
QMenu* PreviewToolBar::createTextMenu(DrawingProperty& style)
{
    auto* menu = new QMenu(tr("Text Properties"), this);
    QAction* font = menu->addAction(QIcon(QStringLiteral(":/images/text_size.png")), tr("Choose Font"));
    connect(font, &QAction::triggered, this, [this, &style, font] { pickFont(style, font); });
    QAction* color = menu->addAction(colorIcon(style.color), tr("Text Color"));
    connect(color, &QAction::triggered, this, [this, &style, color] { pickTextColor(style, color); });
    m_styleEntries.insert(font, &style);
    m_styleEntries.insert(color, &style);
    return menu;
}

QMenu* PreviewToolBar::createUnitMenu()
{
    m_unitMenu = new QMenu(tr("Set Units"), this);
    m_unitMenu->setObjectName(QStringLiteral("unitMenu"));
    auto* group = new QActionGroup(this);
    const char* const names[kUnitCount] = {QT_TR_NOOP("mm"), QT_TR_NOOP("cm"), QT_TR_NOOP("pixel"), QT_TR_NOOP("inch")};
    for (int unit = 0; unit < kUnitCount; ++unit) {
        QAction* entry = m_unitMenu->addAction(tr(names[unit]));
        entry->setCheckable(true);
        // The loop index is the unit number that chooseUnit stores: 0 for mm, 1 for cm, 2 for
        // pixel, 3 for inch.
        entry->setData(unit);
        group->addAction(entry);
    }
    // Show the unit the measurements are really labelled in.
    const int unit = m_measureStyle.unit;
    // A stored unit outside 0 to 3 checks the first entry, mm, and leaves the style's value as it
    // is. Without the range test, at() would be asked for an entry that does not exist.
    group->actions().at(unit >= 0 && unit < kUnitCount ? unit : 0)->setChecked(true);
    connect(group, &QActionGroup::triggered, this, &PreviewToolBar::chooseUnit);
    return m_unitMenu;
}

// These entries are commands and not states, so they are not checkable and belong to no group;
// each one emits its own command.
QAction* PreviewToolBar::addRulerEntry(QMenu* menu, MagnificationCommand command, const QString& text)
{
    QAction* entry = menu->addAction(text);
    entry->setData(int(command));
    connect(entry, &QAction::triggered, this, [this, command] { emit magnificationCommandChosen(command); });
    return entry;
}

QMenu* PreviewToolBar::createRulerMenu()
{
    auto* menu = new QMenu(this);
    addRulerEntry(menu, Calibration, tr("Calibration"))->setIcon(QIcon(QStringLiteral(":/new/res/32/kruler2.png")));
    menu->addSeparator();
    QMenu* set = menu->addMenu(tr("Set Magnification"));
    addRulerEntry(set, SetPictureMagnification, tr("Set Picture Magnification"));
    addRulerEntry(set, SetCaptureMagnification, tr("Set Capture Magnification"));
    QMenu* reset = menu->addMenu(tr("Reset Magnification"));
    addRulerEntry(reset, ResetPictureMagnification, tr("Reset Picture Magnification"));
    addRulerEntry(reset, ResetCaptureMagnification, tr("Reset Capture Magnification"));
    menu->addSeparator();
    m_namedCalibrationsMenu = menu->addMenu(tr("Named Calibrations"));
    m_namedCalibrationsMenu->setObjectName(QStringLiteral("namedCalibrationsMenu"));
    return menu;
}

// Tool buttons have no mode of their own: after Arrow was picked from the menu, the drawing
// button's action holds DrawArrow, and a later click on the button emits that again.
void PreviewToolBar::chooseTool(EditTool tool)
{
    switch (tool) {
    case DrawingTool:
        emit modeChosen(DiagramScene::Mode(m_drawingButton->defaultAction()->data().toInt()));
        break;
    case MeasurementTool:
        emit modeChosen(DiagramScene::Mode(m_measureButton->defaultAction()->data().toInt()));
        break;
    case NoteTool:
        emit modeChosen(DiagramScene::InsertText);
        break;
    case RulerTool:
        // The ruler calibrates, as the first entry of its menu does.
        emit magnificationCommandChosen(Calibration);
        break;
    }
}

void PreviewToolBar::toolChosen(QToolButton* button, QAction* entry)
{
    button->defaultAction()->setData(entry->data());
    // The loop also passes the separator and the submenus. They are not checked and so get the
    // normal weight. A triggered entry has already changed its checked state when this runs, so
    // the new choice turns bold and the old one loses it.
    for (QAction* a : button->menu()->actions()) {
        QFont font = a->font();
        font.setWeight(a->isChecked() ? kChosenWeight : kOtherWeight);
        a->setFont(font);
    }
}

// The mode is stored first, because chooseTool reads it from the button and not from the entry.
// chooseMeasureTool keeps the same order.
void PreviewToolBar::chooseDrawingTool(QAction* entry)
{
    toolChosen(m_drawingButton, entry);
    chooseTool(DrawingTool);
}

void PreviewToolBar::chooseMeasureTool(QAction* entry)
{
    toolChosen(m_measureButton, entry);
    chooseTool(MeasurementTool);
}

void PreviewToolBar::chooseUnit(QAction* entry)
{
    // Written before the signal, since the receiver repaints labels and results that depend on the
    // new unit.
    m_measureStyle.unit = entry->data().toInt();
    emit unitChosen(m_measureStyle.unit);
}

void PreviewToolBar::showMode(DiagramScene::Mode mode)
{
    QToolButton* button = nullptr;
    switch (mode) {
    case DiagramScene::DrawArrow:
    case DiagramScene::DrawLine:
    case DiagramScene::DrawFreehand:
    case DiagramScene::DrawRectangle:
        button = m_drawingButton;
        break;
    case DiagramScene::InsertText:
        button = m_noteButton;
        break;
    case DiagramScene::Calibrate:
        button = m_rulerButton;
        break;
    case DiagramScene::Idle:
        break;
    // Every mode not named above counts as measuring, so a new drawing mode has to be added to the
    // cases or it will light the measure button.
    default:
        button = m_measureButton;
        break;
    }
    // Checking the action unchecks the others in its exclusive group. It triggers nothing, so
    // showing a mode cannot emit modeChosen and start a loop.
    if (button)
        button->defaultAction()->setChecked(true);
}

// The pointer is only compared as a hash key, so null or a foreign object simply yields null. Only
// QActions are inserted, which is why the edit methods may cast the entry once a style was found.
DrawingProperty* PreviewToolBar::styleOf(QObject* entry) const
{
    return m_styleEntries.value(entry, nullptr);
}

void PreviewToolBar::pickLineColor(DrawingProperty& style, QAction* entry)
{
    const QColor color = PreviewDialogs::current().color(style.pen.color(), parentWidget());
    // An invalid color means that nothing was chosen; the style and the swatch then stay as they
    // were.
    if (!color.isValid())
        return;
    style.pen.setColor(color);
    entry->setIcon(colorIcon(color));
}

void PreviewToolBar::pickTextColor(DrawingProperty& style, QAction* entry)
{
    const QColor color = PreviewDialogs::current().color(style.color, parentWidget());
    if (!color.isValid())
        return;
    style.color = color;
    entry->setIcon(colorIcon(color));
}

void PreviewToolBar::pickFont(DrawingProperty& style, QAction* entry)
{
    // The dialog fills a local font, so the style's font changes only when the choice was
    // accepted.
    QFont font;
    if (!PreviewDialogs::current().font(style.font, parentWidget(), &font))
        return;
    style.font = font;
    entry->setFont(font);
}

void PreviewToolBar::applyPenStyle(DrawingProperty& style, int index)
{
    // Undoes the offset of the combo box in createLineMenu: index 0 becomes 1, SolidLine, and
    // index 4 becomes 5, DashDotDotLine. Index 5 would give 6, the custom dash style, and is
    // ignored. Index -1, a combo box without a selection, gives NoPen.
    const int value = index + 1;
    if (value < int(Qt::NoPen) || value > int(Qt::DashDotDotLine))
        return;
    style.pen.setStyle(Qt::PenStyle(value));
}

void PreviewToolBar::editLineColor(QObject* entry)
{
    if (DrawingProperty* style = styleOf(entry))
        pickLineColor(*style, static_cast<QAction*>(entry));
}

void PreviewToolBar::editTextColor(QObject* entry)
{
    if (DrawingProperty* style = styleOf(entry))
        pickTextColor(*style, static_cast<QAction*>(entry));
}

void PreviewToolBar::editFont(QObject* entry)
{
    if (DrawingProperty* style = styleOf(entry))
        pickFont(*style, static_cast<QAction*>(entry));
}

// The entry only selects which style is edited; the method decides which property. The width
// setter below works the same way.
void PreviewToolBar::setPenStyle(QObject* entry, int index)
{
    if (DrawingProperty* style = styleOf(entry))
        applyPenStyle(*style, index);
}

void PreviewToolBar::setPenWidth(QObject* entry, int width)
{
    if (DrawingProperty* style = styleOf(entry))
        style->pen.setWidth(width);
}
