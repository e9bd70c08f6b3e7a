// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings panel, "setup.dll", the ten colour themes, the exercise windows, the help page and the
// ways the program ends.
#include "TrainerFixture.h"

#include "common/desktop/Installed.h"
#include "common/widgets/Colors.h"
#include "files/WordFiles.h"
#include "tests/support/FullDisk.h"
#include "tests/support/UrlRecorder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <cstdlib>

using namespace trainertest;
using common::SystemColor;

namespace {

// Two word pairs for a vocabulary file. With the direction line "0" the quiz asks the first word
// of a pair ("sun"), and with "1" it asks the second ("slnko").
const QList<QVariantList> kWords{{QStringLiteral("sun"), QStringLiteral("slnko")},
                                 {QStringLiteral("moon"), QStringLiteral("mesiac")}};

// Shorthand for a platform colour in the data tables, where a theme takes a system colour instead
// of a fixed one.
QColor System(SystemColor color)
{
    return common::SystemColorValue(color);
}

}  // namespace

// Drives the main window through Fixture. The tests expect setup.dll to be read at start and
// written only by the close box or by the panel's Ok (Command11), never by Koniec (the "end"
// action).
class TrainerSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void startsFromTheSetupFile_data();
    void startsFromTheSetupFile();
    void thirdLineComesBackByteForByte_data();
    void thirdLineComesBackByteForByte();
    void koniecWritesNothing();
    void closeBoxAndPanelOkWriteThreeLines();
    void unwritableSetupFileIsReportedOnce();
    void fullDiskKeepsTheSetupFile_data();
    void fullDiskKeepsTheSetupFile();
    void pendingEditIsStoredAtTheEnd_data();
    void pendingEditIsStoredAtTheEnd();
    void themes_data();
    void themes();
    void themesLeaveButtonsAndSamples();
    void everyCaptionLabelAndLineCanBeRead_data();
    void everyCaptionLabelAndLineCanBeRead();
    void exerciseWindowsComeAndGo();
    void exerciseWindowsComeAfterTheFirstPaint();
    void helpPage();
};

// Buttons map to theme digits as OptionN to N − 3 (Option3 is 0, Option12 is 9), so "0\r\n4"
// starts English first in Option7. A missing file or line falls back to direction 1 and theme 3
// (Option6). The written column is what Ok stores: line ends become CR LF, a theme line that is no
// digit, such as "7x", goes back as it was while the default theme shows, an empty direction
// becomes "1", and lines past the third, like y after a lone CR, are dropped.
void TrainerSettingsTest::startsFromTheSetupFile_data()
{
    QTest::addColumn<QByteArray>("content");  // a null array: no file at all
    QTest::addColumn<QString>("question");    // the first word the quiz asks
    QTest::addColumn<QString>("option");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QByteArray>("written");
    // clang-format off
    QTest::newRow("English first in Žltá") << QByteArray("0\r\n4\r\nx\r\n") << "sun" << "Option7" << Bgr(0x00C0FFFF)
                                           << QByteArray("0\r\n4\r\nx\r\n");
    QTest::newRow("odd theme digit") << QByteArray("1\r\n7x\r\nq\r\n") << "slnko" << "Option6" << Bgr(0x00C0C0FF)
                                     << QByteArray("1\r\n7x\r\nq\r\n");
    QTest::newRow("empty direction line") << QByteArray("\r\n2\r\n\r\n") << "slnko" << "Option5" << Bgr(0)
                                          << QByteArray("1\r\n2\r\n\r\n");
    QTest::newRow("carriage returns only") << QByteArray("0\r4\rx") << "sun" << "Option7" << Bgr(0x00C0FFFF)
                                           << QByteArray("0\r\n4\r\nx\r\n");
    QTest::newRow("line feeds only") << QByteArray("0\n4\nkeep\n") << "sun" << "Option7" << Bgr(0x00C0FFFF)
                                     << QByteArray("0\r\n4\r\nkeep\r\n");
    QTest::newRow("mixed line ends") << QByteArray("0\n4\r\nx\ry\r\n") << "sun" << "Option7" << Bgr(0x00C0FFFF)
                                     << QByteArray("0\r\n4\r\nx\r\n");
    QTest::newRow("missing") << QByteArray() << "slnko" << "Option6" << Bgr(0x00C0C0FF) << QByteArray("1\r\n3\r\n\r\n");
    QTest::newRow("empty") << QByteArray("") << "slnko" << "Option6" << Bgr(0x00C0C0FF) << QByteArray("1\r\n3\r\n\r\n");
    QTest::newRow("two lines") << QByteArray("0\n4") << "sun" << "Option7" << Bgr(0x00C0FFFF)
                               << QByteArray("0\r\n4\r\n\r\n");
    QTest::newRow("one line") << QByteArray("0\r\n") << "sun" << "Option6" << Bgr(0x00C0C0FF)
                              << QByteArray("0\r\n3\r\n\r\n");
    QTest::newRow("Sivá") << QByteArray("0\r\n7\r\n\r\n") << "sun" << "Option10" << System(SystemColor::ButtonFace)
                          << QByteArray("0\r\n7\r\n\r\n");
    // clang-format on
}

