/*
 * Lets the user name, pick and manage calibrations held in a CalibrationStore. The menu offers the
 * store's entries and opens the manager dialog, whose buttons ask for a row or a file and then
 * pass the work to the store. The table is never edited directly: the store's changed signal runs
 * fill(), which rebuilds it. Table rows and store positions share the same numbers, and rename,
 * delete and export depend on that. The naming dialog stands apart and only returns the texts
 * typed into it.
 */
#include "measurement/CalibrationDialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// A size of 640 by 480 gives "640×480". A zero or negative side, as in a default QSize, gives an
// empty text, which entryText() takes as the sign to leave the resolution out.
QString resolutionText(const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QString();
    return QStringLiteral("%1\u00D7%2").arg(size.width()).arg(size.height());
}

// Three fixed decimals, so 40 reads "40.000×". QString::number() ignores the locale and writes a
// decimal point in every language, unlike the date column.
QString calibrationMagnificationText(double magnification)
{
    return QString::number(magnification, 'f', 3) + QStringLiteral("\u00D7");
}

// A free function has no tr() of its own, so the text is looked up in the manager dialog's
// translation context. Being a function and not a constant, it is translated anew at each call.
const QString jsonFilter()
{
    return CalibrationManagerDialog::tr("Calibrations (*.json)");
}
} // namespace

NameCalibrationDialog::NameCalibrationDialog(QWidget* parent, const QString& name) : QDialog(parent)
{
    setWindowTitle(tr("Save as named calibration"));
    auto* form = new QFormLayout;
    m_name = new QLineEdit(name, this);
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_name->setPlaceholderText(tr("for example: Objective 40\u00D7"));
    m_note = new QLineEdit(this);
    m_note->setObjectName(QStringLiteral("noteEdit"));
    form->addRow(tr("Name:"), m_name);
    form->addRow(tr("Note:"), m_note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_ok->setEnabled(!text.trimmed().isEmpty()); });
    // No textChanged arrives for the text given to the constructor, so the first state of OK is
    // set by hand, by the same rule as in the handler: a name of spaces only does not count.
    m_ok->setEnabled(!name.trimmed().isEmpty());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The height hint is meaningful only now that the layout holds its rows.
    resize(360, sizeHint().height());
}

// Trimmed as in the test that enables OK, so an accepted dialog does not return an empty name.
QString NameCalibrationDialog::name() const
{
    return m_name->text().trimmed();
}

QString NameCalibrationDialog::note() const
{
    return m_note->text().trimmed();
}

// Writes to name and note only when the dialog is accepted; after a cancel both keep what the
// caller had in them. Neither pointer may be null.
bool NameCalibrationDialog::ask(QWidget* parent, QString* name, QString* note)
{
    NameCalibrationDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *name = dialog.name();
    *note = dialog.note();
    return true;
}

CalibrationManagerDialog::CalibrationManagerDialog(CalibrationStore* store, QWidget* parent)
    : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("calibrationManager"));
    setWindowTitle(tr("Named Calibrations"));
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("calibrationTable"));
    // The five columns must stay in step with the header labels below and with the order of the
    // cells in fill().
    m_table->setColumnCount(5);
    m_table->setHorizontalHeaderLabels({tr("Name"), tr("Magnification"), tr("Resolution"), tr("Date"), tr("Note")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();

    m_rename = new QPushButton(tr("Rename\u2026"), this);
    m_rename->setObjectName(QStringLiteral("renameButton"));
    m_delete = new QPushButton(tr("Delete"), this);
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    auto* import = new QPushButton(tr("Import\u2026"), this);
    import->setObjectName(QStringLiteral("importButton"));
    m_export = new QPushButton(tr("Export\u2026"), this);
    m_export->setObjectName(QStringLiteral("exportButton"));
    auto* close = new QPushButton(tr("Close"), this);
    connect(m_rename, &QPushButton::clicked, this, &CalibrationManagerDialog::askRename);
    connect(m_delete, &QPushButton::clicked, this, &CalibrationManagerDialog::askDelete);
    connect(import, &QPushButton::clicked, this, &CalibrationManagerDialog::askImport);
    connect(m_export, &QPushButton::clicked, this, &CalibrationManagerDialog::askExport);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CalibrationManagerDialog::updateButtons);
    // The signal's row and column are dropped; askRename() takes the row from the selection, as it
    // does for the button.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &CalibrationManagerDialog::askRename);
    connect(m_store, &CalibrationStore::changed, this, &CalibrationManagerDialog::fill);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_rename, m_delete, import, m_export})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problemLabel"));
    m_problem->setWordWrap(true);
    auto* left = new QVBoxLayout;
    left->addWidget(m_problem);
    left->addWidget(m_table, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    resize(720, 320);
    // Needs the table, the problem label and the buttons, so it comes after all of them are made.
    fill();
}

