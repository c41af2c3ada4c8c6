#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The modal questions the main window asks. The product shows the toolkit's standard
// dialogs; tests substitute answers so that nothing blocks on a dialog.
class UserDialogs
{
public:
    virtual ~UserDialogs() = default;

    virtual void information(QWidget* parent, const QString& title, const QString& text);
    virtual void warning(QWidget* parent, const QString& title, const QString& text);
    virtual void about(QWidget* parent, const QString& title, const QString& text);
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir);
    virtual QStringList openFileNames(QWidget* parent, const QString& caption, const QString& filter);
};
