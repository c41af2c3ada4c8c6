#pragma once

#include "measurement/MeasurementResults.h"

#include <QDockWidget>
#include <QString>

class DiagramScene;
class QLabel;
class QTableWidget;
class QUndoStack;

// The results table of the preview window: every finished measurement on the picture, one
// row each in the order they were made, with a summary per kind below. It follows the
// scene (new, undone, redone and deleted items, unit and magnification changes) and keeps
// its row selection and the picture's selection the same. The scene and the stack belong to
// the window and outlive the dock.
class ResultsDock : public QDockWidget
{
    Q_OBJECT

public:
    ResultsDock(DiagramScene* scene, QUndoStack* undoStack, QWidget* parent);

    // The picture the rows belong to (its file name goes into the exports); a magnification
    // measured on the one before is forgotten.
    void setPicturePath(const QString& path);

    const QVector<MeasurementResults::Row>& rows() const { return m_rows; }
    QTableWidget* resultsTable() const { return m_table; }
    QTableWidget* summaryTable() const { return m_summary; }

    // Exports through the save dialog; false when cancelled or not written.
    bool exportCsv();
    // The table as tab-separated text on the clipboard.
    void copyToClipboard();

public slots:
    // Reads the scene again; rows only change when a measurement did.
    void refresh();

signals:
    // For the window's status bar.
    void message(const QString& text);

private:
    void fillTables();
    void selectionFromScene();
    void selectionToScene();
    // What the exports say about the picture.
    MeasurementResults::Picture picture() const;

    DiagramScene* m_scene;
    QTableWidget* m_table;
    QTableWidget* m_summary;
    QLabel* m_emptyLabel;
    QString m_picturePath;
    QVector<MeasurementResults::Row> m_rows;
    QString m_shownUnit;
    // The magnification the last accepted calibration on this picture gave; the picture's
    // counts as measured while it is still this one. NaN: none.
    double m_measuredMagnification;
    bool m_syncing = false; // one selection is being copied into the other
};
