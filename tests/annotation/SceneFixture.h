/*
 * Sets up a scene with a white picture and a view for tests, and turns scene coordinates into
 * mouse events. A test builds the fixture, waits for ready(), makes gestures and then inspects
 * what drawn() or drawnOf() returns. The gestures all end in send(), which delivers synchronously,
 * so their effect can be checked right after the call.
 */
#pragma once

#include "annotation/DiagramScene.h"
#include "annotation/DrawingProperty.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QUndoStack>

#include <memory>

// A scene over a 640 x 480 picture, shown in a plain view so gestures arrive as real mouse
// events on the viewport. Styles and undo stack outlive the scene, as in the window.
struct SceneFixture
{
    DrawingProperty lineStyle;
    DrawingProperty measureStyle;
    DrawingProperty noteStyle;
    QUndoStack undoStack;
    // Members are destroyed in reverse order, so the view goes before the scene it shows, and the
    // scene before the stack and styles it was given.
    std::unique_ptr<DiagramScene> scene;
    QGraphicsView view;
    // Owned by the scene; kept here so that drawn() can leave it out.
    QGraphicsPixmapItem* picture = nullptr;

    SceneFixture()
    {
        scene = std::make_unique<DiagramScene>(lineStyle, noteStyle, measureStyle, nullptr, &undoStack);
        QPixmap pixmap(640, 480);
        pixmap.fill(Qt::white);
        // A fixed rectangle keeps items drawn near the edge from enlarging the scene and shifting
        // the view.
        scene->setSceneRect(0, 0, 640, 480);
        picture = scene->addPixmap(pixmap);
        view.setScene(scene.get());
        view.resize(800, 600);
        view.show();
        QApplication::setActiveWindow(&view);
    }

    // False when the window does not become active before the timeout.
    bool ready() { return QTest::qWaitForWindowActive(&view); }

    // Annotations and measurements: everything but the picture.
    QList<QGraphicsItem*> drawn() const
    {
        QList<QGraphicsItem*> list = scene->items();
        list.removeOne(picture);
        return list;
    }

    // T needs a Type of its own. The match is exact, which makes the static_cast valid; a subclass
    // reporting another type is not found.
    template <typename T> QList<T*> drawnOf() const
    {
        QList<T*> list;
        for (QGraphicsItem* item : drawn()) {
            if (item->type() == T::Type)
                list << static_cast<T*>(item);
        }
        return list;
    }

    // `button` is the one that changed and `buttons` those still held afterwards: a press passes
    // both, a move only the second, a release only the first.
    void send(QEvent::Type type, QPointF scenePos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPoint at = view.mapFromScene(scenePos);
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void press(QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, p, button, button);
    }
    // Pass Qt::NoButton to hover.
    void move(QPointF p, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, buttons);
    }
    void release(QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    void drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton)
    {
        press(from, button);
        // From (10, 10) to (110, 50) the first move goes to (60, 30), so the scene sees a point on
        // the way before the end.
        move((from + to) / 2, button);
        move(to, button);
        release(to, button);
    }
    void click(QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        press(p, button);
        release(p, button);
    }

    // Paints every item once, as a repaint of the view would.
    void paintAll()
    {
        // The image is thrown away; running the paint code is the purpose. It has the scene's
        // size, so render() draws at scale 1.
        QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        scene->render(&painter);
    }
};
