#pragma once

#include <QDialog>

#include <memory>

class CalibrationStore;
class MeasureAbstract;
class QPushButton;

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
    // `scale` is the scene's record (not owned); `measured` the line's length as it shows,
    // in the record's unit(): pixels while the magnification is unknown.
    // "Save as named calibration…" keeps the result in `store` (null: the program's store).
    MagDialog(QWidget* parent, MeasureAbstract* scale, double measured, float& magnification, bool& useAsMeasure,
              CalibrationStore* store = nullptr);
    ~MagDialog() override;

    void setUI();

    // Keeps the magnification shown, with the picture's size as its camera resolution,
    // under `name`; false (and the reason shown) when it could not be saved.
    bool saveNamedCalibration(const QString& name, const QString& note);
    QPushButton* saveNamedButton() const { return m_saveNamed; }

public slots:
    void doChangeValue(const QString& text);
    void OkClicked();

private:
    void showMessage(const QString& text);
    void showLimit();
    void askSaveNamed();
    void updateSaveNamed();

    std::unique_ptr<Ui::MagnificationDlg> ui;
    MeasureAbstract* m_scale;
    double m_measured;
    double m_adjusted = 0.0; // the result in full precision
    float& m_magnification;
    bool& m_useAsMeasure;
    CalibrationStore* m_store; // null until needed: then the program's
    QPushButton* m_saveNamed = nullptr;
};
