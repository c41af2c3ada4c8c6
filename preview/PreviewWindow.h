#pragma once

#include "DrawingProperty.h"
#include "PictureDensity.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QMessageBox>
#include <QString>

class DiagramItem;
class DiagramScene;
class MeasureAbstract;
class Photo;
class QAction;
class QActionGroup;
class QButtonGroup;
class QFont;
class QGraphicsItem;
class QGraphicsTextItem;
class QGraphicsView;
class QIcon;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;
class QUndoStack;

// A photo of the library in its own top-level window, with the annotation and measurement
// tools of its scene. Deletes itself when closed.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The library's constructor: shows entry `index` of `list` and keeps itself entered in
    // `previews` under the path it shows. Both belong to the library view and must outlive
    // the window, or be let go with detachLibrary() first.
    PreviewWindow(QWidget* parent, const QList<Photo*>& list, int index,
                  QMap<QString, PreviewWindow*>& previews);
    // The entries of the ruler menu, carried as their actions' data.
    enum MagnificationCommand {
        SetPictureMagnification = 0,
        SetCaptureMagnification = 1,
        ResetPictureMagnification = 2,
        ResetCaptureMagnification = 3,
        Calibration = 5
    };
    // The buttons of the edit tool group, by their ids.
    enum EditTool { DrawingTool = 0, MeasurementTool = 1, NoteTool = 2, RulerTool = 3 };

    // A lone picture: no list to move through, no map to keep.
    PreviewWindow(QWidget* parent, const QString& path);
    ~PreviewWindow() override;

    // Replaces the shown picture; true when it did.
    bool NewPicture(const QString& path);
    // Forgets the library's list and map (their owner is going away).
    void detachLibrary();

    // The scene with its annotations, at the picture's own size.
    QImage renderScene();

    QString picturePath() const { return m_picturePath; }
    int index() const { return m_index; }
    DiagramScene* scene() const { return m_scene; }
    QGraphicsView* view() const { return m_view; }
    QUndoStack* undoStack() const { return m_undoStack; }
    DrawingProperty& lineStyle() { return m_lineStyle; }
    DrawingProperty& measureStyle() { return m_measureStyle; }
    DrawingProperty& noteStyle() { return m_noteStyle; }
    QToolButton* drawingButton() const { return m_drawingButton; }
    QToolButton* noteButton() const { return m_noteButton; }
    QToolButton* measureButton() const { return m_measureButton; }
    QToolButton* rulerButton() const { return m_rulerButton; }
    QSlider* zoomSlider() const { return m_zoomSlider; }
    QLabel* zoomLabel() const { return m_zoomLabel; }
    QLineEdit* magnificationField() const { return m_magField; }
    QMenu* unitMenu() const { return m_unitMenu; }

