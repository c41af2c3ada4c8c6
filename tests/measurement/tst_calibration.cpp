/*
 * Drives MagDialog and DiagramScene's Calibrate mode the way a user would and checks how a
 * magnification is corrected from a drawn line and its true length. The rule under test is new =
 * measured / actual * old or, when the old value is unknown, pixels per metre over the base
 * resolution. The earlier tests build the dialog directly on a MeasureAbstract; the last three
 * draw in a SceneFixture, where a runner handed to the scene operates the dialog. Tests that check
 * GlobalSettings set its magnification first, since that singleton outlives them.
 */
#include "SceneFixture.h"

#include "annotation/DiagramTextItem.h"
#include "app/GlobalSettings.h"
#include "measurement/MagDialog.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/MeasureItems.h"
#include "measurement/MeasureTool.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QDoubleValidator>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Borrowed pointers to the dialog's children, looked up by object name, so renaming a widget in
// the form breaks these tests. The dialog keeps ownership; a temporary DialogParts is enough
// because the pointers last as long as the dialog does.
struct DialogParts
{
    explicit DialogParts(MagDialog& d)
        : unit(d.findChild<QLabel*>(QStringLiteral("UnitLabel"))),
          adjust(d.findChild<QLineEdit*>(QStringLiteral("AdjustEdit"))),
          mag(d.findChild<QLineEdit*>(QStringLiteral("MagEdit"))),
          useMag(d.findChild<QCheckBox*>(QStringLiteral("useMag"))),
          ok(d.findChild<QPushButton*>(QStringLiteral("okButton"))),
          cancel(d.findChild<QPushButton*>(QStringLiteral("cancelButton"))),
          measured(d.findChild<QLabel*>(QStringLiteral("MeasuredLabel"))),
          message(d.findChild<QLabel*>(QStringLiteral("MessageLabel")))
    {}
    // findChild gives null for a missing name or another widget type. Only formCarriesItsNames
    // checks this; the other tests dereference the pointers without asking.
    bool complete() const { return unit && adjust && mag && useMag && ok && cancel && measured && message; }

    QLabel* unit;
    QLineEdit* adjust;
    QLineEdit* mag;
    QCheckBox* useMag;
    QPushButton* ok;
    QPushButton* cancel;
    QLabel* measured;
    QLabel* message;
};

} // namespace

class TestCalibration : public QObject
{
    Q_OBJECT

private slots:
    void formCarriesItsNames();
    void adjustedMagnification_data();
    void adjustedMagnification();
    void okReturnsWhatTheDialogShows_data();
    void okReturnsWhatTheDialogShows();
    void cancelLeavesOutputsAndRecord_data();
    void cancelLeavesOutputsAndRecord();
    void pixelsAreRefused();
    void capturePastWhatPhotosCarryIsRefused();
    void photoLimitShownIsTheOneTaken_data();
    void photoLimitShownIsTheOneTaken();
    void sceneAnnouncesAnAcceptedCalibration_data();
    void sceneAnnouncesAnAcceptedCalibration();
    void sceneCalibrationCancelledAnnouncesNothing();
    void picturesReplacedDuringTheDialog();
};

