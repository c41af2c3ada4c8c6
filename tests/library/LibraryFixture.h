#pragma once

#include "library/PhotoViewDialogs.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QStringList>
#include <QUrl>

#include <memory>

// What the fake dialogs answer, and what the view asked them. Shared with the test so it
// outlives the view (which may still warn while it is destroyed).
struct DialogScript
{
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QString directory;
    QString saveName;
    QString menuChoice; // text of the action to pick; empty closes the menu
    PhotoViewDialogs::Existing existingAnswer = PhotoViewDialogs::Existing::Skip;
    bool existingApplyToAll = false; // ticked when the box offers it

    int questions = 0;
    QStringList questionTexts; // "title|text" of every question
    QList<QMessageBox::StandardButton> questionDefaults;
    QStringList existingTexts; // "title|text" of every question about a file in the way
    QList<bool> existingOfferedAll; // whether each of them offered "Apply to all"
    QStringList warnings;
    QStringList menuEntries;
    QString saveFilter;
    QList<QUrl> opened;
};

class FakeDialogs : public PhotoViewDialogs
{
public:
    explicit FakeDialogs(std::shared_ptr<DialogScript> script) : script(std::move(script)) {}

    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override
    {
        ++script->questions;
        script->questionTexts << title + QLatin1Char('|') + text;
        script->questionDefaults << defaultButton;
        return buttons.testFlag(script->answer) ? script->answer : QMessageBox::NoButton;
    }
    void warning(QWidget*, const QString&, const QString& text) override { script->warnings << text; }
    QString existingDirectory(QWidget*, const QString&, const QString&) override { return script->directory; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString& filter) override
    {
        script->saveFilter = filter;
        return script->saveName;
    }
    Existing existingFile(QWidget*, const QString& title, const QString& text, bool* applyToAll) override
    {
        script->existingTexts << title + QLatin1Char('|') + text;
        script->existingOfferedAll << (applyToAll != nullptr);
        if (applyToAll)
            *applyToAll = script->existingApplyToAll;
        return script->existingAnswer;
    }
    QAction* execMenu(QMenu* menu, const QPoint&) override
    {
        script->menuEntries.clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            script->menuEntries << action->text();
            if (action->text() == script->menuChoice)
                chosen = action;
        }
        return chosen;
    }
    void openUrl(const QUrl& url) override { script->opened << url; }

private:
    std::shared_ptr<DialogScript> script;
};

// A picture of one colour, written in the format its suffix selects.
inline bool writePicture(const QString& path, const QColor& colour, QSize size = QSize(320, 240))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

inline bool sameColour(const QColor& a, const QColor& b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}
