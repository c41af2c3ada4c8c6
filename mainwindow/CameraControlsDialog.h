#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

#include <memory>

class CameraControlSet;
struct CameraControl;
class QFormLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// The controls the connected camera's driver offers, built from what it reports: integers as a
// slider with a value field, switches as check boxes, menus as combo boxes, buttons as buttons.
// Every change is sent at once, then all controls are read back, so an automatic mode greys its
// manual partner and a refused value shows what is really in force. Values the camera accepts
// are kept per camera and set again on every connect.
class CameraControlsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CameraControlsDialog(QWidget* parent = nullptr);
    ~CameraControlsDialog() override;

    // Shows the controls of `controls` (null: no camera connected). `identity` keys the stored
    // values; `cameraName` titles the list.
    void setCamera(std::unique_ptr<CameraControlSet> controls, const QString& identity, const QString& cameraName);
    CameraControlSet* camera() const { return controls.get(); }

    // The widget of control `id` (slider row, check box, combo box or button); null when absent.
    QWidget* widgetFor(quint32 id) const { return widgets.value(id); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void refreshWidgets();
    void change(quint32 id, int value);
    void press(quint32 id);
    void resetToDefaults();
    void report(const CameraControl& control, int asked, int error);
    void retranslate();
    QWidget* makeWidget(const CameraControl& control);

    std::unique_ptr<CameraControlSet> controls;
    QString identity;
    QString cameraName;
    QLabel* heading = nullptr;
    QScrollArea* scroll = nullptr;
    QFormLayout* form = nullptr;
    QLabel* message = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* closeButton = nullptr;
    QHash<quint32, QWidget*> widgets;
    bool updating = false; // widgets being set from the camera: not a user's change
};
