/*
 * Lists a scene's finished measurements in one table, their statistics in a second, and writes
 * both kinds of export from the same rows. Signals of the undo stack and the scene lead to
 * refresh(), which collects the rows anew and hands over to fillTables() only when something
 * differs. The rows in m_rows are the shared state: table row r shows m_rows[r], and both
 * selection methods rely on that match to go from a table row to its items. m_syncing is set while
 * one side is written, so that the signals this causes do not run back to the other side. Both
 * exports call refresh() first and describe the picture through picture().
 */
#include "preview/ResultsDock.h"
#include "preview/StatusMessage.h"

#include "annotation/DiagramScene.h"
#include "measurement/MeasureAbstract.h"
#include "preview/PreviewDialogs.h"
#include "app/GlobalSettings.h"
#include "app/LanguageLocale.h"
#include "app/SaveFileCommit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace MeasurementResults;

namespace {
// Columns of the results table before and after the value columns.
constexpr int kNumberColumn = 0;
constexpr int kTypeColumn = 1;
constexpr int kFirstValueColumn = 2;
// Follows from the number of value kinds: with five of them, the values take columns 2 to 6 and
// the unit column 7, which makes eight columns in all.
constexpr int kUnitColumn = kFirstValueColumn + ValueCount;

// Items are compared as pointers, so a measurement replaced by another with equal numbers still
// counts as a change; the selection methods need the current pointers.
bool sameRows(const QVector<Row>& a, const QVector<Row>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].items != b[i].items || a[i].unit != b[i].unit)
            return false;
        for (int v = 0; v < ValueCount; ++v) {
            const double x = a[i].values[v];
            const double y = b[i].values[v];
            // NaN is unequal to itself, so two NaNs are matched explicitly. Without this, a row
            // holding one would differ from its own copy and each repaint of the scene would
            // refill the tables.
            if (!(x == y || (std::isnan(x) && std::isnan(y))))
                return false;
        }
    }
    return true;
}

// The caller passes the new item to setItem(), where the table takes ownership and deletes the
// item it replaces. The flags leave out ItemIsEditable.
QTableWidgetItem* cell(const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}
} // namespace