// Rebuilds every row in store order. Row n must stay entry n of the store, because the row number
// is later used as the index there; sorting the table by a column would make rename and delete hit
// the wrong entry.
void CalibrationManagerDialog::fill()
{
    const QVector<NamedCalibration>& list = m_store->calibrations();
    m_table->setRowCount(list.size());
    for (int row = 0; row < list.size(); ++row) {
        const NamedCalibration& c = list.at(row);
        const QStringList cells{c.name, calibrationMagnificationText(c.magnification), resolutionText(c.resolution),
                                QLocale().toString(c.date.toLocalTime(), QLocale::ShortFormat), c.note};
        // The table owns its items, and setItem() deletes the one it replaces, so repeated fills
        // do not pile up.
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    m_table->resizeColumnsToContents();
    const QString problem = CalibrationMenu::problemText(*m_store);
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    // Export depends on the list and not on the selection, so a changed list needs this call even
    // when no selection signal comes.
    updateButtons();
}

// The row of the first selected item, or -1 with nothing selected. With several rows selected,
// rename and delete act on this one only.
int CalibrationManagerDialog::currentRow() const
{
    const QList<QTableWidgetItem*> chosen = m_table->selectedItems();
    return chosen.isEmpty() ? -1 : chosen.constFirst()->row();
}

void CalibrationManagerDialog::updateButtons()
{
    const bool one = currentRow() >= 0;
    m_rename->setEnabled(one);
    m_delete->setEnabled(one);
    m_export->setEnabled(!m_store->calibrations().isEmpty());
}

// A failure without an error text shows nothing; the caller still learns of it from the returned
// bool.
void CalibrationManagerDialog::report(bool ok, const QString& error)
{
    if (!ok && !error.isEmpty())
        QMessageBox::warning(this, tr("Named Calibrations"), error);
}

// Works without asking anything; askRename() does the asking. The table is not touched here but
// follows through the store's changed signal, and so it is with delete and import.
bool CalibrationManagerDialog::renameRow(int row, const QString& name)
{
    QString error;
    const bool ok = m_store->rename(row, name, &error);
    report(ok, error);
    return ok;
}

bool CalibrationManagerDialog::deleteRow(int row)
{
    QString error;
    const bool ok = m_store->remove(row, &error);
    report(ok, error);
    return ok;
}

bool CalibrationManagerDialog::importFile(const QString& path)
{
    QString error;
    int count = 0;
    const bool ok = m_store->importFrom(path, &count, &error);
    report(ok, error);
    return ok;
}

bool CalibrationManagerDialog::exportFile(const QString& path)
{
    QVector<int> rows;
    // Selecting a row selects its five cells, so each row would otherwise appear five times: rows
    // 3 and 1 give ten items but only two entries.
    for (QTableWidgetItem* item : m_table->selectedItems()) {
        if (!rows.contains(item->row()))
            rows << item->row();
    }
    // Selected items come in no promised order; sorting hands the rows over in table order, here
    // 1, 3. With nothing selected the list is empty and goes to the store as such.
    std::sort(rows.begin(), rows.end());
    QString error;
    const bool ok = m_store->exportTo(path, rows, &error);
    report(ok, error);
    return ok;
}

void CalibrationManagerDialog::askRename()
{
    const int row = currentRow();
    if (row < 0)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Rename Calibration"), tr("New name:"), QLineEdit::Normal,
                                               m_store->calibrations().at(row).name, &ok);
    if (ok)
        renameRow(row, name);
}

