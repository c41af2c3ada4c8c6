// The preview window's controls: tool bars, tool choice, style editing, units, zoom, and the
// undo stack the scene records on.
#include "PreviewFixture.h"

#include "annotation/DiagramScene.h"
#include "app/GlobalSettings.h"
#include "measurement/MeasureAbstract.h"
#include "annotation/PenStyleAction.h"
#include "annotation/PenWidthAction.h"
#include "library/Photo.h"
#include "preview/PreviewWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QStatusBar>
#include <QUndoStack>
#include <QWheelEvent>

using namespace PreviewFixture;

namespace {
// The entries of a tool button's menu that are shown bold.
QStringList boldEntries(QToolButton* button)
{
    // Only the top level of the menu is walked, and a weight above normal counts, DemiBold as well
    // as Bold. Comparing the result with a one-entry list therefore also proves that no other
    // entry is emphasised.
    QStringList bold;
    for (QAction* a : button->menu()->actions()) {
        if (a->font().weight() > QFont::Normal)
            bold << a->text();
    }
    return bold;
}

// The text has to match exactly, and entries inside submenus are not found. The result is nullptr
// when nothing matches, so a caller that chains a call on it relies on the entry being there.
QAction* menuEntry(QToolButton* button, const QString& text)
{
    for (QAction* a : button->menu()->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The action of a style menu ("Line Properties", ...) under `button` of type T.
template <typename T> T* styleAction(QToolButton* button)
{
    // Looks one level down, into the submenus, and returns the first action of type T in menu
    // order. A button with two such actions would need a search by title, as styleEntry does.
    for (QAction* a : button->menu()->actions()) {
        if (!a->menu())
            continue;
        for (QAction* inner : a->menu()->actions()) {
            if (auto* t = qobject_cast<T*>(inner))
                return t;
        }
    }
    return nullptr;
}

// The title picks the submenu before the text is compared, because one button can hold several
// submenus, such as "Line Properties" and "Text Properties" under the measurement button. Gives
// nullptr if either is absent.
QAction* styleEntry(QToolButton* button, const QString& menuTitle, const QString& text)
{
    for (QAction* a : button->menu()->actions()) {
        if (!a->menu() || a->menu()->title() != menuTitle)
            continue;
        for (QAction* inner : a->menu()->actions()) {
            if (inner->text() == text)
                return inner;
        }
    }
    return nullptr;
}

// The object names of the tool buttons shown pressed.
QStringList checkedButtons(PreviewWindow* window)
{
    // The result follows the order of this list, not the order of the tool bar, so an expected
    // list with several names has to use the same order.
    QStringList checked;
    for (const char* name : {"drawingButton", "noteButton", "measureButton", "rulerButton"}) {
        if (child<QToolButton>(window, name)->isChecked())
            checked << QLatin1String(name);
    }
    return checked;
}

// Collects all checked entries instead of stopping at the first, so a comparison with a single
// name fails if the previous unit stays checked.
QStringList checkedUnits(PreviewWindow* window)
{
    QStringList checked;
    for (QAction* a : child<QMenu>(window, "unitMenu")->actions()) {
        if (a->isChecked())
            checked << a->text();
    }
    return checked;
}

// A click on the button itself, away from its menu arrow.
void clickButton(QToolButton* button)
{
    // Four pixels from the left edge at half height. The height is read when the click is made, so
    // the callers show the window first to have the button laid out.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
}
} // namespace

// Qt Test runs the private slots as tests in the order they are declared, not in the order of
// their definitions below. initTestCase and cleanupTestCase run once, init and cleanup around each
// test and each data row, and a slot ending in _data supplies the rows of the test with the same
// name.
class TestPreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newWindowStartsMeasuringInMillimetres();
    void toolChoice_data();
    void toolChoice();
    void refusedCalibrationLeavesTheToolButtonAlone();
    void shortcuts_data();
    void shortcuts();
    void everyToolButtonHasATooltip();
    void newWindowFitsThePicture();
    void ctrlWheelZoomsAroundTheCursor();
    void statusBarShowsThePixelUnderTheCursor();
    void deleteHidesAnnotationsUndoably();
    void noStyleFileGivesFallbackColours();
    void styleEditsReachTheStyleAndTheNextWindow();
    void cancelledStyleDialogsChangeNothing();
    void unitMenuSetsMeasureUnit();
    void zoomScalesViewAndKeepsTranslation();
    void lineDrawnOnViewIsUndoneAndRedone();
    void deleteItemRemovesTopmostAnnotation();

private:
    PreviewWindow* openWindow();

    // Holds the pictures and deletes them from disk when the test object is destroyed, so their
    // paths stay good for the whole run.
    QTemporaryDir m_dir;
    QString m_picture;
    QList<Photo*> m_list; // three pictures for the moving keys
    QMap<QString, PreviewWindow*> m_previews;
    // Windows delete themselves when closed. QPointer turns null then, which lets cleanup delete
    // the rest without touching a closed window a second time.
    QList<QPointer<PreviewWindow>> m_windows;
};

void TestPreviewWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("picture.png"));
    // Size and colour are expected values elsewhere: 320 x 240 is the scene rectangle of a new
    // window, and 12, 34, 56 is what the status bar and the rendered scene must show.
    QVERIFY(writePicture(m_picture, QSize(320, 240), 2835, QColor(12, 34, 56)));
    // Three pictures give the middle one, index 1, a neighbour on both sides, which shortcuts()
    // needs to have Previous and Next enabled.
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        const QString path = m_dir.filePath(QLatin1String(name));
        QVERIFY(writePicture(path, QSize(200, 100), 2835));
        m_list << new Photo(path);
    }
}