ResultsDock::ResultsDock(DiagramScene* scene, QUndoStack* undoStack, QWidget* parent)
    : QDockWidget(tr("Results"), parent), m_scene(scene),
      m_measuredMagnification(std::numeric_limits<double>::quiet_NaN())
{
    // QMainWindow::saveState() and restoreState() recognise a dock by its object name, so a
    // changed name loses the stored placement.
    setObjectName(QStringLiteral("resultsDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);

    m_table = new QTableWidget(body);
    m_table->setObjectName(QStringLiteral("resultsTable"));
    m_table->setColumnCount(kUnitColumn + 1);
    QStringList headers{tr("No."), tr("Type")};
    for (int v = 0; v < ValueCount; ++v)
        headers << valueName(Value(v));
    headers << tr("Unit");
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setAlternatingRowColors(true);

    m_emptyLabel = new QLabel(tr("Measurements made on the picture are listed here."), body);
    m_emptyLabel->setWordWrap(true);

    auto* summaryTitle = new QLabel(tr("Summary"), body);
    m_summary = new QTableWidget(body);
    m_summary->setObjectName(QStringLiteral("summaryTable"));
    m_summary->setColumnCount(8);
    m_summary->setHorizontalHeaderLabels(
        {tr("Type"), tr("Value"), tr("Count"), tr("Mean"), tr("Std Dev"), tr("Min"), tr("Max"), tr("Unit")});
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setSelectionMode(QAbstractItemView::NoSelection);
    m_summary->verticalHeader()->hide();
    m_summary->setMaximumHeight(140);

    auto* exportButton = new QPushButton(tr("Export CSV\u2026"), body);
    exportButton->setObjectName(QStringLiteral("exportCsvButton"));
    auto* copyButton = new QPushButton(tr("Copy Table"), body);
    copyButton->setObjectName(QStringLiteral("copyTableButton"));
    connect(exportButton, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(copyButton, &QPushButton::clicked, this, &ResultsDock::copyToClipboard);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(copyButton);
    buttons->addStretch(1);

    layout->addWidget(m_table, 3);
    layout->addWidget(m_emptyLabel);
    layout->addWidget(summaryTitle);
    layout->addWidget(m_summary, 1);
    layout->addLayout(buttons);
    setWidget(body);

    // Undo, redo, delete and new measurements pass through the stack; unit and magnification
    // changes repaint the scene. Either way the rows are read again.
    connect(undoStack, &QUndoStack::indexChanged, this, &ResultsDock::refresh);
    // The scene emits this from the event loop, not within the edit itself, so several edits in a
    // row can end in a single refresh.
    connect(m_scene, &QGraphicsScene::changed, this, &ResultsDock::refresh);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &ResultsDock::selectionFromScene);
    // Only the value is remembered here; picture() later compares it with the magnification in
    // force.
    connect(m_scene, &DiagramScene::localMagnificationChanged, this,
            [this](float magnification) { m_measuredMagnification = double(magnification); });
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &ResultsDock::selectionToScene);
    // No rows have been collected yet, so this first fill hides the value columns and shows the
    // hint label.
    fillTables();
}

// Runs on each repaint the scene reports, so it has to return early when nothing differs. The unit
// is compared besides the rows, which catches a unit change while the table is empty.
void ResultsDock::refresh()
{
    QVector<Row> rows = collect(*m_scene);
    const QString unit = MeasureAbstract::unitName(m_scene->scaleRecord()->unit());
    if (sameRows(rows, m_rows) && unit == m_shownUnit)
        return;
    m_rows = std::move(rows);
    m_shownUnit = unit;
    fillTables();
}

// Rebuilds both tables from m_rows. Numbers are positions, not identities: when the first of three
// measurements goes, the former No. 2 becomes No. 1.
void ResultsDock::fillTables()
{
    // The former state is put back at the end instead of false, so a fill that starts during a
    // selection copy does not lift that copy's guard.
    const bool was = m_syncing;
    m_syncing = true;
    m_table->setRowCount(m_rows.size());
    bool columnUsed[ValueCount] = {};
    for (int r = 0; r < m_rows.size(); ++r) {
        const Row& row = m_rows.at(r);
        m_table->setItem(r, kNumberColumn, cell(QString::number(r + 1), true));
        m_table->setItem(r, kTypeColumn, cell(kindName(row.kind), false));
        for (int v = 0; v < ValueCount; ++v) {
            columnUsed[v] = columnUsed[v] || row.has(Value(v));
            m_table->setItem(r, kFirstValueColumn + v, cell(displayText(row.values[v], unitOf(row, Value(v))), true));
        }
        m_table->setItem(r, kUnitColumn, cell(row.unit, false));
    }
    // Only the kinds of value the picture has.
    for (int v = 0; v < ValueCount; ++v)
        m_table->setColumnHidden(kFirstValueColumn + v, !columnUsed[v]);
    m_table->resizeColumnsToContents();
    m_emptyLabel->setVisible(m_rows.isEmpty());

    const QVector<Summary> summary = summarize(m_rows);
    m_summary->setRowCount(summary.size());
    for (int r = 0; r < summary.size(); ++r) {
        const Summary& s = summary.at(r);
        const QStringList cells{
            kindName(s.kind),      valueName(s.value), QString::number(s.count), displayText(s.mean),
            displayText(s.stdDev), displayText(s.min), displayText(s.max),       s.unit};
        // Columns 2 to 6 hold the count, mean, deviation, minimum and maximum and are aligned as
        // numbers; 0, 1 and 7 are text.
        for (int c = 0; c < cells.size(); ++c)
            m_summary->setItem(r, c, cell(cells.at(c), c >= 2 && c <= 6));
    }
    m_summary->resizeColumnsToContents();
    m_syncing = was;
    // A refill can move measurements to other rows, so the selection is taken from the scene
    // again. The flag must be restored before this call, which otherwise returns at once.
    selectionFromScene();
}

void ResultsDock::selectionFromScene()
{
    if (m_syncing)
        return;
    // clearSelection() below makes the table report a change; unguarded, selectionToScene() would
    // answer it by deselecting the measurements on the picture.
    m_syncing = true;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    m_table->clearSelection();
    int last = -1;
    for (int r = 0; r < m_rows.size(); ++r) {
        // A row can stand for several items, and one selected item is enough to match it. The
        // pointers are only compared here, not followed.
        for (QGraphicsItem* item : m_rows.at(r).items) {
            if (selected.contains(item)) {
                m_table->selectRow(r);
                last = r;
                break;
            }
        }
    }
    if (last >= 0)
        m_table->scrollToItem(m_table->item(last, kNumberColumn));
    m_syncing = false;
}

void ResultsDock::selectionToScene()
{
    if (m_syncing)
        return;
    // Each setSelected() can make the scene report a new selection; unguarded,
    // selectionFromScene() would rewrite the table halfway through the loop.
    m_syncing = true;
    // selectedItems() returns cells, so one selected row turns up once per column; the set reduces
    // them to row numbers.
    QSet<int> chosen;
    for (QTableWidgetItem* item : m_table->selectedItems())
        chosen.insert(item->row());
    // Rows keep plain pointers: only items still on the picture are touched.
    const QList<QGraphicsItem*> present = m_scene->items();
    for (int r = 0; r < m_rows.size(); ++r) {
        // Items of rows that are not chosen are deselected, while scene items that belong to no
        // row keep their state.
        for (QGraphicsItem* item : m_rows.at(r).items) {
            if (present.contains(item))
                item->setSelected(chosen.contains(r));
        }
    }
    m_syncing = false;
}

void ResultsDock::setPicturePath(const QString& path)
{
    m_picturePath = path;
    // Without the reset, a next picture that happens to have the same magnification would be
    // exported as measured.
    m_measuredMagnification = std::numeric_limits<double>::quiet_NaN();
}

MeasurementResults::Picture ResultsDock::picture() const
{
    Picture picture;
    picture.fileName = QFileInfo(m_picturePath).fileName();
    picture.magnification = m_scene->scaleRecord()->magnification;
    // An exact comparison: after a calibration to 200, a magnification changed to 201 no longer
    // counts as measured. NaN equals nothing, so without a calibration the result is false.
    picture.magnificationMeasured = picture.magnification == m_measuredMagnification;
    return picture;
}

bool ResultsDock::exportCsv()
{
    // The scene's change signal may still be waiting in the event loop, so the rows are brought up
    // to date before they are written.
    refresh();
    // Numbers as the reader of the program's language writes them, whatever the system says.
    const QLocale locale = languageLocale(GlobalSettings::instance()->language);
    const QString decimal = locale.decimalPoint() == QLatin1Char(',') ? tr("decimal comma") : tr("decimal point");
    const QString commaFilter = tr("CSV, comma-separated (*.csv)");
    //: %1 is "decimal comma" or "decimal point", %2 the language's own name ("Deutsch").
    const QString semicolonFilter = tr("CSV, semicolon, %1 (%2) (*.csv)").arg(decimal, locale.nativeLanguageName());
    QString chosenFilter;
    QString name = PreviewDialogs::current().saveFileName(
        parentWidget(), tr("Export Results"), commaFilter + QStringLiteral(";;") + semicolonFilter, &chosenFilter);
    if (name.isEmpty())
        return false;
    // "run" becomes "run.csv", while "run.txt" stays as given.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".csv");
    // The filter text itself carries the choice, so the comparison needs the very string given to
    // the dialog. Any other answer, an empty one included, gives the comma style.
    const CsvStyle style = chosenFilter == semicolonFilter ? CsvStyle::SemicolonLocaleDecimal : CsvStyle::CommaPoint;
    const QByteArray bytes = csv(m_rows, picture(), style, locale);
    QString reason;
    const bool saved = writeWholeFile(name, bytes, &reason);
    const QString shown = QDir::toNativeSeparators(name);
    if (saved) {
        emit message(tr("Results saved to %1").arg(shown));
    } else {
        PreviewDialogs::current().warning(parentWidget(), tr("Export Results"),
                                          tr("The results could not be saved to\n%1\n%2").arg(shown, reason));
    }
    return saved;
}

// Uses the same rows, picture details and language locale as the CSV export, but asks for no
// style.
void ResultsDock::copyToClipboard()
{
    refresh();
    const QLocale locale = languageLocale(GlobalSettings::instance()->language);
    QApplication::clipboard()->setText(tabSeparated(m_rows, picture(), locale), QClipboard::Clipboard);
    emit message(tr("Results copied to the clipboard"));
}
