#pragma once

#include <QDialog>

#include <memory>

class MeasureAbstract;

namespace Ui {
class MagnificationDlg;
}

// Calibration: the user types the real size of what a measurement line shows; the dialog
// computes the magnification at which the line would measure exactly that. Both outputs are
// written only by OK; any other way of closing leaves them, and the scale record, as they
// were. It refuses to calibrate in pixels, which say nothing about the object.
class MagDialog : public QDialog
{
    Q_OBJECT

public:
    // `scale` is the scene's record (not owned); `measured` the line's length in its unit.
    MagDialog(QWidget* parent, MeasureAbstract* scale, double measured, float& magnification,
              bool& useAsMeasure);
    ~MagDialog() override;

    void setUI();

public slots:
    void doChangeValue(const QString& text);
    void OkClicked();

private:
    void showMessage(const QString& text);
    void showLimit();

    std::unique_ptr<Ui::MagnificationDlg> ui;
    MeasureAbstract* m_scale;
    double m_measured;
    double m_adjusted = 0.0; // the result in full precision
    float& m_magnification;
    bool& m_useAsMeasure;
};