void TestPreviewWindow::cleanupTestCase()
{
    // The photos are owned here as raw pointers. cleanup has already deleted the windows that were
    // given this list, so none of them outlives its photos.
    qDeleteAll(m_list);
}

void TestPreviewWindow::init()
{
    // A closing window stores its styles in this file. Without the removal, the magenta lines of
    // one test would show up as the defaults of another. The result is ignored because having no
    // file to remove is fine.
    QFile::remove(GlobalSettings::instance()->penStylePath);
}

void TestPreviewWindow::cleanup()
{
    // Runs after a failed test too, so windows left open by an early return are still deleted.
    // Deleting the null pointer of a window that closed itself does nothing.
    for (const QPointer<PreviewWindow>& w : qAsConst(m_windows))
        delete w.data();
    m_windows.clear();
}

PreviewWindow* TestPreviewWindow::openWindow()
{
    // The window has no parent to delete it, so it is entered in m_windows at once, before
    // anything that can fail.
    auto* window = new PreviewWindow(nullptr, m_picture);
    m_windows << window;
    // QVERIFY contains a plain return and cannot be used in a function that returns a value. A
    // timeout is therefore only logged, and the caller's own checks have to fail.
    if (!waitForPicture(window))
        qWarning("the picture did not arrive");
    return window;
}

void TestPreviewWindow::newWindowStartsMeasuringInMillimetres()
{
    PreviewWindow* w = openWindow();
    // cleanup and closeAndWait count on a closed window going away by itself.
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));

    // Both the drawing and the measurement button have a preselected entry, but only the
    // measurement tool is active, so just that button is pressed.
    QCOMPARE(w->scene()->mode(), DiagramScene::MeasureAnyAngleLine);
    QCOMPARE(boldEntries(child<QToolButton>(w, "drawingButton")), QStringList{"Line"});
    QVERIFY(menuEntry(child<QToolButton>(w, "drawingButton"), "Line")->isChecked());
    QCOMPARE(boldEntries(child<QToolButton>(w, "measureButton")), QStringList{"Any Angle Line"});
    QVERIFY(menuEntry(child<QToolButton>(w, "measureButton"), "Any Angle Line")->isChecked());
    QCOMPARE(checkedUnits(w), QStringList{"mm"});
    // The default action carries the mode number of the preselected tool as its data. That is what
    // lets a click on the button itself start the tool without opening the menu.
    QCOMPARE(child<QToolButton>(w, "drawingButton")->defaultAction()->data().toInt(), int(DiagramScene::DrawLine));
    QCOMPARE(child<QToolButton>(w, "measureButton")->defaultAction()->data().toInt(),
             int(DiagramScene::MeasureAnyAngleLine));
    // Copying the tool into the default action must not cost the buttons their checkability.
    QVERIFY(child<QToolButton>(w, "drawingButton")->isCheckable());
    QVERIFY(child<QToolButton>(w, "measureButton")->isCheckable());
    QVERIFY(child<QToolButton>(w, "rulerButton")->isCheckable());
    QVERIFY(child<QToolButton>(w, "noteButton")->isCheckable());
    QCOMPARE(checkedButtons(w), QStringList{"measureButton"});

    // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it unreplaced, so
    // the expected text contains it whether or not there are changes.
    QCOMPARE(w->windowTitle(), QStringLiteral("picture.png[*] \u2014 Image Preview"));
    QVERIFY(!w->isWindowModified());
    // A lone picture has nowhere to move to.
    QVERIFY(!child<QAction>(w, "previousAction")->isEnabled());
    QVERIFY(!child<QAction>(w, "nextAction")->isEnabled());
    // The window has not been shown yet, so it still has its starting zoom.
    // newWindowFitsThePicture waits for the value to leave 100 after showing.
    QCOMPARE(child<QLabel>(w, "zoomLabel")->text(), QStringLiteral(" 100% "));
    QCOMPARE(child<QSlider>(w, "zoomSlider")->minimum(), 1);
    QCOMPARE(child<QSlider>(w, "zoomSlider")->maximum(), 300);
    QCOMPARE(child<QSlider>(w, "zoomSlider")->value(), 100);
    QCOMPARE(w->scene()->sceneRect(), QRectF(0, 0, 320, 240));
    // The only item is the picture, and loading it is not recorded: a count of 0 on the undo stack
    // means the first undo can never take the picture away.
    QCOMPARE(w->scene()->items().size(), 1);
    QCOMPARE(w->undoStack()->count(), 0);

    const QStringList tools = {"Save", "Copy to clipboard", "Copy file", "Previous", "Next", "Undo", "Redo"};
    for (const QString& text : tools) {
        QAction* a = action(w, text);
        QVERIFY2(a, qPrintable(text));
        QVERIFY2(!a->icon().isNull(), qPrintable(text));
    }
}

