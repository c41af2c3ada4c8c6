/*
 * Turns the real length the user types for a measurement line into a magnification and hands it
 * back through two references. Each edit runs doChangeValue, which puts the full result in
 * m_adjusted; the shown text, the limit message and the state of both buttons are then derived
 * from that field. A value below 1 there means there is no usable result. Saving a named
 * calibration reads the same field, but neither closes the dialog nor touches the caller's
 * variables.
 */
#include "measurement/MagDialog.h"

#include "measurement/CalibrationDialogs.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/NamedCalibration.h"
#include "measurement/PictureDensity.h"
#include "ui_MagDialog.h"

#include <QDoubleValidator>
#include <QMessageBox>
#include <QPushButton>
#include <QtMath>

namespace {
// Shows 2.5 as "2.50", and 0.99 or 0 as "None", because magnifications below 1 stand for unknown.
QString magnificationFieldText(double value)
{
    // Not finite: an actual dimension of 0 would give an infinite magnification.
    if (!qIsFinite(value) || !(value >= 1.0))
        return QCoreApplication::translate("MagnificationDlg", "None");
    return QString::number(value, 'f', 2);
}
} // namespace

// `magnification` and `useAsMeasure` are kept as references, so the caller's variables must
// outlive the dialog.
MagDialog::MagDialog(QWidget* parent, MeasureAbstract* scale, double measured, float& magnification, bool& useAsMeasure,
                     CalibrationStore* store)
    : QDialog(parent), ui(std::make_unique<Ui::MagnificationDlg>()), m_scale(scale), m_measured(measured),
      m_magnification(magnification), m_useAsMeasure(useAsMeasure), m_store(store)
{
    ui->setupUi(this);
    setUI();
}

// Defined here because the header only forward-declares Ui::MagnificationDlg, and unique_ptr needs
// the complete type to delete it.
MagDialog::~MagDialog() = default;

void MagDialog::setUI()
{
    // The actual dimension is typed in the chosen unit; the line may show pixels meanwhile.
    const int unit = m_scale->chosenUnit();
    ui->UnitLabel->setText(QCoreApplication::translate("MagnificationDlg", "Unit:") + QLatin1Char('(')
                           + MeasureAbstract::unitName(unit) + QLatin1Char(')'));
    ui->MeasuredLabel->setText(QCoreApplication::translate("MagnificationDlg", "Measured length:") + QLatin1Char(' ')
                               + m_scale->lengthLabel(m_measured));
    // An unknown magnification starts as 0, so OK without typing hands back 0 and not a marker
    // such as 0.99.
    m_adjusted = m_scale->magnification >= 1.0 ? m_scale->magnification : 0.0;
    ui->MagEdit->setText(magnificationFieldText(static_cast<float>(m_scale->magnification)));
    // The line edit owns the validator. Unfinished input such as an empty field still emits
    // textChanged, so doChangeValue has to cope with it.
    auto* validator = new QDoubleValidator(0.1, 3000.0, 2, ui->AdjustEdit);
    ui->AdjustEdit->setValidator(validator);
    connect(ui->AdjustEdit, &QLineEdit::textChanged, this, &MagDialog::doChangeValue);
    connect(ui->okButton, &QPushButton::clicked, this, &MagDialog::OkClicked);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The limit applies only while the box is checked, so toggling it must repeat the check even
    // though the number is unchanged.
    connect(ui->useMag, &QCheckBox::toggled, this, [this] { showLimit(); });

    m_saveNamed =
        new QPushButton(QCoreApplication::translate("MagnificationDlg", "Save as named calibration\u2026"), this);
    m_saveNamed->setObjectName(QStringLiteral("saveNamedButton"));
    // Push buttons in a dialog are auto-default otherwise, and Enter in the field could then
    // trigger this one.
    m_saveNamed->setAutoDefault(false);
    ui->hboxLayout->insertWidget(0, m_saveNamed);
    connect(m_saveNamed, &QPushButton::clicked, this, &MagDialog::askSaveNamed);
    updateSaveNamed();

    if (!MeasureAbstract::isLengthUnit(unit)) {
        // A length in pixels says nothing about the size of the object.
        ui->AdjustEdit->setEnabled(false);
        ui->okButton->setEnabled(false);
        showMessage(QCoreApplication::translate(
            "MagnificationDlg", "Calibration needs a length unit: a length in pixels says nothing about the "
                                "size of the object. Choose mm, cm or inch in the Unit menu first."));
    }
}

