#pragma once

#include "preview/PreviewDialogs.h"
#include "preview/PreviewWindow.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QGraphicsView;

namespace PreviewFixture {

// Answers every question of the preview window from its fields and counts the questions.
class FakeDialogs : public PreviewDialogs
{
public:
    QMessageBox::StandardButton askSaveChanges() override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                         QString* selectedFilter) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    QColor color(const QColor& initial, QWidget* parent) override;
    bool font(const QFont& initial, QWidget* parent, QFont* chosen) override;
    bool magnification(QWidget* parent, const QString& title, const QString& prompt, double maximum,
                       double* value) override;
    ScaleAnswer askForScale(QWidget* parent, const QString& unitName) override;

    QMessageBox::StandardButton saveAnswer = QMessageBox::Discard;
    QString fileName; // empty: the file dialog is cancelled
    QString filterAnswer; // the filter the file dialog reports as chosen
    QColor colorAnswer; // invalid: the colour dialog is cancelled
    std::optional<QFont> fontAnswer;
    std::optional<double> magnificationAnswer;
    ScaleAnswer scaleAnswer = ScaleAnswer::Cancel;

    int saveQuestions = 0;
    QStringList fileCaptions;
    QStringList fileFilters;
    QStringList magnificationTitles;
    QStringList magnificationPrompts;
    QList<double> magnificationMaxima; // what the dialog would let the user enter
    QStringList scaleQuestions; // the unit each question about an unknown scale was for
    QStringList warnings; // "title|text" of every warning
};

// Installs a FakeDialogs for the lifetime of the object.
class ScopedDialogs
{
public:
    ScopedDialogs();
    ~ScopedDialogs();
    FakeDialogs* operator->() const { return m_dialogs; }

private:
    FakeDialogs* m_dialogs; // owned by the window's dialog slot
};

// A picture of `size` filled with `fill`, saved at `path` (format by suffix) with the given
// horizontal and vertical dots per metre.
bool writePicture(const QString& path, const QSize& size, int dotsPerMeter, const QColor& fill = Qt::white);

// The window's widget or action of that object name and type; null when there is none.
template <typename T> T* child(PreviewWindow* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

// The view of the picture.
QGraphicsView* view(PreviewWindow* window);

// A left-button drag on the window's view, from and to scene positions.
void drag(PreviewWindow* window, QPointF from, QPointF to);

// The first action under the window whose text is `text`.
QAction* action(PreviewWindow* window, const QString& text);

// Closes the window and lets its deferred deletion run; true when it went away.
bool closeAndWait(PreviewWindow* window);

// Shows the window and waits until it is on screen.
bool showAndWait(PreviewWindow* window);

// Waits until the window shows the picture it is reading; true when it does.
bool waitForPicture(PreviewWindow* window);

} // namespace PreviewFixture