void TestPreviewWindow::toolChoice_data()
{
    // "button" is the object name without its "Button" ending, "entry" the menu text to choose,
    // and "mode" the expected DiagramScene mode as an int.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("mode");

    QTest::newRow("line-from-drawing-menu") << "drawing"
                                            << "Line" << int(DiagramScene::DrawLine);
    QTest::newRow("rectangle-from-drawing-menu") << "drawing"
                                                 << "Rectangle" << int(DiagramScene::DrawRectangle);
    QTest::newRow("arrow-from-drawing-menu") << "drawing"
                                             << "Arrow" << int(DiagramScene::DrawArrow);
    QTest::newRow("freehand-from-drawing-menu") << "drawing"
                                                << "Freehand" << int(DiagramScene::DrawFreehand);
    QTest::newRow("angle-from-measurement-menu") << "measure"
                                                 << "Three Points Angle" << int(DiagramScene::MeasureThreePointAngle);
    QTest::newRow("radius-from-measurement-menu") << "measure"
                                                  << "Radius Circle" << int(DiagramScene::MeasureRadiusCircle);
    QTest::newRow("diameter-from-measurement-menu") << "measure"
                                                    << "Diameter Circle" << int(DiagramScene::MeasureDiameterCircle);
    QTest::newRow("continuous-from-measurement-menu") << "measure"
                                                      << "Continuous Line" << int(DiagramScene::MeasureContinuousLine);
    // An empty entry makes toolChoice skip the menu part and test only the click on the button.
    QTest::newRow("note-button") << "note" << QString() << int(DiagramScene::InsertText);
    QTest::newRow("ruler-button") << "ruler" << QString() << int(DiagramScene::Calibrate);
}

void TestPreviewWindow::toolChoice()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(int, mode);

    PreviewWindow* w = openWindow();
    // The clicks below are real mouse events at a position in the button, so the window has to be
    // on screen.
    QVERIFY(showAndWait(w));
    QToolButton* b = child<QToolButton>(w, qPrintable(button + QLatin1String("Button")));
    QVERIFY(b);

    if (!entry.isEmpty()) {
        QAction* chosen = menuEntry(b, entry);
        QVERIFY(chosen);
        chosen->trigger();
        // Choosing from the menu has three effects that must agree: the scene changes mode, the
        // entry becomes the bold one, and it is checked.
        QCOMPARE(int(w->scene()->mode()), mode);
        QCOMPARE(boldEntries(b), QStringList{entry});
        QVERIFY(chosen->isChecked());
        // The button of the tool in use, and it alone, is pressed.
        QCOMPARE(checkedButtons(w), QStringList{b->objectName()});

        // Another tool meanwhile; the button itself then brings the chosen one back.
        w->scene()->setMode(DiagramScene::Idle);
        // Rows with an entry use the drawing or the measurement button, so the detour goes through
        // the note button. The other branch keeps the detour a different button if a note row ever
        // gets an entry.
        clickButton(child<QToolButton>(w, b == child<QToolButton>(w, "noteButton") ? "drawingButton" : "noteButton"));
        QCOMPARE(checkedButtons(w).size(), 1);
    }
    // For a row with an entry this click has to bring back the tool chosen earlier, for example
    // Arrow and not the preselected Line. For the note and ruler rows it is the first choice of
    // the tool.
    clickButton(b);
    QCOMPARE(int(w->scene()->mode()), mode);
    QCOMPARE(checkedButtons(w), QStringList{b->objectName()});
}

