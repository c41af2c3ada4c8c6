#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <memory>

class QWidget;

// The modal questions the preview window asks. The default asks the user through the
// standard dialogs; tests install their own answers so nothing ever blocks.
class PreviewDialogs
{
public:
    virtual ~PreviewDialogs();

    // The modified-picture prompt: Save, Discard or Cancel.
    virtual QMessageBox::StandardButton askSaveChanges();
    // Empty when the user cancels. `selectedFilter`, when given, receives the filter chosen.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                 QString* selectedFilter = nullptr);
    virtual void warning(QWidget* parent, const QString& title, const QString& text);
    // Invalid when the user cancels.
    virtual QColor color(const QColor& initial, QWidget* parent);
    // False when the user cancels; `chosen` is then left alone.
    virtual bool font(const QFont& initial, QWidget* parent, QFont* chosen);
    // The magnification input, from 1 to `maximum`; false when the user cancels.
    virtual bool magnification(QWidget* parent, const QString& title, const QString& prompt, double maximum,
                               double* value);
    // A length unit was chosen for a picture whose magnification is unknown: how to give it one.
    enum class ScaleAnswer { Calibrate, TypeMagnification, Cancel };
    virtual ScaleAnswer askForScale(QWidget* parent, const QString& unitName);

    // The answers in force; never null.
    static PreviewDialogs& current();
    // Installs other answers; null restores the standard dialogs.
    static void install(std::unique_ptr<PreviewDialogs> dialogs);
};
