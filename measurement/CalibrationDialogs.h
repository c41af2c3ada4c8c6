#pragma once

#include "measurement/NamedCalibration.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

// Asks for the name and the optional note of a calibration to keep.
class NameCalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NameCalibrationDialog(QWidget* parent, const QString& name = QString());

    QString name() const;
    QString note() const;

    // Runs the dialog; false when cancelled.
    static bool ask(QWidget* parent, QString* name, QString* note);

private:
    QLineEdit* m_name;
    QLineEdit* m_note;
    QPushButton* m_ok;
};

// Renames, deletes, imports and exports the named calibrations of a store (not owned).
// The buttons ask the user; the operations below do the work and tell the user about
// failures in a message box.
class CalibrationManagerDialog : public QDialog
{
    Q_OBJECT

public:
    CalibrationManagerDialog(CalibrationStore* store, QWidget* parent);

    QTableWidget* table() const { return m_table; }

    bool renameRow(int row, const QString& name);
    bool deleteRow(int row);
    bool importFile(const QString& path);
    // The selected rows, or all when none is selected.
    bool exportFile(const QString& path);

private:
    void fill();
    void askRename();
    void askDelete();
    void askImport();
    void askExport();
    void updateButtons();
    int currentRow() const;
    void report(bool ok, const QString& error);

    CalibrationStore* m_store;
    QTableWidget* m_table;
    QLabel* m_problem;
    QPushButton* m_rename;
    QPushButton* m_delete;
    QPushButton* m_export;
};

namespace CalibrationMenu {
// Why the store's file could not be read and what becomes of it; empty when it was read.
QString problemText(const CalibrationStore& store);
// The text of a calibration in lists: its name, magnification and resolution.
QString entryText(const NamedCalibration& calibration);
// Makes `menu` list the store's calibrations each time it opens, followed by "Manage
// Calibrations…"; choosing one calls `chosen` with it.
void attach(QMenu* menu, CalibrationStore* store, QWidget* dialogParent,
            std::function<void(const NamedCalibration&)> chosen);
} // namespace CalibrationMenu