void TestCalibration::formCarriesItsNames()
{
    DrawingProperty style;
    // 3 is inch, so the unit label and the measured length below must follow the style's unit.
    style.unit = 3;
    MeasureAbstract scale(&style);
    float mag = 0;
    // Passed in as false although the box is expected to start checked: the incoming value does
    // not preset it.
    bool use = false;
    MagDialog dialog(nullptr, &scale, 1.0, mag, use);
    const DialogParts parts(dialog);
    QVERIFY(parts.complete());

    QCOMPARE(dialog.objectName(), QStringLiteral("MagnificationDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Adjust magnification"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog.size(), QSize(400, 230));
    QCOMPARE(dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(dialog.font().family(), QStringLiteral("Arial"));
    QCOMPARE(dialog.font().pointSize(), 9);
    // Looked up through the base class, so a layout may change its direction without failing here,
    // but not its name.
    for (const char* name : {"verticalLayout", "horizontalLayout", "horizontalLayout_2", "hboxLayout"})
        QVERIFY2(dialog.findChild<QLayout*>(QLatin1String(name)), name);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Actual dimension:"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_2"))->text(), QStringLiteral("Adjusted magnification:"));

    QCOMPARE(parts.unit->text(), QStringLiteral("Unit:(inch)"));
    QCOMPARE(parts.mag->text(), QStringLiteral("1.00")); // 1.000125 with two decimals
    QVERIFY(parts.mag->isReadOnly());
    QVERIFY(parts.useMag->isChecked());
    QCOMPARE(parts.useMag->text(), QStringLiteral("Use adjusted mag. as measure mag."));
    QCOMPARE(parts.ok->text(), QStringLiteral("OK"));
    QCOMPARE(parts.cancel->text(), QStringLiteral("Cancel"));
    // What is being calibrated: the drawn line's length in the current unit.
    QCOMPARE(parts.measured->text(), QStringLiteral("Measured length: 1.000 inch"));
    // isHidden and not isVisible: the dialog is not shown here, and a child of an unshown window
    // is not visible even when nobody hid it.
    QVERIFY(parts.message->isHidden());
    // The cast gives null when no validator is set or it is of another class, which the next check
    // turns into a failure instead of a crash.
    const auto* validator = qobject_cast<const QDoubleValidator*>(parts.adjust->validator());
    QVERIFY(validator);
    QCOMPARE(validator->bottom(), 0.1);
    QCOMPARE(validator->top(), 3000.0);
    QCOMPARE(validator->decimals(), 2);
}

// Worked through: 0.5 measured at x20 that is really 0.25 gives 0.5 / 0.25 * 20 = 40. 0.01 against
// 1 gives 0.2, and a result below one reads None, as it does when the actual length is empty, zero
// or unreadable.
void TestCalibration::adjustedMagnification_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<double>("measured");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("locale");
    QTest::newRow("x20-half-mm-is-a-quarter") << 20.0 << 0.5 << "0.25"
                                              << "40.00"
                                              << "C";
    QTest::newRow("decimal-comma-where-the-user-writes-one") << 20.0 << 0.5 << "0,25"
                                                             << "40.00"
                                                             << "de_DE";
    QTest::newRow("decimal-point-there-too") << 20.0 << 0.5 << "0.25"
                                             << "40.00"
                                             << "de_DE";
    // Unknown: the line shows pixels; 100 of them are 0.5 mm at 200000 pixels per metre.
    QTest::newRow("unknown-line-in-pixels") << 0.0 << 100.0 << "0.5"
                                            << "52.92"
                                            << "C";
    QTest::newRow("cleared") << 20.0 << 0.5 << ""
                             << "None"
                             << "C";
    QTest::newRow("actual-zero") << 20.0 << 0.5 << "0"
                                 << "None"
                                 << "C";
    QTest::newRow("not-a-number") << 20.0 << 0.5 << "abc"
                                  << "None"
                                  << "C";
    QTest::newRow("below-one") << 20.0 << 0.01 << "1"
                               << "None"
                               << "C";
}

void TestCalibration::adjustedMagnification()
{
    QFETCH(double, magnification);
    QFETCH(double, measured);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, locale);
    // A default-constructed QLocale is the current default, captured here before it is replaced.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    // The default locale is process-wide and a failing QCOMPARE returns at once, so the guard puts
    // it back on either path.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
    DrawingProperty style;
    MeasureAbstract scale(&style);
    scale.setMagnification(magnification);
    float mag = 0;
    bool use = false;
    // Built after the locale switch, so that the dialog and its validator start out in the row's
    // locale.
    MagDialog dialog(nullptr, &scale, measured, mag, use);
    const DialogParts parts(dialog);

    // setText bypasses the validator, so "abc" and "0" do reach the dialog. The 7 comes first
    // because setting an empty text on an empty edit signals no change; with it, the cleared row
    // goes from a valid value to none.
    parts.adjust->setText(QStringLiteral("7"));
    parts.adjust->setText(typed);

    QCOMPARE(parts.mag->text(), shown);
}