public slots:
    void deleteItem();
    void editToolsGroupClicked(int id);
    void itemInserted(DiagramItem* item);
    void textInserted(QGraphicsTextItem* item);
    void currentFontChanged(const QFont& font);
    void fontSizeChanged(const QString& size);
    void textColorChange();
    void DrawToolChanged(QAction* action);
    void MeasureToolChanged(QAction* action);
    void lineColorChange();
    void handleFontChange();
    void penWidthChanged(int w);
    void itemSelected(QGraphicsItem* item);
    void unitChanged(QAction* action);
    void penStyleChanged(int index);
    void setScaleValue(int value);
    void savePNG();
    void savePDF();
    void saveSVG();
    void saveJPG();
    void copyToClip();
    void copyFileUrl();
    void priorPic();
    void nextPic();
    void doChangeMagnification(const QString& text);
    void SysMagnificationChanged(float mag);
    void MagnificationChanged(float mag);
    void AdjustMag();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using ActionSlot = void (PreviewWindow::*)();
    using ChoiceSlot = void (PreviewWindow::*)(QAction*);
    struct ToolEntry; // one entry of a tool menu

    void CommonInit(QWidget* parent, const QString& path);
    void readStyles();
    void writeStyles();
    void createToolbars();
    void createActions();
    void createMenus();
    QMenu* createToolMenu(const ToolEntry* entries, int count, QActionGroup* group,
                          ChoiceSlot slot);
    QMenu* createDrawingToolMenu(ChoiceSlot slot);
    QMenu* createMeasureToolMenu(ChoiceSlot slot);
    QMenu* createLineMenu(DrawingProperty* style);
    QMenu* createTextMenu(DrawingProperty* style);
    QMenu* createUnitMenu(ChoiceSlot slot);
    QMenu* createRulerMenue(ActionSlot slot);
    QAction* insertActiontoMenu(int data, const QString& text, QActionGroup* group, QMenu* menu,
                                bool checkable, ActionSlot slot);
    static QIcon createColorIcon(const QColor& color);
    void retranslateUi();

    // Copies the chosen tool into `button`'s default action and marks the chosen entry bold.
    void toolChosen(QToolButton* button, QAction* action);
    MeasureAbstract* scaleRecord() const;
    // Loads `path` into the scale record; the pixmap to show comes back.
    QPixmap loadPicture(const QString& path);
    void showPicture(const QPixmap& pixmap);
    // Puts a text of the window's own into the magnification field.
    void showMagnification(float mag);
    // Takes the editing note's focus away and drops the undo history, so no command keeps
    // a pointer to an item about to go.
    void releaseItems();
    void removeFromPreviews();
    void writeMagnificationToFile();
    void writeMagnificationByReencoding();
    // False, after telling the user, when the picture's file (or a photo's) cannot store it.
    bool fitsInto(PictureDensity::Format format, double magnification, const QString& refusal);
    bool pictureCanCarry(double magnification);
    bool photosCanCarry(double magnification);
    void applyCalibration(float mag);
    // Asks what becomes of the annotations: Discard, Cancel, or Save once they are saved (a
    // cancelled or failed save answers Cancel).
    QMessageBox::StandardButton askAboutAnnotations();
    // The name the user gives, with the chosen filter's extension when it has none.
    QString askExportName(const QString& caption, const QString& filter);
    // Success in the status bar; a failure, with its reason, in a warning.
    void reportExport(const QString& name, bool saved, const QString& reason);
    bool saveRenderingAs(const QString& caption, const QString& filter);
    bool saveRenderingAsImage();
    DrawingProperty* styleOf(QObject* sender);

    QUndoStack* m_undoStack = nullptr; // child of the window
    DrawingProperty m_lineStyle;
    DrawingProperty m_measureStyle;
    DrawingProperty m_noteStyle;
    QString m_picturePath;
    DiagramScene* m_scene = nullptr; // child of the window
    QGraphicsView* m_view = nullptr;
    const QList<Photo*>* m_list = nullptr;       // the library view's
    int m_index = -1;
    QMap<QString, PreviewWindow*>* m_previews = nullptr; // the library view's

    QToolBar* m_toolsToolBar = nullptr;
    QToolBar* m_editToolBar = nullptr;
    QToolButton* m_drawingButton = nullptr;
    QToolButton* m_noteButton = nullptr;
    QToolButton* m_measureButton = nullptr;
    QToolButton* m_rulerButton = nullptr;
    QButtonGroup* m_editToolGroup = nullptr;
    QActionGroup* m_drawToolGroup = nullptr;
    QActionGroup* m_measureToolGroup = nullptr;
    QMenu* m_unitMenu = nullptr;
    QSlider* m_zoomSlider = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QLabel* m_magLabel = nullptr;
    QLineEdit* m_magField = nullptr;

    PictureDensity::Format m_pictureFormat = PictureDensity::Format::Unknown;
    // Set while the window itself writes into the magnification field.
    bool m_fillingMagField = false;
    // The user changed the shown picture's magnification: closing writes it into the file.
    bool m_magChangedByUser = false;
};
