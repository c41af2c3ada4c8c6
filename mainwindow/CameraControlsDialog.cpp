/*
 * Shows a camera's controls as one row each and passes edits on to the camera. setCamera() takes
 * over a control set and builds a new page from it; a null set means no camera. Edits arrive in
 * change(), button clicks in press(); both call the set, show a refusal if there is one and
 * refresh all the widgets from the set. What is shown thus follows the set, not the user's input,
 * and blocked signals keep a refresh from being taken for an edit. Accepted values are stored per
 * camera identity in the global settings.
 */
#include "mainwindow/CameraControlsDialog.h"

#include "platform/CameraControls.h"
#include "app/GlobalSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstring>

namespace {

QString controlName(quint32 id)
{
    return QStringLiteral("control_%1").arg(id, 8, 16, QLatin1Char('0'));
}

// A value missing from the choices is shown as its number, so a message never has a gap.
QString choiceText(const CameraControl& control, int value)
{
    for (const CameraControl::Choice& choice : control.choices)
        if (choice.index == value)
            return choice.text;
    return QString::number(value);
}

} // namespace

CameraControlsDialog::CameraControlsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CameraControlsDialog"));
    auto* layout = new QVBoxLayout(this);
    heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll, 1);

    message = new QLabel(this);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    QPalette warn = message->palette();
    warn.setColor(QPalette::WindowText, QColor(0xB0, 0x20, 0x20));
    message->setPalette(warn);
    message->hide();
    layout->addWidget(message);

    auto* buttons = new QHBoxLayout;
    resetButton = new QPushButton(this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(resetButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    connect(resetButton, &QPushButton::clicked, this, &CameraControlsDialog::resetToDefaults);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    resize(460, 560);
    // No set has been given yet, so these two build the state without a camera: an empty page and
    // a disabled reset button.
    retranslate();
    rebuild();
}

CameraControlsDialog::~CameraControlsDialog() = default;

void CameraControlsDialog::setCamera(std::unique_ptr<CameraControlSet> set, const QString& id, const QString& name)
{
    // The former set is destroyed here. It must be replaced before the calls below, which take the
    // heading and the rows from it.
    controls = std::move(set);
    identity = id;
    cameraName = name;
    message->hide();
    retranslate();
    rebuild();
}

void CameraControlsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void CameraControlsDialog::retranslate()
{
    setWindowTitle(tr("Camera Controls"));
    resetButton->setText(tr("Reset to defaults"));
    closeButton->setText(tr("Close"));
    heading->setText(controls ? cameraName : tr("No camera is connected."));
}

void CameraControlsDialog::rebuild()
{
    // Dropped first, because the widgets in it are deleted with the old page further down.
    widgets.clear();
    auto* page = new QWidget;
    form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    if (controls) {
        for (const CameraControl& control : controls->controls()) {
            QWidget* widget = makeWidget(control);
            widgets.insert(control.id, widget);
            // Sliders and lists need a label beside them; check boxes and buttons carry the name
            // themselves.
            if (control.kind == CameraControl::Kind::Integer || control.kind == CameraControl::Kind::Menu
                || control.kind == CameraControl::Kind::IntegerMenu)
                form->addRow(control.name, widget);
            else
                form->addRow(QString(), widget);
        }
        if (controls->controls().isEmpty())
            form->addRow(new QLabel(tr("This camera offers no controls.")));
    }
    scroll->setWidget(page); // deletes the previous page
    // Wide enough for every row: only the height scrolls.
    scroll->setMinimumWidth(page->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    resetButton->setEnabled(controls && !controls->controls().isEmpty());
    // makeWidget() sets up ranges and choices only; the current values and the enabled state come
    // from here.
    refreshWidgets();
}

QWidget* CameraControlsDialog::makeWidget(const CameraControl& control)
{
    // Measured once on a throwaway box with a wide range, so that number fields have a common
    // minimum width whatever their own ranges.
    static const int fieldWidth = [] {
        QSpinBox widest;
        widest.setRange(-99999, 99999);
        return widest.sizeHint().width();
    }();
    const quint32 id = control.id;
    QWidget* widget = nullptr;
    switch (control.kind) {
    case CameraControl::Kind::Integer: {
        widget = new QWidget;
        auto* row = new QHBoxLayout(widget);
        row->setContentsMargins(0, 0, 0, 0);
        auto* slider = new QSlider(Qt::Horizontal, widget);
        slider->setObjectName(QStringLiteral("slider"));
        slider->setMinimumWidth(140);
        slider->setRange(control.minimum, control.maximum);
        slider->setSingleStep(control.step);
        // A tenth of the range, but at least one step: 0 to 255 gives 25, while 0 to 5 would give
        // 0 and so uses the step.
        slider->setPageStep(qMax(control.step, (control.maximum - control.minimum) / 10));
        auto* field = new QSpinBox(widget);
        field->setObjectName(QStringLiteral("value"));
        field->setRange(control.minimum, control.maximum);
        field->setSingleStep(control.step);
        field->setKeyboardTracking(false); // typed digits are sent once, not per key
        field->setMinimumWidth(fieldWidth); // the sliders line up
        row->addWidget(slider, 1);
        row->addWidget(field);
        // Connected after the ranges are set: a range that excludes 0 moves the value and emits
        // valueChanged(), which would otherwise be sent to the camera as an edit.
        connect(slider, &QSlider::valueChanged, this, [this, id](int value) { change(id, value); });
        connect(field, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, id](int value) { change(id, value); });
        break;
    }
    case CameraControl::Kind::Boolean: {
        auto* box = new QCheckBox(control.name);
        connect(box, &QCheckBox::toggled, this, [this, id](bool on) { change(id, on ? 1 : 0); });
        widget = box;
        break;
    }
    case CameraControl::Kind::Menu:
    case CameraControl::Kind::IntegerMenu: {
        auto* combo = new QComboBox;
        // The row in the list need not equal the control's own index, so that index travels as
        // item data and is what change() gets.
        for (const CameraControl::Choice& choice : control.choices)
            combo->addItem(choice.text, choice.index);
        // activated() comes only from the user, not from setCurrentIndex().
        connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                [this, id, combo](int row) { change(id, combo->itemData(row).toInt()); });
        widget = combo;
        break;
    }
    case CameraControl::Kind::Button: {
        auto* button = new QPushButton(control.name);
        connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
        widget = button;
        break;
    }
    }
    widget->setObjectName(controlName(id));
    return widget;
}