void TestPreviewWindow::refusedCalibrationLeavesTheToolButtonAlone()
{
    ScopedDialogs dialogs;
    PreviewWindow* w = openWindow();
    QVERIFY(showAndWait(w));
    // Arrow is chosen first so that there is a tool other than the starting one to come back to.
    action(w, "Arrow")->trigger();
    QCOMPARE(checkedButtons(w), QStringList{"drawingButton"});
    // Pixel is the unit in which calibration is refused. The ruler row of toolChoice makes the
    // same click in a window measuring in mm and gets the Calibrate mode.
    action(w, "pixel")->trigger();
    clickButton(child<QToolButton>(w, "rulerButton"));
    QCOMPARE(dialogs->warnings.size(), 1);
    QCOMPARE(w->scene()->mode(), DiagramScene::DrawArrow);
    // A click toggles a checkable button by itself, so after the refusal the ruler button has to
    // be released again and the drawing button has to stay pressed.
    QCOMPARE(checkedButtons(w), QStringList{"drawingButton"});
}

void TestPreviewWindow::noStyleFileGivesFallbackColours()
{
    // init has removed the style file, so these values are the built-in defaults.
    PreviewWindow* w = openWindow();
    QCOMPARE(w->lineStyle().pen.color(), QColor(Qt::green));
    QCOMPARE(w->lineStyle().pen.widthF(), 2.0);
    QCOMPARE(w->lineStyle().pen.capStyle(), Qt::RoundCap);
    // A measurement has two colours: the pen draws its line, and the separate colour is for its
    // label.
    QCOMPARE(w->measureStyle().pen.color(), QColor(Qt::red));
    QCOMPARE(w->measureStyle().color, QColor(Qt::blue));
    QCOMPARE(w->noteStyle().color, QColor(Qt::black));

    auto* penStyle = styleAction<PenStyleAction>(child<QToolButton>(w, "drawingButton"));
    auto* penWidth = styleAction<PenWidthAction>(child<QToolButton>(w, "drawingButton"));
    QVERIFY(penStyle && penWidth);
    // The controls must agree with the style: index 0 is the solid line, and the width box shows
    // the pen's 2.
    QCOMPARE(penStyle->comboBox()->currentIndex(), 0);
    QCOMPARE(penWidth->spinBox()->value(), 2);
}

void TestPreviewWindow::styleEditsReachTheStyleAndTheNextWindow()
{
    ScopedDialogs dialogs;
    PreviewWindow* w = openWindow();

    // Drawing button: line style of the drawing tools.
    styleAction<PenStyleAction>(child<QToolButton>(w, "drawingButton"))->comboBox()->setCurrentIndex(4);
    // The index is one less than the Qt::PenStyle value: 4 gives DashDotDotLine (5), 0 gives
    // SolidLine (1) and 2 gives DotLine (3). The sequence ends on 2, not on the default 0, so that
    // the next window can prove the style was stored.
    QCOMPARE(w->lineStyle().pen.style(), Qt::DashDotDotLine);
    styleAction<PenStyleAction>(child<QToolButton>(w, "drawingButton"))->comboBox()->setCurrentIndex(0);
    QCOMPARE(w->lineStyle().pen.style(), Qt::SolidLine);
    styleAction<PenStyleAction>(child<QToolButton>(w, "drawingButton"))->comboBox()->setCurrentIndex(2);
    QCOMPARE(w->lineStyle().pen.style(), Qt::DotLine);
    styleAction<PenWidthAction>(child<QToolButton>(w, "drawingButton"))->spinBox()->setValue(6);
    QCOMPARE(w->lineStyle().pen.width(), 6);

    QAction* lineColor = styleEntry(child<QToolButton>(w, "drawingButton"), "Line Properties", "Line Color");
    QVERIFY(lineColor);
    // The answer has to be set before the trigger, because the slot asks for the colour while
    // trigger() is still running.
    dialogs->colorAnswer = QColor(Qt::magenta);
    lineColor->trigger();
    QCOMPARE(w->lineStyle().pen.color(), QColor(Qt::magenta));
    // The entry's icon is a swatch of the current colour, sampled here near the middle of 20 x 20
    // pixels.
    QCOMPARE(lineColor->icon().pixmap(20, 20).toImage().pixelColor(10, 10), QColor(Qt::magenta));
    // The measurement style is a record of its own.
    QCOMPARE(w->measureStyle().pen.color(), QColor(Qt::red));
    QCOMPARE(w->measureStyle().pen.style(), Qt::SolidLine);

    // Measurement button: label colour and font.
    dialogs->colorAnswer = QColor(Qt::darkCyan);
    styleEntry(child<QToolButton>(w, "measureButton"), "Text Properties", "Text Color")->trigger();
    QCOMPARE(w->measureStyle().color, QColor(Qt::darkCyan));
    QFont font(QStringLiteral("Liberation Serif"), 17);
    dialogs->fontAnswer = font;
    QAction* chooseFont = styleEntry(child<QToolButton>(w, "measureButton"), "Text Properties", "Choose Font");
    chooseFont->trigger();
    QCOMPARE(w->measureStyle().font, font);
    // The entry is itself shown in the chosen font, so the menu doubles as a preview.
    QCOMPARE(chooseFont->font(), font);

    // Note button: note colour.
    dialogs->colorAnswer = QColor(Qt::darkYellow);
    // The note button has its colour entry directly in its menu, not in a submenu, so styleEntry
    // would not find it.
    for (QAction* a : child<QToolButton>(w, "noteButton")->menu()->actions()) {
        if (a->text() == QLatin1String("Text Color"))
            a->trigger();
    }
    QCOMPARE(w->noteStyle().color, QColor(Qt::darkYellow));

    // Closing stores the styles; the next window starts with them.
    QVERIFY(closeAndWait(w));
    // The first window deletes itself on closing, so w must not be used from here on.
    PreviewWindow* next = openWindow();
    QCOMPARE(next->lineStyle().pen.style(), Qt::DotLine);
    QCOMPARE(next->lineStyle().pen.width(), 6);
    QCOMPARE(next->lineStyle().pen.color(), QColor(Qt::magenta));
    QCOMPARE(next->measureStyle().color, QColor(Qt::darkCyan));
    QCOMPARE(next->measureStyle().font.pointSize(), 17);
    QCOMPARE(next->noteStyle().color, QColor(Qt::darkYellow));
    // Restoring the style is not enough. The combo box and the spin box have to start from it as
    // well, or they would show the defaults beside a dotted pen of width 6.
    QCOMPARE(styleAction<PenStyleAction>(child<QToolButton>(next, "drawingButton"))->comboBox()->currentIndex(), 2);
    QCOMPARE(styleAction<PenWidthAction>(child<QToolButton>(next, "drawingButton"))->spinBox()->value(), 6);
}

