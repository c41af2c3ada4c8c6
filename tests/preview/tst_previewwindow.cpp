// The preview window's controls: tool bars, tool choice, style editing, units, zoom, and the
// undo stack the scene records on.
#include "PreviewFixture.h"

#include "DiagramScene.h"
#include "GlobalSettings.h"
#include "PenStyleAction.h"
#include "PenWidthAction.h"
#include "PreviewWindow.h"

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
#include <QUndoStack>

using namespace PreviewFixture;

namespace {
// The entries of a tool button's menu that are shown bold.
QStringList boldEntries(QToolButton* button)
{
    QStringList bold;
    for (QAction* a : button->menu()->actions()) {
        if (a->font().weight() > QFont::Normal)
            bold << a->text();
    }
    return bold;
}

QAction* menuEntry(QToolButton* button, const QString& text)
{
    for (QAction* a : button->menu()->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The action of a style menu ("Line Properties", ...) under `button` of type T.
template <typename T>
T* styleAction(QToolButton* button)
{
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

QStringList checkedUnits(PreviewWindow* window)
{
    QStringList checked;
    for (QAction* a : window->unitMenu()->actions()) {
        if (a->isChecked())
            checked << a->text();
    }
    return checked;
}

// A click on the button itself, away from its menu arrow.
void clickButton(QToolButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
}
} // namespace

class TestPreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newWindowStartsMeasuringInMillimetres();
    void toolChoice_data();
    void toolChoice();
    void noStyleFileGivesFallbackColours();
    void styleEditsReachTheStyleAndTheNextWindow();
    void cancelledStyleDialogsChangeNothing();
    void unitMenuSetsMeasureUnit();
    void zoomScalesViewAndKeepsTranslation();
    void lineDrawnOnViewIsUndoneAndRedone();
    void deleteItemRemovesTopmostAnnotation();

private:
    PreviewWindow* openWindow();

    QTemporaryDir m_dir;
    QString m_picture;
    QList<QPointer<PreviewWindow>> m_windows;
};

void TestPreviewWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(writePicture(m_picture, QSize(320, 240), 2835));
}

void TestPreviewWindow::init()
{
    QFile::remove(GlobalSettings::instance()->penStylePath);
}

void TestPreviewWindow::cleanup()
{
    for (const QPointer<PreviewWindow>& w : qAsConst(m_windows))
        delete w.data();
    m_windows.clear();
}

PreviewWindow* TestPreviewWindow::openWindow()
{
    auto* window = new PreviewWindow(nullptr, m_picture);
    m_windows << window;
    return window;
}

void TestPreviewWindow::newWindowStartsMeasuringInMillimetres()
{
    PreviewWindow* w = openWindow();
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));

    QCOMPARE(w->scene()->mode(), DiagramScene::MeasureAnyAngleLine);
    QCOMPARE(boldEntries(w->drawingButton()), QStringList{"Line"});
    QVERIFY(menuEntry(w->drawingButton(), "Line")->isChecked());
    QCOMPARE(boldEntries(w->measureButton()), QStringList{"Any Angle Line"});
    QVERIFY(menuEntry(w->measureButton(), "Any Angle Line")->isChecked());
    QCOMPARE(checkedUnits(w), QStringList{"mm"});
    QCOMPARE(w->drawingButton()->defaultAction()->data().toInt(), int(DiagramScene::DrawLine));
    QCOMPARE(w->measureButton()->defaultAction()->data().toInt(),
             int(DiagramScene::MeasureAnyAngleLine));
    // Copying the tool into the default action must not cost the buttons their checkability.
    QVERIFY(w->drawingButton()->isCheckable());
    QVERIFY(w->measureButton()->isCheckable());
    QVERIFY(w->rulerButton()->isCheckable());
    QVERIFY(!w->noteButton()->isCheckable());

    QCOMPARE(w->windowTitle(), QStringLiteral("Image Preview"));
    QCOMPARE(w->zoomLabel()->text(), QStringLiteral(" 100% "));
    QCOMPARE(w->zoomSlider()->minimum(), 1);
    QCOMPARE(w->zoomSlider()->maximum(), 300);
    QCOMPARE(w->zoomSlider()->value(), 100);
    QCOMPARE(w->scene()->sceneRect(), QRectF(0, 0, 320, 240));
    QCOMPARE(w->scene()->items().size(), 1);
    QCOMPARE(w->undoStack()->count(), 0);

    const QStringList tools = {"Save", "Copy to clipboard", "Copy file", "Previous", "Next",
                               "Undo", "Redo"};
    for (const QString& text : tools) {
        QAction* a = action(w, text);
        QVERIFY2(a, qPrintable(text));
        QVERIFY2(!a->icon().isNull(), qPrintable(text));
    }
}

