// Interface languages: which translation files exist, and switching between them.
#include "mainwindow/MainWindow.h"

#include "app/GlobalSettings.h"
#include "mainwindow/MagLineEdit.h"
#include "library/PhotoView.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QTranslator>

// Each entry of the language menu carries the name of its .qm file in its status tip. An entry
// whose file loads from the application folder is offered, the others are hidden, and the one
// matching the stored language, upper or lower case alike, is applied through doLang().
void MainWindow::setLanguage(bool /*loaded*/, QTranslator* appTranslator)
{
    translator = appTranslator;
    QTranslator scratch;
    const QString dir = GlobalSettings::applicationDir() + QStringLiteral("/");
    bool matched = false;
    for (QAction* entry : ui->menuLanguage->actions()) {
        entry->setCheckable(true);
        const QString key = entry->statusTip();
        // A trial load into a throwaway translator: the one handed in is loaded in doLang().
        if (scratch.load(dir + key + QStringLiteral(".qm"))) {
            entry->setCheckable(true);
            entry->setEnabled(true);
            entry->setVisible(true);
            if (GlobalSettings::instance()->language.toUpper() == key.toUpper()) {
                entry->setChecked(true);
                matched = true;
                doLang(entry);
            }
        } else {
            entry->setEnabled(false);
            entry->setChecked(false);
            entry->setVisible(false);
        }
    }
    if (!matched) {
        ui->actionEnglish->setChecked(true);
        GlobalSettings::instance()->language = QStringLiteral("None");
    }
    // The loop may have hidden English for want of a .qm file; it stays available as the fallback.
    ui->actionEnglish->setEnabled(true);
    ui->actionEnglish->setVisible(true);
}

void MainWindow::doLang(QAction* action)
{
    if (!translator)
        return;
    GlobalSettings* settings = GlobalSettings::instance();
    const QString key = action->statusTip();
    // Loading discards what the translator held, so after a failure the texts fall back to those
    // in the source.
    if (translator->load(GlobalSettings::applicationDir() + QStringLiteral("/") + key)) {
        QApplication::installTranslator(translator);
        settings->language = key;
    } else {
        settings->language = QStringLiteral("en_US");
    }
    // retranslateUi() covers only the widgets of the form; texts set in code follow by hand, and
    // the tool tips come after the action texts they are built from.
    magnificationLabel->setText(tr("Magnification") + QStringLiteral(": "));
    ui->retranslateUi(this);
    retranslateCameraTexts();
    ui->PhotolistView->retranslateUi();
    ui->VideolistView->retranslateUi();
    importAction->setText(tr("Import"));
    updateToolTips();
    setWindowTitle(settings->appName.isEmpty() ? QStringLiteral("Kestrova Plus") : settings->appName);
    // The placeholder is a word of the old language; a number (shown or being typed) stays.
    bool number = false;
    magnificationEdit->text().trimmed().toFloat(&number);
    if (!number)
        showMagnification();
}

void MainWindow::retranslateCameraTexts()
{
    frameRateMenu->setTitle(tr("Frame Rate"));
}