// Copies values and states from the set into the widgets. It covers all controls, since setting
// one, such as an automatic mode, can make others inactive.
void CameraControlsDialog::refreshWidgets()
{
    if (!controls)
        return;
    updating = true;
    for (const CameraControl& control : controls->controls()) {
        QWidget* widget = widgets.value(control.id);
        if (!widget)
            continue;
        // Only the rows of integer controls contain a slider, so finding one identifies them.
        // Slider and number field are both set from the control, which also brings the one in line
        // after the other was moved.
        if (auto* slider = widget->findChild<QSlider*>()) {
            const QSignalBlocker a(slider);
            slider->setValue(control.value);
            auto* field = widget->findChild<QSpinBox*>();
            const QSignalBlocker b(field);
            field->setValue(control.value);
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            const QSignalBlocker blocked(box);
            box->setChecked(control.value != 0);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            const QSignalBlocker blocked(combo);
            // A value that is not among the choices gives -1 and leaves the list without a
            // selection.
            combo->setCurrentIndex(combo->findData(control.value));
        }
        widget->setEnabled(control.isWritable() && !control.isInactive());
        QString tip;
        if (control.isReadOnly())
            tip = tr("Read only: the camera sets this itself.");
        else if (control.isInactive())
            tip = tr("Inactive: an automatic setting of the camera is in charge.");
        widget->setToolTip(tip);
        // Null for check boxes and buttons, whose rows were added without a label.
        if (QWidget* label = form->labelForField(widget))
            label->setEnabled(widget->isEnabled());
    }
    updating = false;
}

void CameraControlsDialog::change(quint32 id, int value)
{
    if (updating || !controls)
        return;
    const int error = controls->set(id, value);
    const CameraControl* control = controls->find(id);
    if (error == 0 && control) {
        message->hide();
        // Stores the value the set holds after the call, not the one asked for, so that the next
        // connection restores what the camera took.
        GlobalSettings::instance()->cameraControls[identity][id] = control->value;
    } else if (control) {
        report(*control, value, error);
    }
    // Needed after a refusal too: it puts the widget back to the value the camera keeps.
    refreshWidgets();
}

// Triggers a one-time action. It has no value to keep, so nothing goes into the settings.
void CameraControlsDialog::press(quint32 id)
{
    if (!controls)
        return;
    const int error = controls->press(id);
    if (const CameraControl* control = controls->find(id); control && error != 0)
        report(*control, 1, error);
    else
        message->hide();
    refreshWidgets();
}

// `error` is an errno value. `control` must be the entry as it stands after the attempt, because
// its value is named as the one the camera keeps.
void CameraControlsDialog::report(const CameraControl& control, int asked, int error)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    if (control.kind == CameraControl::Kind::Button) {
        message->setText(tr("The camera refused \"%1\" (%2).").arg(control.name, reason));
    } else {
        // Menu values are indices that mean little to the user, so both the wanted and the kept
        // one are shown by their text.
        const bool menu = control.kind == CameraControl::Kind::Menu || control.kind == CameraControl::Kind::IntegerMenu;
        const QString wanted = menu ? choiceText(control, asked) : QString::number(asked);
        const QString current = menu ? choiceText(control, control.value) : QString::number(control.value);
        message->setText(
            tr("The camera refused %1 for \"%2\" (%3); it keeps %4.").arg(wanted, control.name, reason, current));
    }
    message->show();
}

void CameraControlsDialog::resetToDefaults()
{
    if (!controls)
        return;
    const QVector<quint32> refused = controls->resetToDefaults();
    // Forgets everything stored for this camera, even if some controls refused; with nothing
    // stored, the next connection leaves the controls alone.
    GlobalSettings::instance()->cameraControls.remove(identity);
    if (refused.isEmpty()) {
        message->hide();
    } else {
        QStringList names;
        for (quint32 id : refused)
            if (const CameraControl* control = controls->find(id))
                names << control->name;
        message->setText(tr("The camera kept its own value for: %1.").arg(names.join(QStringLiteral(", "))));
        message->show();
    }
    refreshWidgets();
}