void TestPreviewWindow::cancelledStyleDialogsChangeNothing()
{
    ScopedDialogs dialogs; // no colour, no font
    PreviewWindow* w = openWindow();
    // This must be a copy. measureStyle() gives access to the live record, which
    // unitMenuSetsMeasureUnit writes through, so a reference would compare the record with itself.
    const DrawingProperty before = w->measureStyle();
    styleEntry(child<QToolButton>(w, "measureButton"), "Line Properties", "Line Color")->trigger();
    styleEntry(child<QToolButton>(w, "measureButton"), "Text Properties", "Text Color")->trigger();
    styleEntry(child<QToolButton>(w, "measureButton"), "Text Properties", "Choose Font")->trigger();
    QVERIFY(w->measureStyle() == before);
    // Slots reached without a style entry do nothing either.
    w->handleFontChange();
    w->lineColorChange();
    QVERIFY(w->measureStyle() == before);
}

void TestPreviewWindow::unitMenuSetsMeasureUnit()
{
    ScopedDialogs dialogs; // the picture has no magnification: how to give it one is cancelled
    PreviewWindow* w = openWindow();
    // The position in this list is the number stored as the unit: mm is 0, cm 1, pixel 2 and inch
    // 3.
    const QStringList names = {"mm", "cm", "pixel", "inch"};
    // Counting down from 3 makes each step a real change. A new window already measures in mm, so
    // starting with 0 would pass even if the entry did nothing.
    for (int unit = 3; unit >= 0; --unit) {
        QAction* entry = nullptr;
        for (QAction* a : child<QMenu>(w, "unitMenu")->actions()) {
            if (a->text() == names.at(unit))
                entry = a;
        }
        entry->trigger();
        QCOMPARE(w->measureStyle().unit, unit);
        QCOMPARE(checkedUnits(w), QStringList{names.at(unit)});
    }
    // A window opened over a style file in cm shows cm, not mm.
    w->measureStyle().unit = 1;
    // The unit was written straight into the record and not chosen in the menu, so "cm" can reach
    // the next window only through the stored style.
    QVERIFY(closeAndWait(w));
    QCOMPARE(checkedUnits(openWindow()), QStringList{"cm"});
}

void TestPreviewWindow::zoomScalesViewAndKeepsTranslation()
{
    PreviewWindow* w = openWindow();
    // The translation is set before the zoom, to show that the slider replaces the scale alone.
    // The window stays hidden, so no fitting to the window comes in between.
    view(w)->setTransform(QTransform::fromTranslate(7, -3));
    child<QSlider>(w, "zoomSlider")->setValue(250);
    QCOMPARE(child<QLabel>(w, "zoomLabel")->text(), QStringLiteral(" 250% "));
    const QTransform t = view(w)->transform();
    // The slider counts in percent, so 250 becomes a scale of 2.5, and its minimum of 1 becomes
    // 0.01 below.
    QCOMPARE(t.m11(), 2.5);
    QCOMPARE(t.m22(), 2.5);
    QCOMPARE(t.dx(), 7.0);
    QCOMPARE(t.dy(), -3.0);

    child<QSlider>(w, "zoomSlider")->setValue(1);
    QCOMPARE(child<QLabel>(w, "zoomLabel")->text(), QStringLiteral(" 1% "));
    QCOMPARE(view(w)->transform().m11(), 0.01);
}