// Checks the start state (the checked theme button and the window colour). It then checks the
// direction through the first question asked after opening the vocabulary and pressing Command7,
// and finally what the panel's Ok writes.
void TrainerSettingsTest::startsFromTheSetupFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, option);
    QFETCH(QColor, background);
    Fixture fixture;
    // A null array means no file is written at all. This differs from the "empty" row, which
    // writes an empty file, though both end in the same defaults.
    if (!content.isNull())
        fixture.WriteSetup(content);
    const QString path = fixture.Vocabulary(QStringLiteral("two.ang"), kWords);
    fixture.Start();
    QVERIFY(fixture.Get<QRadioButton>(option.toLatin1().constData())->isChecked());
    QCOMPARE(WindowColor(fixture.window()->centralWidget()), background);
    fixture.OpenThroughDialog(path);
    fixture.Click("Command7");
    QTEST(fixture.Text("otazka"), "question");
    // Starting the quiz and asking must raise no message box.
    QCOMPARE(fixture.answerer.Messages(), QStringList());
    fixture.Action("nastav")->trigger();
    fixture.Click("Command11");
    // Ok also hides the panel frame Frame4, not only writes the file.
    QVERIFY(!fixture.Shown("Frame4"));
    QTEST(fixture.ReadSetup(), "written");
}

// The third line is never interpreted, so any bytes must come back exactly as they were read. This
// includes a zero byte, bytes above 127 and a run of 40000 bytes.
void TrainerSettingsTest::thirdLineComesBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("Central European bytes") << QByteArray("\x8a\x9e\xe8\xf9");
    QTest::newRow("UTF-8 text") << QByteArray("čučoriedka");
    QTest::newRow("control bytes") << QByteArray("\x00\x01\x7f\xff", 4);
    QTest::newRow("spaces") << QByteArray("  a b  ");
    QTest::newRow("long") << QByteArray(40000, 'z');
}

void TrainerSettingsTest::thirdLineComesBackByteForByte()
{
    QFETCH(QByteArray, extra);
    Fixture fixture;
    fixture.WriteSetup("0\r\n1\r\n" + extra + "\r\n");
    fixture.Start();
    // close() returning true means the window accepted the close, and that is the step that writes
    // the file here.
    QVERIFY(fixture.window()->close());
    QCOMPARE(fixture.ReadSetup(), "0\r\n1\r\n" + extra + "\r\n");
}

// Koniec ends the program (one ProgramEnded) without saving. The direction sj and theme Option8
// picked in the panel are lost, the file keeps its original bytes, and no message appears.
void TrainerSettingsTest::koniecWritesNothing()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n4\r\nkeep\r\n");
    fixture.Start();
    QSignalSpy ended(fixture.window(), &trainer::MainWindow::ProgramEnded);
    fixture.Action("nastav")->trigger();
    QTest::mouseClick(fixture.Get<QRadioButton>("sj"), Qt::LeftButton);
    QTest::mouseClick(fixture.Get<QRadioButton>("Option8"), Qt::LeftButton);
    fixture.Action("end")->trigger();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(fixture.ReadSetup(), QByteArray("0\r\n4\r\nkeep\r\n"));
    QCOMPARE(fixture.answerer.Messages(), QStringList());
}