void TestCalibration::okReturnsWhatTheDialogShows_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("useChecked");
    QTest::addColumn<float>("returned");
    QTest::newRow("typed-use-checked") << 20.0 << "0.25" << true << 40.0f;
    QTest::newRow("typed-use-unchecked") << 20.0 << "0.25" << false << 40.0f;
    // The full value: rounded to the two decimals shown, a calibrated line would read off.
    QTest::newRow("untouched-keeps-its-value") << 20.456 << QString() << true << 20.456f;
    QTest::newRow("untouched-unknown-returns-zero") << 0.0 << QString() << true << 0.0f;
}

void TestCalibration::okReturnsWhatTheDialogShows()
{
    QFETCH(double, magnification);
    QFETCH(QString, typed);
    QFETCH(bool, useChecked);
    QFETCH(float, returned);
    DrawingProperty style;
    MeasureAbstract scale(&style);
    scale.setMagnification(magnification);
    // Both outputs start at values other than the expected ones, so a dialog that writes nothing
    // on OK cannot pass.
    float mag = -1;
    bool use = !useChecked;
    MagDialog dialog(nullptr, &scale, 0.5, mag, use);
    const DialogParts parts(dialog);
    // Key presses go through the validator, unlike setText. An empty cell means the edit is left
    // alone, and then an unknown magnification has to come back as zero, not as a made-up value.
    if (!typed.isEmpty())
        QTest::keyClicks(parts.adjust, typed);
    parts.useMag->setChecked(useChecked);

    QTest::mouseClick(parts.ok, Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(mag, returned);
    QCOMPARE(use, useChecked);
}

void TestCalibration::cancelLeavesOutputsAndRecord_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("cancel-button") << false;
}