void CalibrationManagerDialog::askDelete()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const QString name = m_store->calibrations().at(row).name;
    if (QMessageBox::question(this, tr("Named Calibrations"), tr("Delete the calibration \"%1\"?").arg(name))
        == QMessageBox::Yes)
        deleteRow(row);
}

void CalibrationManagerDialog::askImport()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Calibrations"), QString(), jsonFilter());
    if (!path.isEmpty())
        importFile(path);
}

void CalibrationManagerDialog::askExport()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Export Calibrations"), QString(), jsonFilter());
    if (path.isEmpty())
        return;
    // "lab" becomes "lab.json", while a name that already has an ending, such as "lab.txt", is
    // kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".json");
    exportFile(path);
}

// Empty while the store has loaded its file without error. Otherwise the text depends on whether
// the damaged file was already moved aside or still lies in its place.
QString CalibrationMenu::problemText(const CalibrationStore& store)
{
    if (store.loadError().isEmpty())
        return QString();
    const QString file = QDir::toNativeSeparators(store.path());
    // One arg() call with all three values fills the places in a single pass, so a "%1" inside a
    // path or error text is not replaced in turn.
    if (!store.keptDamagedFile().isEmpty())
        return CalibrationManagerDialog::tr("The calibrations file %1 cannot be read (%2). It was moved aside as %3.")
            .arg(file, store.loadError(), QDir::toNativeSeparators(store.keptDamagedFile()));
    return CalibrationManagerDialog::tr("The calibrations file %1 cannot be read (%2). It is left as it is; "
                                        "before a calibration is saved, it is kept as %3.")
        .arg(file, store.loadError(), file + QStringLiteral(".damaged"));
}

QString CalibrationMenu::entryText(const NamedCalibration& c)
{
    const QString resolution = resolutionText(c.resolution);
    return resolution.isEmpty()
               ? QStringLiteral("%1 (%2)").arg(c.name, calibrationMagnificationText(c.magnification))
               : QStringLiteral("%1 (%2, %3)").arg(c.name, calibrationMagnificationText(c.magnification), resolution);
}

// The menu, store and dialog parent may be destroyed in any order: the store and parent are held
// by QPointer, and the connections have the menu as context, so they end with it.
void CalibrationMenu::attach(QMenu* menu, CalibrationStore* store, QWidget* dialogParent,
                             std::function<void(const NamedCalibration&)> chosen)
{
    QPointer<CalibrationStore> guard(store);
    QPointer<QWidget> parent(dialogParent);
    const auto rebuild = [menu, guard, parent, chosen] {
        // clear() deletes the actions the menu owns, and their connections go with them, so
        // reopening does not make an entry fire twice.
        menu->clear();
        if (!guard)
            return;
        if (!guard->loadError().isEmpty()) {
            QAction* damaged = menu->addAction(CalibrationManagerDialog::tr("The calibrations file cannot be read"));
            damaged->setToolTip(problemText(*guard));
            damaged->setEnabled(false);
        }
        const QVector<NamedCalibration> list = guard->calibrations();
        if (list.isEmpty()) {
            QAction* empty = menu->addAction(CalibrationManagerDialog::tr("No named calibrations"));
            empty->setEnabled(false);
        }
        for (const NamedCalibration& c : list) {
            QAction* entry = menu->addAction(entryText(c));
            // The entry keeps its own copy of the calibration, so a pick does not depend on
            // positions in the store.
            QObject::connect(entry, &QAction::triggered, menu, [chosen, c] { chosen(c); });
        }
        menu->addSeparator();
        QAction* manage = menu->addAction(CalibrationManagerDialog::tr("Manage Calibrations\u2026"));
        manage->setObjectName(QStringLiteral("manageCalibrationsAction"));
        QObject::connect(manage, &QAction::triggered, menu, [guard, parent] {
            if (!guard)
                return;
            // The dialog lives on the stack for the length of exec(). Its changes reach this menu
            // at the next opening, through aboutToShow.
            CalibrationManagerDialog dialog(guard, parent);
            dialog.exec();
        });
    };
    QObject::connect(menu, &QMenu::aboutToShow, menu, rebuild);
    // Fills the menu at once, so it has entries before it is first opened.
    rebuild();
}