// With no file at start, Ok writes the defaults and does not end the program. Later clicks store
// nothing until the close box, which both ends the program and writes "0" for ang and "9" for
// Option12.
void TrainerSettingsTest::closeBoxAndPanelOkWriteThreeLines()
{
    Fixture fixture;
    fixture.Start();
    QSignalSpy ended(fixture.window(), &trainer::MainWindow::ProgramEnded);
    QVERIFY(!fixture.SetupExists());
    fixture.Action("nastav")->trigger();
    fixture.Click("Command11");
    QCOMPARE(fixture.ReadSetup(), QByteArray("1\r\n3\r\n\r\n"));
    QCOMPARE(ended.count(), 0);

    fixture.Action("nastav")->trigger();
    QTest::mouseClick(fixture.Get<QRadioButton>("ang"), Qt::LeftButton);
    QTest::mouseClick(fixture.Get<QRadioButton>("Option12"), Qt::LeftButton);
    QCOMPARE(fixture.ReadSetup(), QByteArray("1\r\n3\r\n\r\n"));  // a click only takes effect, it stores nothing
    QVERIFY(fixture.window()->close());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(fixture.ReadSetup(), QByteArray("0\r\n9\r\n\r\n"));
    // Only setup.dll matches setup*, so saving leaves no side file next to it.
    QCOMPARE(QDir(fixture.Path(QString())).entryList({QStringLiteral("setup*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("setup.dll")});
}

// A folder named setup.dll makes the save on close fail. The failure must give exactly one message
// box, titled Lexora, whose Slovak text names the file and says a folder of the same name is in
// the way.
void TrainerSettingsTest::unwritableSetupFileIsReportedOnce()
{
    Fixture fixture;
    QVERIFY(QDir(fixture.Path(QString())).mkdir(QStringLiteral("setup.dll")));
    fixture.Start();
    QSignalSpy ended(fixture.window(), &trainer::MainWindow::ProgramEnded);
    // The theme is clicked without opening the panel, so only the close box carries the change
    // into the save.
    QTest::mouseClick(fixture.Get<QRadioButton>("Option4"), Qt::LeftButton);
    QVERIFY(fixture.window()->close());
    QCOMPARE(ended.count(), 1);
    const QStringList messages = fixture.answerer.Messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0],
             QStringLiteral("Nastavenia sa nepodarilo uložiť do súboru „setup.dll“: "
                            "na tom mieste je priečinok s rovnakým menom"));
    QCOMPARE(fixture.answerer.seen[0].title, QStringLiteral("Lexora"));
}

// Both ways of saving must behave the same on a full disk.
void TrainerSettingsTest::fullDiskKeepsTheSetupFile_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("panel Ok") << false;
    QTest::newRow("close box") << true;
}

void TrainerSettingsTest::fullDiskKeepsTheSetupFile()
{
    QFETCH(bool, closeBox);
    Fixture fixture;
    fixture.WriteSetup("0\r\n4\r\nkeep\r\n");
    fixture.Start();
    fixture.Action("nastav")->trigger();
    QTest::mouseClick(fixture.Get<QRadioButton>("Option8"), Qt::LeftButton);
    {
        // The zero-byte limit lasts only inside this block. The save fails with EFBIG, while
        // ReadSetup below reads without the limit.
        const testsupport::FileSizeLimit full(0);
        if (closeBox)
            QVERIFY(fixture.window()->close());
        else
            fixture.Click("Command11");
    }
    // The failed save leaves the previous contents whole, not a truncated file.
    QCOMPARE(fixture.ReadSetup(), QByteArray("0\r\n4\r\nkeep\r\n"));
    QCOMPARE(
        fixture.answerer.Messages(),
        QStringList{
            QStringLiteral("Nastavenia sa nepodarilo uložiť do súboru „setup.dll“: %1").arg(qt_error_string(EFBIG))});
    // The pattern *setup* also catches a temporary file whose name merely contains setup, so none
    // may be left after the failure.
    QCOMPARE(QDir(fixture.Path(QString())).entryList({QStringLiteral("*setup*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("setup.dll")});
}

void TrainerSettingsTest::pendingEditIsStoredAtTheEnd_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("close box") << true;
    QTest::newRow("Koniec") << false;
}

// An edit typed after Command1 and left pending is written to the vocabulary when the program
// ends, by either the close box or Koniec. The stored row has the odpoved text first and the
// otazka text second. Only the close box also creates setup.dll, since Koniec saves no settings.
void TrainerSettingsTest::pendingEditIsStoredAtTheEnd()
{
    QFETCH(bool, closeBox);
    Fixture fixture;
    const QString path = fixture.StartWith(QStringLiteral("two.ang"), kWords);
    fixture.Click("Command1");
    fixture.Type("otazka", QStringLiteral("slniečko"));
    fixture.Type("odpoved", QStringLiteral("sunshine"));
    QSignalSpy ended(fixture.window(), &trainer::MainWindow::ProgramEnded);
    if (closeBox)
        QVERIFY(fixture.window()->close());
    else
        fixture.Action("end")->trigger();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(files::ReadRows(path).first(), (QVariantList{QStringLiteral("sunshine"), QStringLiteral("slniečko")}));
    QCOMPARE(fixture.SetupExists(), closeBox);
}

// Each row gives the button, the digit shown in Text11, the background of the main window and its
// frames, the base colour of the text boxes, the base colour of Text2 and the label text colour.
// Text2 keeps the system window colour except in Červená and Žltá, and the label text colour
// differs only in Čierna.
void TrainerSettingsTest::themes_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("boxes");
    QTest::addColumn<QColor>("typed");
    QTest::addColumn<QColor>("labelText");
    const QColor window = System(SystemColor::WindowBackground);
    // clang-format off
    QTest::newRow("Červená") << "Option3" << "0" << Bgr(0x008080FF) << Bgr(0x00FFC0C0) << Bgr(0x00C0C0FF) << Bgr(0);
    QTest::newRow("Biela") << "Option4" << "1" << System(SystemColor::TitleBarText) << Bgr(0x00FF80FF) << window << Bgr(0);
    QTest::newRow("Čierna") << "Option5" << "2" << Bgr(0) << Bgr(0x00C0FFFF) << window << Bgr(0x00FFFFFF);
    QTest::newRow("Ružová") << "Option6" << "3" << Bgr(0x00C0C0FF) << Bgr(0x00C0FFFF) << window << Bgr(0);
    QTest::newRow("Žltá") << "Option7" << "4" << Bgr(0x00C0FFFF) << Bgr(0x00C0C0FF) << Bgr(0x00C0C0FF) << Bgr(0);
    QTest::newRow("Zelená") << "Option8" << "5" << Bgr(0x00C0FFC0) << Bgr(0x00C0FFFF) << window << Bgr(0);
    QTest::newRow("Fialová") << "Option9" << "6" << Bgr(0x00FFC0C0) << Bgr(0x00C0FFFF) << window << Bgr(0);
    QTest::newRow("Sivá") << "Option10" << "7" << System(SystemColor::ButtonFace) << Bgr(0x00C0FFFF) << window << Bgr(0);
    QTest::newRow("modrá") << "Option11" << "8" << Bgr(0x00FFFFC0) << Bgr(0x00C0FFFF) << window << Bgr(0);
    QTest::newRow("Orgován") << "Option12" << "9" << Bgr(0x00FF80FF) << Bgr(0x00C0FFFF) << window << Bgr(0);
    // clang-format on
}

void TrainerSettingsTest::themes()
{
    QFETCH(QString, option);
    QFETCH(QColor, background);
    QFETCH(QColor, boxes);
    QFETCH(QColor, typed);
    QFETCH(QColor, labelText);
    Fixture fixture;
    // Start from a theme that shares no colour with the ones under test where it can.
    fixture.WriteSetup(option == QLatin1String("Option11") ? "1\r\n1\r\n\r\n" : "1\r\n8\r\n\r\n");
    fixture.Start();
    fixture.Action("nastav")->trigger();
    QTest::mouseClick(fixture.Get<QRadioButton>(option.toLatin1().constData()), Qt::LeftButton);
    // The clicked theme's digit shows in Text11 at once, before anything is saved.
    QTEST(fixture.Text("Text11"), "digit");

    QCOMPARE(WindowColor(fixture.window()->centralWidget()), background);
    // The frames and both direction buttons are filled with the background as well.
    for (const char* area : {"Frame1", "Frame2", "Frame4", "Frame5", "Frame6", "ang", "sj"})
        QVERIFY2(WindowColor(fixture.Get(area)) == background, area);
    // The direction buttons as drawn: the theme's colour around their round mark.
    for (const char* option : {"ang", "sj"})
        QCOMPARE(DrawnCorner(fixture.Get(option)), background);
    // The question, the answer and the four other boxes share the theme's box colour.
    for (const char* box : {"otazka", "odpoved", "Text3", "Text4", "Text5", "Text6"})
        QVERIFY2(BaseColor(fixture.Get(box)) == boxes, box);
    QCOMPARE(BaseColor(fixture.Get("Text2")), typed);
    // Label1 to Label10 take both the background and the theme's label text colour.
    for (int i = 1; i <= 10; ++i) {
        const QByteArray name = "Label" + QByteArray::number(i);
        QVERIFY2(WindowColor(fixture.Get(name.constData())) == background, name.constData());
        QVERIFY2(TextColor(fixture.Get(name.constData())) == labelText, name.constData());
    }
    // The other three windows take the background too.
    for (const char* name : {"MainFrm", "Form1", "Form2"}) {
        QWidget* exercise = fixture.ExerciseWindow(name);
        QVERIFY2(exercise, name);
        QVERIFY2(WindowColor(exercise) == background, name);
        QVERIFY2(!exercise->isVisible(), name);
    }
    // Inside the dictionary window, the frame, its two labels and the grid take the background.
    // The grid's cells take it too, through its base colour.
    QWidget* dictionary = fixture.ExerciseWindow("MainFrm");
    for (const char* name : {"Frame1", "Label1", "Label2", "DBGrid1"}) {
        QWidget* control = dictionary->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(control, name);
        QVERIFY2(WindowColor(control) == background, name);
    }
    QCOMPARE(BaseColor(dictionary->findChild<QWidget*>(QStringLiteral("DBGrid1"))), background);
    // The dictation window's label follows the theme as well.
    QWidget* sentenceLabel = fixture.ExerciseWindow("Form2")->findChild<QWidget*>(QStringLiteral("Label1"));
    QVERIFY(sentenceLabel);
    QCOMPARE(WindowColor(sentenceLabel), background);
    // Their menu bars keep the system's colours, as on Windows.
    for (const char* name : {"MainFrm", "Form2"}) {
        auto* menuBar = fixture.ExerciseWindow(name)->findChild<QMenuBar*>();
        QVERIFY2(menuBar, name);
        // QApplication::palette(widget) gives the application palette for that widget's class,
        // which is what the menu bar would show if no theme touched it.
        const QPalette system = QApplication::palette(menuBar);
        QVERIFY2(WindowColor(menuBar) == system.color(QPalette::Window), name);
        QVERIFY2(menuBar->palette().color(QPalette::Button) == system.color(QPalette::Button), name);
    }
}

void TrainerSettingsTest::everyCaptionLabelAndLineCanBeRead_data()
{
    QTest::addColumn<QByteArray>("digit");
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        QTest::newRow(digit) << QByteArray(digit);
}

// Text or lines drawn in `text` on `background` can be told apart by the eye: lightness 0 to 255.
static void VerifyReadable(const QWidget* control, const QString& where,
                           QPalette::ColorRole background = QPalette::Window,
                           QPalette::ColorRole text = QPalette::WindowText)
{
    // The foreground and background lightness must differ by at least 96 out of 255. Black text
    // (0) on a background of lightness 120 gives 120 and passes; on a background of lightness 80
    // it fails.
    constexpr int kReadable = 96;
    const int contrast =
        std::abs(control->palette().color(background).lightness() - control->palette().color(text).lightness());
    QVERIFY2(contrast >= kReadable, qPrintable(QStringLiteral("%1: contrast %2").arg(where).arg(contrast)));
}

// Runs for all ten theme digits and checks every caption and label in every window, so a colour
// change that makes text unreadable in any theme fails here.
void TrainerSettingsTest::everyCaptionLabelAndLineCanBeRead()
{
    QFETCH(QByteArray, digit);
    Fixture fixture;
    fixture.WriteSetup("1\r\n" + digit + "\r\n\r\n");
    fixture.Start();
    fixture.Action("nastav")->trigger();
    QCOMPARE(fixture.Text("Text11"), QString::fromLatin1(digit));

    // The main window: the frames' captions, the labels and the statistics rules.
    for (const char* name : {"Frame1", "Frame2", "Frame4", "Frame5", "Frame6", "Label1", "Label2", "Label3", "Label4",
                             "Label5", "Label6", "Label7", "Label8", "Label9", "Label10"})
        VerifyReadable(fixture.Get(name), QString::fromLatin1(name));
    int rules = 0;
    // The horizontal lines inside Frame2 are the statistics rules, checked with the default window
    // and window-text roles.
    for (const QFrame* line : fixture.Get("Frame2")->findChildren<QFrame*>()) {
        if (line->frameShape() == QFrame::HLine) {
            VerifyReadable(line, QStringLiteral("statistics rule %1").arg(++rules));
        }
    }
    // Without this check, a layout with no such lines would pass without checking anything.
    QVERIFY(rules > 0);
    // The dictation window and the dictionary.
    QVERIFY(fixture.WaitForExerciseWindows());
    VerifyReadable(fixture.ExerciseWindow("Form2")->findChild<QWidget*>(QStringLiteral("Label1")),
                   QStringLiteral("Form2.Label1"));
    QWidget* dictionary = fixture.ExerciseWindow("MainFrm");
    for (const char* name : {"Frame1", "Label1", "Label2"})
        VerifyReadable(dictionary->findChild<QWidget*>(QLatin1String(name)),
                       QStringLiteral("MainFrm.") + QLatin1String(name));
    // The grid draws its cells with the Base and Text roles rather than Window and WindowText.
    VerifyReadable(dictionary->findChild<QWidget*>(QStringLiteral("DBGrid1")), QStringLiteral("MainFrm.DBGrid1"),
                   QPalette::Base, QPalette::Text);
}

// Theme clicks must leave certain controls alone: the buttons, the Text10 box and the panel's
// sample swatches. Each keeps its first colour or its fixed value through three different themes
// in a row.
void TrainerSettingsTest::themesLeaveButtonsAndSamples()
{
    Fixture fixture;
    fixture.Start();
    const QColor buttonFace = fixture.Get("Command8")->palette().color(QPalette::Button);
    const QColor hidden = BaseColor(fixture.Get("Text10"));
    for (const char* option : {"Option5", "Option3", "Option9"}) {
        fixture.Get<QRadioButton>(option)->click();
        QCOMPARE(fixture.Get("Command8")->palette().color(QPalette::Button), buttonFace);
        QCOMPARE(fixture.Get("Command11")->palette().color(QPalette::Button), buttonFace);
        QCOMPARE(BaseColor(fixture.Get("Text10")), hidden);
        // Label11 and Option5 keep their own fixed colours whatever theme is active. Option3's
        // mark is drawn around in Label11's colour.
        QCOMPARE(WindowColor(fixture.Get("Label11")), Bgr(0x008080FF));
        QCOMPARE(WindowColor(fixture.Get("Option5")), Bgr(0));
        QCOMPARE(DrawnCorner(fixture.Get("Option5")), Bgr(0));
        QCOMPARE(DrawnCorner(fixture.Get("Option3")), WindowColor(fixture.Get("Label11")));
        QCOMPARE(TextColor(fixture.Get("Label13")), System(SystemColor::HighlightedText));
        QCOMPARE(TextColor(fixture.Get("Label14")), Bgr(0x00FFFFFF));
        QCOMPARE(WindowColor(fixture.Get("Label18")), System(SystemColor::ButtonFace));
        QCOMPARE(WindowColor(fixture.Get("Label20")), Bgr(0x00FF80FF));
    }
}

// Each exercise window starts hidden, and its menu item shows it beside the main window. Closing
// it destroys it. It is made again either hidden, by the next theme click, or shown, by the menu,
// each time in the current theme's colour.
void TrainerSettingsTest::exerciseWindowsComeAndGo()
{
    Fixture fixture;
    fixture.WriteSetup("1\r\n2\r\n\r\n");
    fixture.Start();
    QVERIFY(fixture.WaitForExerciseWindows());
    struct Exercise {
        const char* window;
        const char* item;
    };
    for (const Exercise& exercise :
         {Exercise{"Form2", "lisning"}, Exercise{"Form1", "hangman"}, Exercise{"MainFrm", "slovnik"}}) {
        // A QPointer turns null when its widget is destroyed, which is how the test sees that
        // closing deleted the window.
        QPointer<QWidget> first = fixture.ExerciseWindow(exercise.window);
        QVERIFY2(first && !first->isVisible(), exercise.window);
        fixture.Action(exercise.item)->trigger();
        QVERIFY2(first->isVisible(), exercise.window);
        QVERIFY(fixture.window()->isVisible());

        // Closed by its own button, it is gone; the next colour click brings it back hidden, coloured.
        first->close();
        // QTRY polls while events are processed, since the destruction may only follow once the
        // event loop runs.
        QTRY_VERIFY2(!first, exercise.window);
        QVERIFY(!fixture.ExerciseWindow(exercise.window));
        // Option8 is the theme whose background is 0x00C0FFC0 in the themes table.
        fixture.Get<QRadioButton>("Option8")->click();
        QWidget* again = fixture.ExerciseWindow(exercise.window);
        QVERIFY2(again && !again->isVisible(), exercise.window);
        QCOMPARE(WindowColor(again), Bgr(0x00C0FFC0));

        // Closed and shown again from the menu, it is made anew and coloured at once.
        again->close();
        QTRY_VERIFY(!fixture.ExerciseWindow(exercise.window));
        fixture.Action(exercise.item)->trigger();
        QWidget* shown = fixture.ExerciseWindow(exercise.window);
        QVERIFY2(shown && shown->isVisible(), exercise.window);
        QCOMPARE(WindowColor(shown), Bgr(0x00C0FFC0));
        // Switching to Option5 makes the next round's Option8 click change the checked button,
        // instead of hitting a button that is already checked.
        fixture.Get<QRadioButton>("Option5")->click();
    }
    // Ending with the exercise windows showing still ends the program.
    QSignalSpy ended(fixture.window(), &trainer::MainWindow::ProgramEnded);
    // Koniec must still end the program while exercise windows are showing.
    fixture.Action("end")->trigger();
    QCOMPARE(ended.count(), 1);
}

void TrainerSettingsTest::exerciseWindowsComeAfterTheFirstPaint()
{
    Fixture fixture;
    fixture.WriteSetup("1\r\n8\r\n\r\n");
    // Built, the main window holds none of them yet: making them would hold up its first showing.
    trainer::MainWindow window;
    for (const char* name : {"MainFrm", "Form1", "Form2"})
        QVERIFY2(!window.findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly), name);
    window.show();
    // Waits until the window is on screen; the exercise windows are expected only after this
    // point.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once it has painted itself they are there, hidden, in the theme's colour.
    for (const char* name : {"MainFrm", "Form1", "Form2"}) {
        QWidget* exercise = nullptr;
        QTRY_VERIFY2((exercise = window.findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly)), name);
        QVERIFY2(!exercise->isVisible(), name);
        // Theme 8 from the setup file has the background 0x00FFFFC0 (Option11 in the themes
        // table).
        QCOMPARE(WindowColor(exercise), Bgr(0x00FFFFC0));
    }
}

// Help opens a local page through QDesktopServices. A recorder takes the file URLs in place of a
// browser, so the test can see which page would open.
void TrainerSettingsTest::helpPage()
{
    testsupport::UrlRecorder recorder;
    // Registering the handler before the fixture starts sends every file URL to the recorder's
    // Open slot.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
    Fixture fixture;
    fixture.Start();
    // No page in the working folder: the quiz's page installed with the program.
    fixture.Action("Help")->trigger();
    const QUrl installed =
        QUrl::fromLocalFile(desktop::InstalledFolder(QStringLiteral("help")) + QStringLiteral("/kviz.htm"));
    QCOMPARE(recorder.opened, QList<QUrl>{installed});
    // The school's own contents in the working folder come first.
    QFile page(fixture.Path(QStringLiteral("index.htm")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    fixture.Action("Help")->trigger();
    // The handler is removed before the checks, so a failing comparison cannot leave it pointing
    // at the recorder after the recorder is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.opened, (QList<QUrl>{installed, QUrl::fromLocalFile(fixture.Path(QStringLiteral("index.htm")))}));
    // Neither Help call may raise a message box.
    QCOMPARE(fixture.answerer.seen.size(), 0);
}

// Widgets are built here, so this test needs a full GUI application, unlike the rules test.
QTEST_MAIN(TrainerSettingsTest)
#include "test_trainer_settings.moc"