void TestCalibration::cancelLeavesOutputsAndRecord()
{
    QFETCH(bool, escape);
    DrawingProperty style;
    MeasureAbstract scale(&style);
    // 2834 per metre is about 0.75 of the base resolution of 3779.53. Below one counts as unknown,
    // so toUnit answers in pixels here.
    scale.setPicture({2834.0, 1.0}, 640, 480); // no known magnification
    // Taken before the dialog exists: the preview computed while typing must not find its way into
    // the scale the dialog was given.
    const double before = scale.toUnit(100);
    float mag = 7.0f;
    bool use = false;
    MagDialog dialog(nullptr, &scale, 200.0, mag, use);
    const DialogParts parts(dialog);
    QCOMPARE(parts.mag->text(), QStringLiteral("None"));
    QTest::keyClicks(parts.adjust, QStringLiteral("1"));
    // 200 pixels that are 1 mm: 200000 pixels per metre, whatever the file said.
    QCOMPARE(parts.mag->text(), QStringLiteral("52.92"));

    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(parts.cancel, Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(mag, 7.0f);
    QCOMPARE(use, false);
    QCOMPARE(scale.magnification, 0.0);
    QCOMPARE(scale.toUnit(100), before);
}

void TestCalibration::pixelsAreRefused()
{
    DrawingProperty style;
    style.unit = MeasureAbstract::Pixel;
    MeasureAbstract scale(&style);
    float mag = 7.0f;
    bool use = false;
    MagDialog dialog(nullptr, &scale, 200.0, mag, use);
    const DialogParts parts(dialog);

    QVERIFY(!parts.message->isHidden());
    QVERIFY(parts.message->text().contains(QStringLiteral("length unit")));
    QVERIFY(!parts.adjust->isEnabled());
    QVERIFY(!parts.ok->isEnabled());
    // Called directly because a click on the disabled button would do nothing; the slot has to
    // refuse by itself. Rejected is also the result a dialog starts with, so the untouched mag is
    // checked as well.
    dialog.OkClicked();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(mag, 7.0f);
}

void TestCalibration::capturePastWhatPhotosCarryIsRefused()
{
    DrawingProperty style;
    MeasureAbstract scale(&style);
    // 2.0 measured for 1 actual doubles this to 2000. The limit applies only while the box is
    // checked, when the value is also to become the capture magnification.
    scale.setMagnification(1000);
    float mag = 7.0f;
    bool use = false;
    MagDialog dialog(nullptr, &scale, 2.0, mag, use);
    const DialogParts parts(dialog);
    QTest::keyClicks(parts.adjust, QStringLiteral("1")); // 2000: more than a JPEG can hold
    QVERIFY(!parts.ok->isEnabled());
    QVERIFY(!parts.message->isHidden());

    // Unchecking alone must lift the refusal; nothing is typed again in between.
    parts.useMag->setChecked(false); // for this picture only
    QVERIFY(parts.ok->isEnabled());
    QVERIFY(parts.message->isHidden());
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QCOMPARE(mag, 2000.0f);
    QCOMPARE(use, false);
}

void TestCalibration::photoLimitShownIsTheOneTaken_data()
{
    QTest::addColumn<double>("adjusted"); // for an actual dimension of 1
    QTest::addColumn<bool>("taken");
    // JPEG's density field ends at 1733.945...: the limit stated must itself be taken.
    QTest::newRow("at-the-limit-stated") << 1733.94 << true;
    // Rounding the limit to two decimals in the usual way would state 1733.95, the very value
    // refused here.
    QTest::newRow("past-it") << 1733.95 << false;
}

void TestCalibration::photoLimitShownIsTheOneTaken()
{
    QFETCH(double, adjusted);
    QFETCH(bool, taken);
    DrawingProperty style;
    MeasureAbstract scale(&style);
    scale.setMagnification(1000);
    float mag = 7.0f;
    bool use = false;
    // Scaled so that an actual length of 1 gives the row's value: 1.73394 / 1 * 1000 = 1733.94.
    MagDialog dialog(nullptr, &scale, adjusted / 1000, mag, use);
    const DialogParts parts(dialog);
    QTest::keyClicks(parts.adjust, QStringLiteral("1"));
    // The preview shows the value even when it is refused; only the button and the message differ.
    QCOMPARE(parts.mag->text(), QString::number(adjusted, 'f', 2));
    QCOMPARE(parts.ok->isEnabled(), taken);
    if (!taken)
        QVERIFY2(parts.message->text().contains(QStringLiteral("at most 1733.94.")), qPrintable(parts.message->text()));
}

void TestCalibration::sceneAnnouncesAnAcceptedCalibration_data()
{
    QTest::addColumn<bool>("useChecked");
    QTest::newRow("also-capture-magnification") << true;
    QTest::newRow("picture-only") << false;
}

void TestCalibration::sceneAnnouncesAnAcceptedCalibration()
{
    QFETCH(bool, useChecked);
    // Earlier rows leave their value in the singleton. Zero is what the picture-only row expects
    // to find untouched, and the spy is attached afterwards so that it does not count this reset.
    GlobalSettings::instance()->systemMagnification = 0.0f;
    QSignalSpy captureChanged(GlobalSettings::instance(), &GlobalSettings::MagnificationChanged);
    SceneFixture f;
    QVERIFY(f.ready());
    QSignalSpy announced(f.scene.get(), &DiagramScene::localMagnificationChanged);
    f.scene->setMagnification(20);
    // A note lies on the picture, above everything.
    f.scene->setMode(DiagramScene::InsertText);
    // The note lands on the path of the calibration line, which runs from (100, 100) to (200,
    // 100), so the press and drag must not be taken by it.
    f.click(QPointF(150, 100));
    QTest::keyClicks(f.view.viewport(), QStringLiteral("cell"));
    f.scene->setMode(DiagramScene::Calibrate);

    // Values no dialog would leave behind, so a runner that was not called shows up in the
    // comparisons below.
    double measured = -1;
    QString opened;
    int seenLines = -1;
    // Runs while f.release is still in progress, so the locals captured by reference are alive.
    // The calibration line has to be in the scene at this moment and gone once the release is
    // over.
    f.scene->setDialogRunner([&](MagDialog& dialog) {
        const DialogParts parts(dialog);
        opened = parts.mag->text();
        seenLines = f.drawnOf<MeasureLine>().size();
        measured = f.drawnOf<MeasureLine>().value(0)->distance();
        QTest::keyClicks(parts.adjust, QStringLiteral("0.25"));
        parts.useMag->setChecked(useChecked);
        QTest::mouseClick(parts.ok, Qt::LeftButton);
        return dialog.result();
    });

    f.press(QPointF(100, 100));
    f.move(QPointF(200, 100));
    // The line works out distance() when it paints; unpainted, it would still report 0 to the
    // runner.
    f.paintAll(); // what the user saw while dragging
    f.release(QPointF(200, 100));

    QCOMPARE(opened, QStringLiteral("20.00"));
    QCOMPARE(seenLines, 1);
    QCOMPARE(QString::number(measured, 'f', 3), QStringLiteral("1.323")); // 100 pixels at x20
    // Computed from the full measured value, not from 1.323, and narrowed to float as the signal's
    // argument is, so that the comparison can be close: about 1.3229 / 0.25 * 20 = 105.83.
    const float expected = float(measured / 0.25 * 20);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toFloat(), expected);
    // The picture's own magnification is announced either way; the box decides only whether the
    // capture setting changes too.
    QCOMPARE(captureChanged.count(), useChecked ? 1 : 0);
    QCOMPARE(GlobalSettings::instance()->systemMagnification, useChecked ? expected : 0.0f);

    // The line is a means to an end: it leaves neither an item nor an undo step, and the mode ends
    // with it.
    QCOMPARE(f.drawnOf<MeasureLine>().size(), 0);
    QCOMPARE(f.drawnOf<DiagramTextItem>().size(), 1);
    QCOMPARE(f.undoStack.count(), 1); // the note only
    QCOMPARE(f.scene->currentTool(), nullptr);
}