void TestPreviewWindow::toolChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("mode");

    QTest::newRow("rectangle-from-drawing-menu") << "drawing" << "Rectangle" << int(DiagramScene::DrawRectangle);
    QTest::newRow("arrow-from-drawing-menu") << "drawing" << "Arrow" << int(DiagramScene::DrawArrow);
    QTest::newRow("freehand-from-drawing-menu") << "drawing" << "Freehand" << int(DiagramScene::DrawFreehand);
    QTest::newRow("angle-from-measurement-menu") << "measure" << "Three Points Angle" << int(DiagramScene::MeasureThreePointAngle);
    QTest::newRow("radius-from-measurement-menu") << "measure" << "Radius Circle" << int(DiagramScene::MeasureRadiusCircle);
    QTest::newRow("diameter-from-measurement-menu") << "measure" << "Diameter Circle" << int(DiagramScene::MeasureDiameterCircle);
    QTest::newRow("continuous-from-measurement-menu") << "measure" << "Continuous Line" << int(DiagramScene::MeasureContinuousLine);
    QTest::newRow("note-button") << "note" << QString() << int(DiagramScene::InsertText);
    QTest::newRow("ruler-button") << "ruler" << QString() << int(DiagramScene::Calibrate);
}

void TestPreviewWindow::toolChoice()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(int, mode);

    PreviewWindow* w = openWindow();
    QVERIFY(showAndWait(w));
    const QMap<QString, QToolButton*> buttons = {{"drawing", w->drawingButton()},
                                                 {"measure", w->measureButton()},
                                                 {"note", w->noteButton()},
                                                 {"ruler", w->rulerButton()}};
    QToolButton* b = buttons.value(button);

    if (!entry.isEmpty()) {
        QAction* chosen = menuEntry(b, entry);
        QVERIFY(chosen);
        chosen->trigger();
        QCOMPARE(int(w->scene()->mode()), mode);
        QCOMPARE(boldEntries(b), QStringList{entry});
        QVERIFY(chosen->isChecked());

        // Another tool meanwhile; the button itself then brings the chosen one back.
        w->scene()->setMode(DiagramScene::Idle);
    }
    clickButton(b);
    QCOMPARE(int(w->scene()->mode()), mode);
}

void TestPreviewWindow::noStyleFileGivesFallbackColours()
{
    PreviewWindow* w = openWindow();
    QCOMPARE(w->lineStyle().pen.color(), QColor(Qt::green));
    QCOMPARE(w->lineStyle().pen.widthF(), 2.0);
    QCOMPARE(w->lineStyle().pen.capStyle(), Qt::RoundCap);
    QCOMPARE(w->measureStyle().pen.color(), QColor(Qt::red));
    QCOMPARE(w->measureStyle().color, QColor(Qt::blue));
    QCOMPARE(w->noteStyle().color, QColor(Qt::black));

    auto* penStyle = styleAction<PenStyleAction>(w->drawingButton());
    auto* penWidth = styleAction<PenWidthAction>(w->drawingButton());
    QVERIFY(penStyle && penWidth);
    QCOMPARE(penStyle->comboBox()->currentIndex(), 0);
    QCOMPARE(penWidth->spinBox()->value(), 2);
}

void TestPreviewWindow::styleEditsReachTheStyleAndTheNextWindow()
{
    ScopedDialogs dialogs;
    PreviewWindow* w = openWindow();

    // Drawing button: line style of the drawing tools.
    styleAction<PenStyleAction>(w->drawingButton())->comboBox()->setCurrentIndex(4);
    QCOMPARE(w->lineStyle().pen.style(), Qt::DashDotDotLine);
    styleAction<PenStyleAction>(w->drawingButton())->comboBox()->setCurrentIndex(0);
    QCOMPARE(w->lineStyle().pen.style(), Qt::SolidLine);
    styleAction<PenStyleAction>(w->drawingButton())->comboBox()->setCurrentIndex(2);
    QCOMPARE(w->lineStyle().pen.style(), Qt::DotLine);
    styleAction<PenWidthAction>(w->drawingButton())->spinBox()->setValue(6);
    QCOMPARE(w->lineStyle().pen.width(), 6);

    QAction* lineColor = styleEntry(w->drawingButton(), "Line Properties", "Line Color");
    QVERIFY(lineColor);
    dialogs->colorAnswer = QColor(Qt::magenta);
    lineColor->trigger();
    QCOMPARE(w->lineStyle().pen.color(), QColor(Qt::magenta));
    QCOMPARE(lineColor->icon().pixmap(20, 20).toImage().pixelColor(10, 10), QColor(Qt::magenta));
    // The measurement style is a record of its own.
    QCOMPARE(w->measureStyle().pen.color(), QColor(Qt::red));
    QCOMPARE(w->measureStyle().pen.style(), Qt::SolidLine);

    // Measurement button: label colour and font.
    dialogs->colorAnswer = QColor(Qt::darkCyan);
    styleEntry(w->measureButton(), "Text Properties", "Text Color")->trigger();
    QCOMPARE(w->measureStyle().color, QColor(Qt::darkCyan));
    QFont font(QStringLiteral("Liberation Serif"), 17);
    dialogs->fontAnswer = font;
    QAction* chooseFont = styleEntry(w->measureButton(), "Text Properties", "Choose Font");
    chooseFont->trigger();
    QCOMPARE(w->measureStyle().font, font);
    QCOMPARE(chooseFont->font(), font);

    // Note button: note colour.
    dialogs->colorAnswer = QColor(Qt::darkYellow);
    for (QAction* a : w->noteButton()->menu()->actions()) {
        if (a->text() == QLatin1String("Text Color"))
            a->trigger();
    }
    QCOMPARE(w->noteStyle().color, QColor(Qt::darkYellow));

    // Closing stores the styles; the next window starts with them.
    QVERIFY(closeAndWait(w));
    PreviewWindow* next = openWindow();
    QCOMPARE(next->lineStyle().pen.style(), Qt::DotLine);
    QCOMPARE(next->lineStyle().pen.width(), 6);
    QCOMPARE(next->lineStyle().pen.color(), QColor(Qt::magenta));
    QCOMPARE(next->measureStyle().color, QColor(Qt::darkCyan));
    QCOMPARE(next->measureStyle().font.pointSize(), 17);
    QCOMPARE(next->noteStyle().color, QColor(Qt::darkYellow));
    QCOMPARE(styleAction<PenStyleAction>(next->drawingButton())->comboBox()->currentIndex(), 2);
    QCOMPARE(styleAction<PenWidthAction>(next->drawingButton())->spinBox()->value(), 6);
}

