#pragma once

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
public:
    virtual ~PhotoViewDialogs();

    virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton);
    virtual void warning(QWidget* parent, const QString& title, const QString& text);
    // Empty when the user cancels.
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir);
    // Empty when the user cancels.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    // The chosen action, or null.
    virtual QAction* execMenu(QMenu* menu, const QPoint& globalPos);
    virtual void openUrl(const QUrl& url);
};