void MagDialog::showMessage(const QString& text)
{
    ui->MessageLabel->setText(text);
    ui->MessageLabel->setVisible(!text.isEmpty());
}

void MagDialog::showLimit()
{
    // Keeps the pixel-unit message and the disabled OK button that setUI put in place; toggling
    // the check box would otherwise clear both.
    if (!MeasureAbstract::isLengthUnit(m_scale->chosenUnit()))
        return;
    // Photos carry the capture magnification in their JPEG density, which ends here.
    const double limit = PictureDensity::maxMagnification(PictureDensity::Format::Jpeg);
    // The full value is compared, while the message quotes the limit in two decimals. An empty or
    // unusable entry leaves m_adjusted at 0, which passes, so OK stays available.
    const bool tooLarge = ui->useMag->isChecked() && m_adjusted > limit;
    ui->okButton->setEnabled(!tooLarge);
    showMessage(tooLarge ? QCoreApplication::translate("MagnificationDlg",
                                                       "Photos can store a magnification of at most %1. Uncheck "
                                                       "\"Use adjusted mag. as measure mag.\" to use it for this "
                                                       "picture only.")
                               .arg(QString::number(
                                   PictureDensity::maxMagnificationTwoDecimals(PictureDensity::Format::Jpeg), 'f', 2))
                         : QString());
}

void MagDialog::doChangeValue(const QString& text)
{
    // The field accepts the user's decimal separator ("0,25" in German); read it the same way.
    bool ok = false;
    double actual = ui->AdjustEdit->validator()->locale().toDouble(text, &ok);
    // Text the locale cannot read gets a second try with a decimal point. If that fails too,
    // `actual` is 0 and calibratedMagnification answers 0.
    if (!ok)
        actual = text.toDouble();
    m_adjusted = m_scale->calibratedMagnification(m_measured, actual);
    // A tiny actual length can overflow the division; 0 turns that into "no result" for the
    // buttons and OkClicked.
    if (!qIsFinite(m_adjusted))
        m_adjusted = 0.0;
    ui->MagEdit->setText(magnificationFieldText(m_adjusted));
    showLimit();
    updateSaveNamed();
}

void MagDialog::updateSaveNamed()
{
    // The null check covers a call made before setUI has created the button.
    if (m_saveNamed)
        m_saveNamed->setEnabled(m_adjusted >= 1.0 && MeasureAbstract::isLengthUnit(m_scale->chosenUnit()));
}

bool MagDialog::saveNamedCalibration(const QString& name, const QString& note)
{
    // Written as a negation so that NaN is refused as well.
    if (!(m_adjusted >= 1.0))
        return false;
    NamedCalibration calibration;
    calibration.name = name.trimmed();
    calibration.magnification = m_adjusted;
    // The size setPicture recorded; it is 0 x 0 if no picture was ever set.
    calibration.resolution = QSize(m_scale->imageWidth, m_scale->imageHeight);
    calibration.date = QDateTime::currentDateTimeUtc();
    calibration.note = note;
    QString error;
    if (!m_store)
        m_store = CalibrationStore::shared();
    if (!m_store->add(calibration, &error)) {
        showMessage(error);
        return false;
    }
    showMessage(
        QCoreApplication::translate("MagnificationDlg", "Saved as named calibration \"%1\".").arg(calibration.name));
    return true;
}

void MagDialog::askSaveNamed()
{
    QString name;
    QString note;
    if (!NameCalibrationDialog::ask(this, &name, &note))
        return;
    if (!m_store)
        m_store = CalibrationStore::shared();
    // The question has to come before saveNamedCalibration, which adds without asking. Any answer
    // but Yes, closing the box included, saves nothing.
    if (m_store->indexOf(name) >= 0
        && QMessageBox::question(this, windowTitle(),
                                 QCoreApplication::translate("MagnificationDlg",
                                                             "There is already a calibration named \"%1\". Replace it?")
                                     .arg(name))
               != QMessageBox::Yes)
        return;
    saveNamedCalibration(name, note);
}

void MagDialog::OkClicked()
{
    // A direct call of the slot must not get past the refusals that showLimit and setUI express by
    // disabling the button.
    if (!ui->okButton->isEnabled())
        return;
    // The full value, not the two decimals shown: the line must then read what was typed.
    m_magnification = m_adjusted >= 1.0 ? static_cast<float>(m_adjusted) : 0.0f;
    m_useAsMeasure = ui->useMag->isChecked();
    accept();
}