void TestPreviewWindow::lineDrawnOnViewIsUndoneAndRedone()
{
    PreviewWindow* w = openWindow();
    QVERIFY(showAndWait(w));
    menuEntry(child<QToolButton>(w, "drawingButton"), "Line")->trigger();
    QCOMPARE(w->scene()->mode(), DiagramScene::DrawLine);

    drag(w, QPointF(20, 30), QPointF(120, 90));
    // A whole drag, from press to release, is one command, so one undo removes the whole line.
    QCOMPARE(w->undoStack()->count(), 1);
    QCOMPARE(w->scene()->items().size(), 2);
    // Descending order puts the topmost item first, which is the new line above the picture. The
    // cast goes by the item's type and gives null for anything but a line.
    auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(w->scene()->items(Qt::DescendingOrder).first());
    QVERIFY(line);
    QCOMPARE(line->pen().color(), QColor(Qt::green));
    const QLineF drawn = line->line();
    // The mouse moves in whole view pixels while the scene is scaled, so the ends can be off by a
    // fraction. 1.5 scene units allow for that.
    QVERIFY(QLineF(drawn.p1(), QPointF(20, 30)).length() < 1.5);
    QVERIFY(QLineF(drawn.p2(), QPointF(120, 90)).length() < 1.5);

    action(w, "Undo")->trigger();
    QCOMPARE(w->scene()->items().size(), 1);
    action(w, "Redo")->trigger();
    QCOMPARE(w->scene()->items().size(), 2);
    // The pointer taken before the undo is still used here, so the undone command has to keep the
    // line alive, and redo has to put back the same object and not a copy.
    QCOMPARE(line->scene(), w->scene());
    QCOMPARE(line->line(), drawn);
    QCOMPARE(line->pos(), QPointF());
}

void TestPreviewWindow::deleteItemRemovesTopmostAnnotation()
{
    PreviewWindow* w = openWindow();
    QVERIFY(showAndWait(w));
    w->deleteItem(); // the picture alone stays
    QCOMPARE(w->scene()->items().size(), 1);

    menuEntry(child<QToolButton>(w, "drawingButton"), "Rectangle")->trigger();
    drag(w, QPointF(10, 10), QPointF(60, 60));
    drag(w, QPointF(100, 100), QPointF(150, 130));
    QCOMPARE(w->undoStack()->count(), 2);
    // An undo moves only the position in the stack, so the count stays 2 while one rectangle is
    // off the scene.
    w->undoStack()->undo(); // an undone item belongs to its command, which goes too

    w->deleteItem();
    // deleteItem drops the whole history with the item. Commands left behind could otherwise bring
    // back or refer to items that no longer exist.
    QCOMPARE(w->undoStack()->count(), 0);
    QCOMPARE(w->scene()->items().size(), 1);
    QVERIFY(w->scene()->items().first()->type() == QGraphicsPixmapItem::Type);
}

void TestPreviewWindow::shortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("text");

    // Takes the main key of the platform the test runs on, so the expected shortcut follows the
    // system instead of being fixed.
    const auto standard = [](QKeySequence::StandardKey key) { return QKeySequence(key); };
    QTest::newRow("undo") << "undoAction" << standard(QKeySequence::Undo) << "Undo";
    QTest::newRow("redo") << "redoAction" << standard(QKeySequence::Redo) << "Redo";
    QTest::newRow("save") << "saveAction" << standard(QKeySequence::Save) << "Save";
    QTest::newRow("copy") << "copyAction" << standard(QKeySequence::Copy) << "Copy to clipboard";
    QTest::newRow("delete") << "deleteAction" << standard(QKeySequence::Delete) << "Delete";
    QTest::newRow("zoom-in") << "zoomInAction" << standard(QKeySequence::ZoomIn) << "Zoom In";
    QTest::newRow("zoom-out") << "zoomOutAction" << standard(QKeySequence::ZoomOut) << "Zoom Out";
    QTest::newRow("fit") << "fitAction" << QKeySequence(Qt::CTRL | Qt::Key_0) << "Fit to Window";
    QTest::newRow("previous") << "previousAction" << QKeySequence(Qt::Key_PageUp) << "Previous";
    QTest::newRow("next") << "nextAction" << QKeySequence(Qt::Key_PageDown) << "Next";
    QTest::newRow("close") << "closeAction" << standard(QKeySequence::Close) << "Close";
}

