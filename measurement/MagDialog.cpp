#include "MagDialog.h"

#include "MeasureAbstract.h"
#include "ui_MagDialog.h"

#include <QDoubleValidator>
#include <QtMath>

namespace {
QString magnificationText(double value)
{
    // Not finite: an actual dimension of 0 would give an infinite magnification.
    if (!qIsFinite(value) || !(value >= 1.0))
        // Written out so the translation tools find it; the form's context.
        return QCoreApplication::translate("MagnificationDlg", "None");
    return QString::number(value, 'f', 2);
}
} // namespace

MagDialog::MagDialog(QWidget* parent, MeasureAbstract* scale, double measured,
                     float& magnification, bool& useAsMeasure)
    : QDialog(parent),
      ui(std::make_unique<Ui::MagnificationDlg>()),
      m_scale(scale),
      m_measured(measured),
      m_magnification(magnification),
      m_useAsMeasure(useAsMeasure)
{
    ui->setupUi(this);
    setUI();
}

MagDialog::~MagDialog() = default;

void MagDialog::setUI()
{
    ui->UnitLabel->setText(QCoreApplication::translate("MagnificationDlg", "Unit:") + QLatin1Char('(') + MeasureAbstract::unitName(m_scale->unit())
                           + QLatin1Char(')'));
    ui->MagEdit->setText(magnificationText(static_cast<float>(m_scale->magnification)));
    auto* validator = new QDoubleValidator(0.1, 3000.0, 2, ui->AdjustEdit);
    ui->AdjustEdit->setValidator(validator);
    connect(ui->AdjustEdit, &QLineEdit::textChanged, this, &MagDialog::doChangeValue);
    connect(ui->okButton, &QPushButton::clicked, this, &MagDialog::OkClicked);
}

void MagDialog::doChangeValue(const QString& text)
{
    // The field accepts the user's decimal separator ("0,25" in German); read it the same way.
    bool ok = false;
    double actual = ui->AdjustEdit->validator()->locale().toDouble(text, &ok);
    if (!ok)
        actual = text.toDouble();
    if (m_scale->magnification < 1.0) {
        // An unknown magnification enters as the factor the conversion uses for it. The
        // pixels per metre take the same factor, so every length on the picture stays as
        // it was, whatever the dialog's result.
        m_scale->magnification = MeasureAbstract::unknownFactor;
        m_scale->pixelsPerMeter = m_scale->pixelsPerMeter * MeasureAbstract::unknownFactor;
    }
    const double adjusted = actual > 0.0 ? (m_measured / actual) * m_scale->magnification : 0.0;
    ui->MagEdit->setText(magnificationText(adjusted));
}

void MagDialog::OkClicked()
{
    m_magnification = ui->MagEdit->text().toFloat();
    m_useAsMeasure = ui->useMag->isChecked();
    accept();
}