void TestCalibration::sceneCalibrationCancelledAnnouncesNothing()
{
    // A recognisable value that cancelling must leave in place.
    GlobalSettings::instance()->systemMagnification = 5.0f;
    SceneFixture f;
    QVERIFY(f.ready());
    QSignalSpy announced(f.scene.get(), &DiagramScene::localMagnificationChanged);
    f.scene->setMode(DiagramScene::Calibrate);
    f.scene->setDialogRunner([](MagDialog& dialog) {
        // A valid length is typed first, so that there is a result to throw away when Escape
        // closes the dialog.
        QTest::keyClicks(DialogParts(dialog).adjust, QStringLiteral("2"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });

    f.drag(QPointF(100, 100), QPointF(300, 200));

    QCOMPARE(announced.count(), 0);
    QCOMPARE(GlobalSettings::instance()->systemMagnification, 5.0f);
    QVERIFY(f.drawn().isEmpty());
    QCOMPARE(f.undoStack.count(), 0);
}

// The dialog runs an event loop in which the window may move to another picture, which
// resets the tools and clears the scene under the release handler that opened it.
void TestCalibration::picturesReplacedDuringTheDialog()
{
    SceneFixture f;
    QVERIFY(f.ready());
    QSignalSpy announced(f.scene.get(), &DiagramScene::localMagnificationChanged);
    f.scene->setMagnification(20);
    f.scene->setMode(DiagramScene::Calibrate);
    // A non-null marker that is not dereferenced. Finding nullptr in it afterwards proves both
    // that the runner ran and that the scene had already let go of its tool.
    MeasureTool* duringDialog = reinterpret_cast<MeasureTool*>(1);
    f.scene->setDialogRunner([&](MagDialog& dialog) {
        f.scene->ResetTool();
        duringDialog = f.scene->currentTool();
        // Deletes the items in the scene, so the release handler still running must not use an old
        // pointer to its line.
        f.scene->clear();
        QTest::keyClicks(DialogParts(dialog).adjust, QStringLiteral("1"));
        // The dialog can still accept, because it was given the measured length as a plain number:
        // 200 pixels at x20 are about 2.646 mm, which against 1 gives roughly 52.92.
        dialog.OkClicked();
        return dialog.result();
    });

    f.drag(QPointF(100, 100), QPointF(300, 100));

    QCOMPARE(duringDialog, nullptr); // at once, though the tool lives on until the handler ends
    QCOMPARE(announced.count(), 1);
    QCOMPARE(f.scene->currentTool(), nullptr);
    QVERIFY(f.drawn().isEmpty());
}

// Generates main with an application object. The .moc include after it is needed because a
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
