#pragma once

#include "annotation/DiagramScene.h"
#include "annotation/DrawingProperty.h"

#include <QHash>
#include <QToolBar>

class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

// The preview's Edit tool bar: the four tool buttons with their tool and style menus, the
// unit menu, the ruler menu and the magnification field. It edits the three styles it is
// given (they belong to the window and outlive it) and tells the window what was chosen.
class PreviewToolBar : public QToolBar
{
    Q_OBJECT

public:
    // The entries of the ruler menu, carried as their actions' data.
    enum MagnificationCommand {
        SetPictureMagnification = 0,
        SetCaptureMagnification = 1,
        ResetPictureMagnification = 2,
        ResetCaptureMagnification = 3,
        Calibration = 5
    };
    Q_ENUM(MagnificationCommand)
    // The buttons of the edit tool group, by their ids.
    enum EditTool { DrawingTool = 0, MeasurementTool = 1, NoteTool = 2, RulerTool = 3 };
    Q_ENUM(EditTool)

    PreviewToolBar(DrawingProperty& lineStyle, DrawingProperty& measureStyle, DrawingProperty& noteStyle,
                   QWidget* parent);

    QLineEdit* magnificationField() const { return m_magField; }
    // The ruler menu's list of named calibrations; the window fills it.
    QMenu* namedCalibrationsMenu() const { return m_namedCalibrationsMenu; }

    // The tool of a button: its chosen menu entry, or the note's and the ruler's own mode.
    void chooseTool(EditTool tool);
    void chooseDrawingTool(QAction* entry);
    void chooseMeasureTool(QAction* entry);
    void chooseUnit(QAction* entry);
    // Checks the one button whose tool `mode` belongs to; Idle leaves the buttons alone.
    void showMode(DiagramScene::Mode mode);

    // The style editors for an entry of a style menu, as the window's slots hand it on;
    // anything else changes nothing.
    void editLineColor(QObject* entry);
    void editTextColor(QObject* entry);
    void editFont(QObject* entry);
    void setPenStyle(QObject* entry, int index);
    void setPenWidth(QObject* entry, int width);

signals:
    void modeChosen(DiagramScene::Mode mode);
    void unitChosen(int unit);
    void magnificationCommandChosen(PreviewToolBar::MagnificationCommand command);

private:
    struct ToolEntry; // one entry of a tool menu

    // A tool button whose default action, checkable in the exclusive tool group, it shows.
    QToolButton* makeToolButton(const char* objectName, QMenu* menu, const char* icon, const QString& text);
    QMenu* createToolMenu(const ToolEntry* entries, int count, QActionGroup* group);
    QMenu* createLineMenu(DrawingProperty& style);
    QMenu* createTextMenu(DrawingProperty& style);
    QMenu* createUnitMenu();
    QMenu* createRulerMenu();
    QAction* addRulerEntry(QMenu* menu, MagnificationCommand command, const QString& text);
    // Copies the chosen tool into `button`'s default action and marks the chosen entry bold.
    void toolChosen(QToolButton* button, QAction* entry);
    DrawingProperty* styleOf(QObject* entry) const;
    void pickLineColor(DrawingProperty& style, QAction* entry);
    void pickTextColor(DrawingProperty& style, QAction* entry);
    void pickFont(DrawingProperty& style, QAction* entry);
    static void applyPenStyle(DrawingProperty& style, int index);
    void retranslateUi();

    DrawingProperty& m_lineStyle;
    DrawingProperty& m_measureStyle;
    DrawingProperty& m_noteStyle;
    // Every entry of a style menu, with the style it edits (the window's slots name entries).
    QHash<const QObject*, DrawingProperty*> m_styleEntries;

    QToolButton* m_drawingButton = nullptr;
    QToolButton* m_noteButton = nullptr;
    QToolButton* m_measureButton = nullptr;
    QToolButton* m_rulerButton = nullptr;
    QButtonGroup* m_editToolGroup = nullptr;
    QActionGroup* m_toolActions = nullptr; // the buttons' default actions
    QActionGroup* m_drawToolGroup = nullptr;
    QActionGroup* m_measureToolGroup = nullptr;
    QMenu* m_unitMenu = nullptr;
    QMenu* m_namedCalibrationsMenu = nullptr;
    QLabel* m_magLabel = nullptr;
    QLineEdit* m_magField = nullptr;
};
