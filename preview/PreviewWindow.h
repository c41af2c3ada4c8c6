#pragma once

#include "annotation/DrawingProperty.h"
#include "measurement/PictureDensity.h"
#include "preview/PreviewToolBar.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QMessageBox>
#include <QString>

class DiagramItem;
class MeasureAbstract;
class ResultsDock;
class ScaleBarItem;
struct NamedCalibration;
class Photo;
class QAction;
class QFont;
class QGraphicsItem;
class QGraphicsTextItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QSlider;
class QToolBar;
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
    PreviewWindow(QWidget* parent, const QList<Photo*>& list, int index, QMap<QString, PreviewWindow*>& previews);
    // A lone picture: no list to move through, no map to keep.
    PreviewWindow(QWidget* parent, const QString& path);
    ~PreviewWindow() override;

    // Starts replacing the shown picture; true when it does. The new picture is shown once
    // decoded (isLoading() false again); the path and the map of previews change at once.
    bool NewPicture(const QString& path);
    // A picture is being read and decoded: it is shown, and the window takes input, after.
    bool isLoading() const { return m_loading; }
    // Forgets the library's list and map (their owner is going away).
    void detachLibrary();

    // The scene with its annotations, at the picture's own size and density.
    QImage renderScene();
    // The density (dots per metre) an export carries: the one the picture's own file gets
    // at the magnification in force, the file's own while that is unknown; 0 for none.
    double exportDensity() const;

    QString picturePath() const { return m_picturePath; }
    int index() const { return m_index; }
    DiagramScene* scene() const { return m_scene; }
    QUndoStack* undoStack() const { return m_undoStack; }
    DrawingProperty& lineStyle() { return m_lineStyle; }
    DrawingProperty& measureStyle() { return m_measureStyle; }
    DrawingProperty& noteStyle() { return m_noteStyle; }
    ResultsDock* resultsDock() const { return m_resultsDock; }

    // Annotation → "Scale Bar": adds a scale bar as an undoable item; false, with the
    // reason in the status bar, when the magnification is unknown or there is one already.
    bool addScaleBar();
    // The scale bar shown on the picture, null when none.
    ScaleBarItem* scaleBar() const;
    // Sets the picture magnification from a named calibration, scaled by the width ratio
    // when the picture has another width than the calibration; false when not applied.
    bool applyNamedCalibration(const NamedCalibration& calibration);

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
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using ActionSlot = void (PreviewWindow::*)();
    struct Command; // one entry of the command table

    void CommonInit(QWidget* parent, const QString& path);
    void readStyles();
    void writeStyles();
    void createToolbars();
    void createActions();
    void createMenus();
    void createStatusBar();
    // The Annotation menu, the results dock and the named calibrations of the ruler menu.
    void createMeasuringTools();
    void setScaleBarPlacement(int corner, bool labelBelow);
    // Tells in the status bar why a scale bar on the picture shows nothing.
    void explainHiddenScaleBar();
    void retranslateUi();
    void adjustMagnification(PreviewToolBar::MagnificationCommand command);
    // Sets the scene's mode; the tool bar then shows the mode in force.
    void applyMode(DiagramScene::Mode mode);
    void applyUnit(int unit);
    // Zoom: the slider holds the percentage.
    void zoomIn();
    void zoomOut();
    void zoomBy(double factor);
    void fitToWindow();
    // Zooms to `percent` keeping the picture point under `viewportPos` where it is.
    void zoomAround(int percent, const QPoint& viewportPos);
    void showCursorInfo(const QPoint& viewportPos);
    // Hides the selected annotations, or the topmost one, as one undoable step.
    void deleteSelection();
    void updateNavigation();
    void updateTitle();
    void closeWindow();

    MeasureAbstract* scaleRecord() const;
    // Reads and decodes `path` in the background; pictureLoaded() then fills the scale
    // record and shows it, in place of the picture shown when `replacing`.
    void startLoading(const QString& path, bool replacing);
    void pictureLoaded(const QByteArray& bytes, const QImage& image, bool replacing);
    void endLoading();
    void showPicture(const QPixmap& pixmap);
    // Puts a text of the window's own into the magnification field.
    void showMagnification(float mag);
    // Tells in the status bar when lengths show in pixels for want of a magnification.
    void showScaleState();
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
    // Why the rendering cannot be saved as `name`: its format cannot store the picture's
    // magnification. Empty when it can, or the picture has none.
    QString exportRefusal(const QString& name) const;
    // The name the user gives, with the chosen filter's extension when it has none.
    QString askExportName(const QString& caption, const QString& filter);
    // Success in the status bar; a failure, with its reason, in a warning.
    void reportExport(const QString& name, bool saved, const QString& reason);
    bool saveRenderingAs(const QString& caption, const QString& filter);
    bool saveRenderingAsImage();

    QUndoStack* m_undoStack = nullptr; // child of the window
    DrawingProperty m_lineStyle;
    DrawingProperty m_measureStyle;
    DrawingProperty m_noteStyle;
    QString m_picturePath;
    DiagramScene* m_scene = nullptr; // child of the window
    QGraphicsView* m_view = nullptr;
    const QList<Photo*>* m_list = nullptr; // the library view's
    int m_index = -1;
    QMap<QString, PreviewWindow*>* m_previews = nullptr; // the library view's

    QToolBar* m_toolsToolBar = nullptr;
    PreviewToolBar* m_toolBar = nullptr;
    QAction* m_previousAction = nullptr;
    QAction* m_nextAction = nullptr;
    QSlider* m_zoomSlider = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QLabel* m_cursorLabel = nullptr;
    QLabel* m_scaleStateLabel = nullptr;
    QLineEdit* m_magField = nullptr; // the tool bar's
    ResultsDock* m_resultsDock = nullptr; // child of the window
    QImage m_image; // the picture, for the colour under the cursor
    bool m_fitted = false; // fitted to the window once, when first shown
    bool m_loading = false; // a picture is being decoded: closing and moving wait

    PictureDensity::Format m_pictureFormat = PictureDensity::Format::Unknown;
    // Set while the window itself writes into the magnification field.
    bool m_fillingMagField = false;
    // The user changed the shown picture's magnification: closing writes it into the file.
    bool m_magChangedByUser = false;
};