void TestPreviewWindow::shortcuts()
{
    QFETCH(QString, name);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, text);

    ScopedDialogs dialogs; // Save asks for a name and is cancelled
    // Index 1 opens the middle of the three pictures. With a lone picture the Previous and Next
    // actions would be disabled.
    auto* w = new PreviewWindow(nullptr, m_list, 1, m_previews);
    m_windows << w;
    QVERIFY(waitForPicture(w));
    QVERIFY(showAndWait(w));
    w->activateWindow();
    // Shortcuts work only in the active window, so the test cannot go on until the window system
    // has made it active.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Something to undo, redo and delete.
    action(w, "Rectangle")->trigger();
    drag(w, QPointF(10, 10), QPointF(60, 60));
    // The redo row needs a command that has been undone. The other rows keep the rectangle in
    // place, which leaves Undo and Delete something to work on.
    if (name == QLatin1String("redoAction"))
        w->undoStack()->undo();

    QAction* a = child<QAction>(w, qPrintable(name));
    QVERIFY(a);
    QVERIFY(a->isEnabled());
    QCOMPARE(a->shortcut(), keys);
    // The tooltip names the key as the platform writes it, for example "Undo (Ctrl+Z)".
    QCOMPARE(a->toolTip(), QStringLiteral("%1 (%2)").arg(text, keys.toString(QKeySequence::NativeText)));

    // The key reaches the action from the picture, where the user works.
    QSignalSpy triggered(a, &QAction::triggered);
    // The key goes to the viewport and not to the window, because a scroll area uses some of these
    // keys itself: Page Up and Page Down would scroll if the shortcut did not come first.
    QTest::keySequence(view(w)->viewport(), keys);
    // A count of 0 also covers a key claimed by two actions, since Qt then triggers neither. Only
    // the spy is read after the key, as the close row can take the window and its action away.
    QCOMPARE(triggered.count(), 1);
}

void TestPreviewWindow::everyToolButtonHasATooltip()
{
    PreviewWindow* w = openWindow();
    const QList<QToolButton*> buttons = w->findChildren<QToolButton*>();
    // A lower bound, so that the loop cannot pass just because the search found nothing.
    QVERIFY(buttons.size() >= 11);
    for (QToolButton* button : buttons) {
        // The extension arrows of the tool bar and the menu bar belong to Qt.
        if (button->objectName() == QLatin1String("qt_toolbar_ext_button")
            || button->objectName() == QLatin1String("qt_menubar_ext_button"))
            continue;
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName() + button->text()));
    }
}

