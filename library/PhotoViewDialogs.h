#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

class QAction;
class QMenu;
class QPoint;
class QUrl;
class QWidget;

// Everything modal or outward-facing that a library view does: its question and warning
// boxes, file dialogs, context menu and the desktop's folder opener. The defaults show the
// real thing; tests install answers so nothing blocks or leaves the process.
class PhotoViewDialogs
{
    Q_DECLARE_TR_FUNCTIONS(PhotoViewDialogs)

public:
    enum class Existing { Replace, KeepBoth, Skip };

    virtual ~PhotoViewDialogs();

    virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton);
    virtual void warning(QWidget* parent, const QString& title, const QString& text);
    // Empty when the user cancels.
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir);
    // Empty when the user cancels. It does not ask about an existing file: the view does,
    // with more choices than replacing it.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    // What to do about a file that is in the way of a copy. With `applyToAll` given, the
    // user can answer for the files still to come; it receives whether they did.
    virtual Existing existingFile(QWidget* parent, const QString& title, const QString& text, bool* applyToAll);
    // The chosen action, or null.
    virtual QAction* execMenu(QMenu* menu, const QPoint& globalPos);
    virtual void openUrl(const QUrl& url);
};