void TestPreviewWindow::cancelledStyleDialogsChangeNothing()
{
    ScopedDialogs dialogs; // no colour, no font
    PreviewWindow* w = openWindow();
    const DrawingProperty before = w->measureStyle();
    styleEntry(w->measureButton(), "Line Properties", "Line Color")->trigger();
    styleEntry(w->measureButton(), "Text Properties", "Text Color")->trigger();
    styleEntry(w->measureButton(), "Text Properties", "Choose Font")->trigger();
    QVERIFY(w->measureStyle() == before);
    // Slots reached without a style entry do nothing either.
    w->handleFontChange();
    w->lineColorChange();
    QVERIFY(w->measureStyle() == before);
}

void TestPreviewWindow::unitMenuSetsMeasureUnit()
{
    PreviewWindow* w = openWindow();
    const QStringList names = {"mm", "cm", "pixel", "inch"};
    for (int unit = 3; unit >= 0; --unit) {
        QAction* entry = nullptr;
        for (QAction* a : w->unitMenu()->actions()) {
            if (a->text() == names.at(unit))
                entry = a;
        }
        entry->trigger();
        QCOMPARE(w->measureStyle().unit, unit);
        QCOMPARE(checkedUnits(w), QStringList{names.at(unit)});
    }
    // A window opened over a style file in cm shows cm, not mm.
    w->measureStyle().unit = 1;
    QVERIFY(closeAndWait(w));
    QCOMPARE(checkedUnits(openWindow()), QStringList{"cm"});
}

void TestPreviewWindow::zoomScalesViewAndKeepsTranslation()
{
    PreviewWindow* w = openWindow();
    w->view()->setTransform(QTransform::fromTranslate(7, -3));
    w->zoomSlider()->setValue(250);
    QCOMPARE(w->zoomLabel()->text(), QStringLiteral(" 250% "));
    const QTransform t = w->view()->transform();
    QCOMPARE(t.m11(), 2.5);
    QCOMPARE(t.m22(), 2.5);
    QCOMPARE(t.dx(), 7.0);
    QCOMPARE(t.dy(), -3.0);

    w->zoomSlider()->setValue(1);
    QCOMPARE(w->zoomLabel()->text(), QStringLiteral(" 1% "));
    QCOMPARE(w->view()->transform().m11(), 0.01);
}

void TestPreviewWindow::lineDrawnOnViewIsUndoneAndRedone()
{
    PreviewWindow* w = openWindow();
    QVERIFY(showAndWait(w));
    menuEntry(w->drawingButton(), "Line")->trigger();
    QCOMPARE(w->scene()->mode(), DiagramScene::DrawLine);

    drag(w, QPointF(20, 30), QPointF(120, 90));
    QCOMPARE(w->undoStack()->count(), 1);
    QCOMPARE(w->scene()->items().size(), 2);
    auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(w->scene()->items(Qt::DescendingOrder).first());
    QVERIFY(line);
    QCOMPARE(line->pen().color(), QColor(Qt::green));
    const QLineF drawn = line->line();
    QVERIFY(QLineF(drawn.p1(), QPointF(20, 30)).length() < 1.5);
    QVERIFY(QLineF(drawn.p2(), QPointF(120, 90)).length() < 1.5);

    action(w, "Undo")->trigger();
    QCOMPARE(w->scene()->items().size(), 1);
    action(w, "Redo")->trigger();
    QCOMPARE(w->scene()->items().size(), 2);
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

    menuEntry(w->drawingButton(), "Rectangle")->trigger();
    drag(w, QPointF(10, 10), QPointF(60, 60));
    drag(w, QPointF(100, 100), QPointF(150, 130));
    QCOMPARE(w->undoStack()->count(), 2);
    w->undoStack()->undo(); // an undone item belongs to its command, which goes too

    w->deleteItem();
    QCOMPARE(w->undoStack()->count(), 0);
    QCOMPARE(w->scene()->items().size(), 1);
    QVERIFY(w->scene()->items().first()->type() == QGraphicsPixmapItem::Type);
}

QTEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