void TestPreviewWindow::newWindowFitsThePicture()
{
    PreviewWindow* w = openWindow();
    QVERIFY(showAndWait(w));
    auto* slider = child<QSlider>(w, "zoomSlider");
    // The fit happens some time after the window is shown, and the slider leaving its starting
    // value of 100 is the sign that it is done.
    QTRY_VERIFY(slider->value() != 100);
    QCOMPARE(child<QLabel>(w, "zoomLabel")->text(), QStringLiteral(" %1% ").arg(slider->value()));

    // The whole picture is in sight and fills the view one way or the other.
    const QRect viewport = view(w)->viewport()->rect();
    const QRect picture = view(w)->mapFromScene(w->scene()->sceneRect()).boundingRect();
    QVERIFY2(viewport.contains(picture),
             qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
    // One side is enough, because the picture keeps its proportions. The slider holds whole
    // percents, so an exact fit is not always possible: in a view 1000 pixels wide, 970 will do.
    QVERIFY(picture.width() >= viewport.width() * 0.97 || picture.height() >= viewport.height() * 0.97);

    // After zooming by hand, Ctrl+0 fits again.
    slider->setValue(17);
    child<QAction>(w, "fitAction")->trigger();
    // Fitting again must give the very same rectangle, so the result may not depend on the zoom of
    // 17 set before.
    QCOMPARE(view(w)->mapFromScene(w->scene()->sceneRect()).boundingRect(), picture);
}

void TestPreviewWindow::ctrlWheelZoomsAroundTheCursor()
{
    PreviewWindow* w = openWindow();
    QVERIFY(showAndWait(w));
    auto* slider = child<QSlider>(w, "zoomSlider");
    // Wait for the first fit to be over, or it could replace the zoom of 200 set below.
    QTRY_VERIFY(slider->value() != 100);
    // A picture larger than the view, so it can scroll.
    w->resize(400, 320);
    slider->setValue(200);
    QWidget* viewport = view(w)->viewport();
    // The point is off centre on purpose: a zoom around the middle of the view would move what
    // lies under it, and the distance check would fail.
    const QPoint cursor(viewport->width() / 3, viewport->height() / 3);
    const QPointF under = view(w)->mapToScene(cursor);

    // An angle of 120 is one notch of a common wheel, and one notch with Ctrl takes the zoom from
    // 200 to 250.
    QWheelEvent wheel(cursor, viewport->mapToGlobal(cursor), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QCOMPARE(slider->value(), 250);
    QCOMPARE(child<QLabel>(w, "zoomLabel")->text(), QStringLiteral(" 250% "));
    // The scene point that was under the cursor must still be there. Scroll bars move in whole
    // pixels, hence the 1.5 pixels of tolerance.
    QVERIFY(QLineF(view(w)->mapFromScene(under), cursor).length() <= 1.5);

    // Without Ctrl the wheel scrolls as before.
    QWheelEvent plain(cursor, viewport->mapToGlobal(cursor), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &plain);
    QCOMPARE(slider->value(), 250);
}

void TestPreviewWindow::statusBarShowsThePixelUnderTheCursor()
{
    PreviewWindow* w = openWindow();
    QVERIFY(showAndWait(w));
    // The fit has to be over before the zoom is set to 100, where one view pixel covers exactly
    // one pixel of the picture.
    QTRY_VERIFY(child<QSlider>(w, "zoomSlider")->value() != 100);
    child<QSlider>(w, "zoomSlider")->setValue(100);
    // With a known magnification: a picture without one has no lengths in mm.
    child<QLineEdit>(w, "magnificationField")->setText(QStringLiteral("20"));
    QWidget* viewport = view(w)->viewport();
    // A quarter of a pixel inside pixel (100, 50), so that rounding to view coordinates does not
    // land on a neighbour.
    const QPoint at = view(w)->mapFromScene(QPointF(100.25, 50.25));
    QTest::mouseMove(viewport, at);
    QTRY_VERIFY(!child<QLabel>(w, "cursorLabel")->text().isEmpty());
    const QString text = child<QLabel>(w, "cursorLabel")->text();
    // The expected lengths come from the scene's own scale, so the test does not depend on how a
    // magnification of 20 converts. That the unit really is mm is checked separately.
    const MeasureAbstract* scale = w->scene()->scaleRecord();
    const QString inUnit = QStringLiteral("100, 50 px (%1, %2)")
                               .arg(scale->lengthLabel(scale->toUnit(100)), scale->lengthLabel(scale->toUnit(50)));
    QVERIFY2(text.startsWith(inUnit), qPrintable(text));
    QVERIFY(inUnit.contains(QLatin1String(" mm")));
    QVERIFY2(text.endsWith(QLatin1String("RGB 12, 34, 56")), qPrintable(text));

    // In pixels the second pair repeats the first.
    action(w, "pixel")->trigger();
    // The cursor already rests on this pixel, and moving it to the same place may send no event.
    // One step away and back makes the label update in the new unit.
    QTest::mouseMove(viewport, at + QPoint(1, 0));
    QTest::mouseMove(viewport, at);
    QVERIFY2(
        child<QLabel>(w, "cursorLabel")->text().startsWith(QLatin1String("100, 50 px (100.000 pixel, 50.000 pixel)")),
        qPrintable(child<QLabel>(w, "cursorLabel")->text()));
}

void TestPreviewWindow::deleteHidesAnnotationsUndoably()
{
    PreviewWindow* w = openWindow();
    QVERIFY(showAndWait(w));
    action(w, "Rectangle")->trigger();
    drag(w, QPointF(10, 10), QPointF(60, 60));
    drag(w, QPointF(100, 100), QPointF(150, 130));
    QVERIFY(w->isWindowModified());
    // Topmost first: index 0 is the rectangle drawn last, index 1 the first one, and index 2 the
    // picture.
    const QList<QGraphicsItem*> drawn = w->scene()->items(Qt::DescendingOrder);
    QGraphicsItem* last = drawn.at(0);
    QGraphicsItem* first = drawn.at(1);

    QAction* remove = child<QAction>(w, "deleteAction");
    remove->trigger(); // nothing selected: the one drawn last
    QVERIFY(!last->isVisible());
    QVERIFY(first->isVisible());
    // The hidden rectangle is still in the scene, so the second delete has to pass over it and
    // take the next visible one.
    remove->trigger();
    QVERIFY(!first->isVisible());
    const QImage blank = w->renderScene();
    // The point (10, 35) lies on the left edge of the first rectangle, which runs from (10, 10) to
    // (60, 60). The picture's own colour there shows that hidden annotations are not rendered.
    QCOMPARE(blank.pixelColor(10, 35), QColor(12, 34, 56));

    // Undo works backwards, so the rectangle deleted second comes back first.
    w->undoStack()->undo();
    QVERIFY(first->isVisible());
    w->undoStack()->undo();
    QVERIFY(last->isVisible());
    w->undoStack()->redo();
    QVERIFY(!last->isVisible());
    // Two drawings and two deletions make 4 commands. Undone commands still count, so the undo and
    // redo steps above do not change the number.
    QCOMPARE(w->undoStack()->count(), 4);

    // Once the history is gone, what was deleted goes for good.
    w->deleteItem();
    // The item may already be destroyed. contains() compares only the pointer and never looks
    // inside it.
    QVERIFY(!w->scene()->items().contains(last));
}

// Supplies main() with an application object and runs the slots. The class is declared in a source
// file, so its moc output has to be included at the end.
QTEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
