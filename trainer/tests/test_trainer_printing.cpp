// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson on paper: the sheets themselves, read back from PDF, and the window that prints them.
#include "TrainerFixture.h"

#include "common/DataError.h"
#include "files/WordFiles.h"
#include "tests/support/PdfText.h"
#include "trainer/LessonSheet.h"
#include "trainer/PrintWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace trainertest;
using trainer::LessonSheet;
using trainer::SheetKind;
using trainer::SheetOptions;
using trainer::SheetWord;

namespace {

// Forty-five pairs in which no word is part of another word or of the sheet's own texts, so that a
// word found on the sheet is that word.
const QStringList kEnglish = {"house",  "window",  "door",     "table",  "chair",  "bread",   "water",  "apple",
                              "garden", "river",   "mountain", "forest", "flower", "street",  "school", "teacher",
                              "pencil", "kitchen", "bottle",   "butter", "cheese", "summer",  "winter", "autumn",
                              "spring", "yellow",  "purple",   "orange", "monkey", "rabbit",  "horse",  "sheep",
                              "cloud",  "thunder", "island",   "bridge", "castle", "village", "pocket", "ladder",
                              "mirror", "candle",  "blanket",  "pillow", "basket"};
const QStringList kSlovak = {"dom",     "okno",    "dvere",   "stôl",     "stolička", "chlieb", "voda",   "jablko",
                             "záhrada", "rieka",   "hora",    "les",      "kvet",     "ulica",  "škola",  "učiteľ",
                             "ceruzka", "kuchyňa", "fľaša",   "maslo",    "syr",      "leto",   "zima",   "jeseň",
                             "jar",     "žltá",    "fialová", "pomaranč", "opica",    "zajac",  "kôň",    "ovca",
                             "mrak",    "hrom",    "ostrov",  "most",     "zámok",    "dedina", "vrecko", "rebrík",
                             "zrkadlo", "sviečka", "deka",    "vankúš",   "košík"};

QList<SheetWord> Words(int count = int(kEnglish.size()))
{
    QList<SheetWord> words;
    for (int i = 0; i < count; ++i)
        words.append({kEnglish[i], kSlovak[i]});
    return words;
}

QList<QVariantList> Rows(int count = int(kEnglish.size()))
{
    QList<QVariantList> rows;
    for (const SheetWord& word : Words(count))
        rows.append({word.english, word.slovak});
    return rows;
}

// The words of a text, in order; a ligature the sheet's face draws ("ﬂ" in "ﬂower") read as its letters.
QStringList Tokens(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC)
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

int PageCount(const QString& text)
{
    return int(text.count(u'\f'));
}

// A printer that writes `pdf`, as the print dialog's "Print to File (PDF)" does.
void PrintToPdf(QPrinter& printer, const QString& pdf)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
}

// The window of "Tlačiť…", opened from the trainer's File menu.
trainer::PrintWindow* OpenPrintWindow(Fixture& fixture)
{
    fixture.Action("tlac")->trigger();
    return qobject_cast<trainer::PrintWindow*>(fixture.ExerciseWindow("PrintWindow"));
}

// Prints the sheet as a PDF, as the print dialog's "Print to File (PDF)" does.
bool PrintPdf(const LessonSheet& sheet, const SheetOptions& options, const QString& pdf, QString* reason,
              const QPageRanges& pages = {}, int copies = 1)
{
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageRanges(pages);
    return sheet.Print(printer, options, reason, copies);
}

// Prints the sheet to a PDF and reads it back; nothing, and the reason, when either fails.
std::optional<QString> PrintAndRead(const LessonSheet& sheet, const SheetOptions& options, const QString& pdf,
                                    QString* reason)
{
    if (!PrintPdf(sheet, options, pdf, reason))
        return std::nullopt;
    std::optional<QString> text = testsupport::PdfText(pdf);
    if (!text)
        *reason = QStringLiteral("pdftotext cannot read ") + pdf;
    return text;
}

SheetOptions Options(SheetKind kind, bool fromEnglish = true)
{
    SheetOptions options;
    options.kind = kind;
    options.fromEnglish = fromEnglish;
    return options;
}

// What a pupil sees on the paper: the questions of the direction, and the answers.
QStringList Questions(bool fromEnglish)
{
    return fromEnglish ? kEnglish : kSlovak;
}

QStringList Answers(bool fromEnglish)
{
    return fromEnglish ? kSlovak : kEnglish;
}

}  // namespace

class TrainerPrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sheetOnPaper_data();
    void sheetOnPaper();
    void shuffleChangesTheOrderNotTheSet_data();
    void shuffleChangesTheOrderNotTheSet();
    void longLessonRepeatsTheHeadings();
    void copiesInOrdersOfTheirOwn();
    void chosenPagesOnly();
    void lessonFromItsFile();
    void unwritablePdfIsRefused();

    void printWithoutALesson();
    void printThroughTheDialog_data();
    void printThroughTheDialog();
    void cancelledDialogPrintsNothing();
    void unsavedEditIsPrinted();
    void lessonGoneMeanwhileIsReported();
    void refusedFileIsReported();
    void emptyLessonPrintsNothing();

private:
    QTemporaryDir dir_;
};

void TrainerPrintingTest::initTestCase()
{
    QVERIFY(dir_.isValid());
}

void TrainerPrintingTest::sheetOnPaper_data()
{
    QTest::addColumn<bool>("test");
    QTest::addColumn<bool>("fromEnglish");
    QTest::newRow("word list from English") << false << true;
    QTest::newRow("word list from Slovak") << false << false;
    QTest::newRow("test from English") << true << true;
    QTest::newRow("test from Slovak") << true << false;
}

// The word list holds every question and answer; the test sheet every question, none of the answers,
// and a line for the pupil's name and score out of the number of words.
void TrainerPrintingTest::sheetOnPaper()
{
    QFETCH(bool, test);
    QFETCH(bool, fromEnglish);
    const LessonSheet sheet(QStringLiteral("zvieratá.ang"), Words());
    QString reason;
    const std::optional<QString> text =
        PrintAndRead(sheet, Options(test ? SheetKind::Test : SheetKind::WordList, fromEnglish),
                     dir_.filePath(QStringLiteral("sheet.pdf")), &reason);
    QVERIFY2(text, qPrintable(reason));
    const QStringList tokens = Tokens(*text);
    QVERIFY2(tokens.contains(QStringLiteral("zvieratá.ang")), qPrintable(*text));
    for (const QString& question : Questions(fromEnglish))
        QVERIFY2(tokens.contains(question), qPrintable(question));
    for (const QString& answer : Answers(fromEnglish))
        QVERIFY2(tokens.contains(answer) != test, qPrintable(answer));
    // The questions in the lesson's order, each under its number.
    int last = -1;
    for (const QString& question : Questions(fromEnglish)) {
        const int at = int(tokens.indexOf(question));
        QVERIFY2(at > last, qPrintable(question));
        last = at;
    }
    QCOMPARE(text->contains(QStringLiteral("Meno:")), test);
    QCOMPARE(text->contains(QStringLiteral("Body:")), test);
    if (test)
        QVERIFY2(text->contains(QStringLiteral("/ %1").arg(kEnglish.size())), qPrintable(*text));
    // The asked column's heading comes first.
    const qsizetype english = text->indexOf(QStringLiteral("Angličtina"));
    const qsizetype slovak = text->indexOf(QStringLiteral("Slovenčina"));
    QVERIFY(english >= 0 && slovak >= 0);
    QCOMPARE(english < slovak, fromEnglish);
}

void TrainerPrintingTest::shuffleChangesTheOrderNotTheSet_data()
{
    QTest::addColumn<bool>("test");
    QTest::newRow("word list") << false;
    QTest::newRow("test") << true;
}

void TrainerPrintingTest::shuffleChangesTheOrderNotTheSet()
{
    QFETCH(bool, test);
    const LessonSheet sheet(QStringLiteral("lekcia.ang"), Words());
    SheetOptions options = Options(test ? SheetKind::Test : SheetKind::WordList);
    options.shuffled = true;
    options.seed = 7;
    QString reason;
    const std::optional<QString> text =
        PrintAndRead(sheet, options, dir_.filePath(QStringLiteral("shuffled.pdf")), &reason);
    QVERIFY2(text, qPrintable(reason));
    const QStringList tokens = Tokens(*text);
    QList<std::pair<qsizetype, QString>> printed;
    for (const QString& word : kEnglish) {
        QVERIFY2(tokens.contains(word), qPrintable(word));
        printed.append({tokens.indexOf(word), word});
    }
    std::sort(printed.begin(), printed.end());
    QStringList order;
    for (const auto& [at, word] : printed)
        order << word;
    QVERIFY(order != kEnglish);
    QStringList expected;
    for (const SheetWord& word : sheet.Order(options))
        expected << word.english;
    QCOMPARE(order, expected);
    // Another seed, another order; the same seed, the same one.
    SheetOptions other = options;
    other.seed = 8;
    QVERIFY(sheet.Order(other).size() == sheet.Words().size());
    QStringList otherOrder;
    for (const SheetWord& word : sheet.Order(other))
        otherOrder << word.english;
    QVERIFY(otherOrder != expected);
    QCOMPARE(QSet<QString>(otherOrder.begin(), otherOrder.end()), QSet<QString>(kEnglish.begin(), kEnglish.end()));
    QStringList again;
    for (const SheetWord& word : sheet.Order(options))
        again << word.english;
    QCOMPARE(again, expected);
}

// A lesson longer than a page goes on over pages, each with the column headings and its number.
void TrainerPrintingTest::longLessonRepeatsTheHeadings()
{
    const LessonSheet sheet(QStringLiteral("dlhá.ang"), Words());
    for (const SheetKind kind : {SheetKind::WordList, SheetKind::Test}) {
        const QString pdf = dir_.filePath(QStringLiteral("long.pdf"));
        QString reason;
        const std::optional<QString> text = PrintAndRead(sheet, Options(kind), pdf, &reason);
        QVERIFY2(text, qPrintable(reason));
        const int pages = PageCount(*text);
        QVERIFY2(pages >= 2, qPrintable(*text));
        for (int page = 1; page <= pages; ++page) {
            const std::optional<QString> onPage = testsupport::PdfText(pdf, page);
            QVERIFY(onPage);
            QVERIFY2(onPage->contains(QStringLiteral("Angličtina")), qPrintable(*onPage));
            QVERIFY2(onPage->contains(QStringLiteral("Slovenčina")), qPrintable(*onPage));
            QVERIFY2(onPage->contains(QStringLiteral("Strana %1 z %2").arg(page).arg(pages)), qPrintable(*onPage));
        }
        // The title and the name line only once, at the top.
        QCOMPARE(text->count(QStringLiteral("dlhá.ang")), 1);
        QCOMPARE(text->count(QStringLiteral("Meno:")), kind == SheetKind::Test ? 1 : 0);
    }
}

// Each copy of a shuffled test has an order of its own, so that neighbours' sheets differ.
void TrainerPrintingTest::copiesInOrdersOfTheirOwn()
{
    const LessonSheet sheet(QStringLiteral("lekcia.ang"), Words(10));
    SheetOptions options = Options(SheetKind::Test);
    options.shuffled = true;
    options.seed = 3;
    const QString pdf = dir_.filePath(QStringLiteral("copies.pdf"));
    QString reason;
    QVERIFY2(PrintPdf(sheet, options, pdf, &reason, {}, 3), qPrintable(reason));
    const std::optional<QString> text = testsupport::PdfText(pdf);
    QVERIFY(text);
    QCOMPARE(PageCount(*text), 3);
    const QSet<QString> lesson(kEnglish.begin(), kEnglish.begin() + 10);
    QSet<QStringList> orders;
    for (int page = 1; page <= 3; ++page) {
        const std::optional<QString> onPage = testsupport::PdfText(pdf, page);
        QVERIFY(onPage);
        QStringList order;
        for (const QString& token : Tokens(*onPage)) {
            if (lesson.contains(token))
                order << token;
        }
        QCOMPARE(order.size(), lesson.size());
        QCOMPARE(QSet<QString>(order.begin(), order.end()), lesson);
        QVERIFY2(onPage->contains(QStringLiteral("Strana 1 z 1")), qPrintable(*onPage));
        orders.insert(order);
    }
    QCOMPARE(orders.size(), 3);
}

// The pages chosen in the print dialog are the ones printed; a choice past the lesson's end is refused
// before anything is printed.
void TrainerPrintingTest::chosenPagesOnly()
{
    const LessonSheet sheet(QStringLiteral("lekcia.ang"), Words());
    const QString pdf = dir_.filePath(QStringLiteral("second.pdf"));
    QPageRanges second;
    second.addPage(2);
    QString reason;
    QVERIFY2(PrintPdf(sheet, Options(SheetKind::WordList), pdf, &reason, second), qPrintable(reason));
    const std::optional<QString> text = testsupport::PdfText(pdf);
    QVERIFY(text);
    QCOMPARE(PageCount(*text), 1);
    QVERIFY2(text->contains(QStringLiteral("Strana 2 z 2")), qPrintable(*text));
    QVERIFY(Tokens(*text).contains(kEnglish.last()));
    QVERIFY(!Tokens(*text).contains(kEnglish.first()));

    QPageRanges past;
    past.addPage(5);
    const QString none = dir_.filePath(QStringLiteral("none.pdf"));
    QVERIFY(!PrintPdf(sheet, Options(SheetKind::WordList), none, &reason, past));
    QCOMPARE(reason, QStringLiteral("zvolené strany v lekcii nie sú (počet strán: 2)."));
    QVERIFY(!QFile::exists(none));
}

void TrainerPrintingTest::lessonFromItsFile()
{
    Fixture fixture;
    QList<QVariantList> rows = Rows(3);
    rows.append({QVariant(), QStringLiteral("prázdne")});  // a Null prints as nothing
    const QString path = fixture.Vocabulary(QStringLiteral("tri slová.ang"), rows);
    const LessonSheet sheet = LessonSheet::FromFile(path);
    QCOMPARE(sheet.Title(), QStringLiteral("tri slová.ang"));
    QCOMPARE(sheet.Words().size(), 4);
    QCOMPARE(sheet.Words()[2].english, QStringLiteral("door"));
    QCOMPARE(sheet.Words()[2].slovak, QStringLiteral("dvere"));
    QCOMPARE(sheet.Words()[3].english, QString());
    QVERIFY_THROWS_EXCEPTION(common::DataError, LessonSheet::FromFile(fixture.Path(QStringLiteral("nie je.ang"))));
}

void TrainerPrintingTest::unwritablePdfIsRefused()
{
    const LessonSheet sheet(QStringLiteral("lekcia.ang"), Words(3));
    const QString pdf = dir_.filePath(QStringLiteral("no folder/sheet.pdf"));
    QString reason;
    QVERIFY(!PrintPdf(sheet, SheetOptions(), pdf, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists(pdf));
}

void TrainerPrintingTest::printWithoutALesson()
{
    Fixture fixture;
    fixture.Start();
    fixture.Action("tlac")->trigger();
    QCOMPARE(fixture.answerer.Messages(), QStringList{QStringLiteral("Najprv otvorte súbor Lexora.")});
    QVERIFY(!fixture.ExerciseWindow("PrintWindow"));
}

namespace {

// Answers the print dialog as a user does: "Print to File (PDF)" chosen, the file's name typed, the
// number of copies set, and the dialog's own OK clicked; or Cancel, when `pdf` is empty.
class PrintDialogAnswerer : public QObject {
public:
    explicit PrintDialogAnswerer(QString pdf, int copies = 1) : pdf_(std::move(pdf)), copies_(copies)
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &PrintDialogAnswerer::Poll);
        timer_.start();
    }
    bool seen = false;
    QString problem;

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer_.stop();
        seen = true;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (pdf_.isEmpty() || !buttons) {
            problem = buttons ? QString() : QStringLiteral("no buttons");
            dialog->reject();
            return;
        }
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        const int toFile = printers ? printers->findText(QStringLiteral("PDF"), Qt::MatchContains) : -1;
        if (toFile < 0 || !name) {
            problem = QStringLiteral("no way to print to a file");
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(toFile);
        name->setText(pdf_);
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        if (!copies) {
            problem = QStringLiteral("no number of copies");
            dialog->reject();
            return;
        }
        copies->setValue(copies_);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    QString pdf_;
    int copies_;
    QTimer timer_;
};

// A click on an option's box, as a user clicks it: the middle of a wide option may be past its caption.
void ClickOption(QAbstractButton* option)
{
    QVERIFY(option);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->height() / 2, option->height() / 2));
    QVERIFY(option->isChecked());
}

}  // namespace

void TrainerPrintingTest::printThroughTheDialog_data()
{
    QTest::addColumn<bool>("test");
    QTest::addColumn<bool>("fromEnglish");
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<int>("copies");
    QTest::newRow("word list, from Slovak") << false << false << false << 1;
    QTest::newRow("test, from English, shuffled, two copies") << true << true << true << 2;
    QTest::newRow("test, from Slovak") << true << false << false << 1;
}

// The teacher opens a lesson, chooses the sheet in the window of "Tlačiť…" and prints it to a PDF
// through the print dialog: the sheet follows the quiz's direction.
void TrainerPrintingTest::printThroughTheDialog()
{
    QFETCH(bool, test);
    QFETCH(bool, fromEnglish);
    QFETCH(bool, shuffled);
    QFETCH(int, copies);
    Fixture fixture;
    fixture.WriteSetup(fromEnglish ? "0\r\n3\r\n\r\n" : "1\r\n3\r\n\r\n");
    fixture.StartWith(QStringLiteral("lekcia.ang"), Rows());
    auto* window = OpenPrintWindow(fixture);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowModality(), Qt::WindowModal);
    const QString label = window->findChild<QLabel*>(QStringLiteral("LessonLabel"))->text();
    QVERIFY2(label.contains(QStringLiteral("lekcia.ang")), qPrintable(label));
    QVERIFY2(label.contains(fromEnglish ? QStringLiteral("z angličtiny") : QStringLiteral("zo slovenčiny")),
             qPrintable(label));
    ClickOption(window->findChild<QRadioButton*>(test ? QStringLiteral("TestSheet") : QStringLiteral("WordList")));
    if (shuffled)
        ClickOption(window->findChild<QCheckBox*>(QStringLiteral("Shuffle")));

    const QString pdf = fixture.Path(QStringLiteral("vytlačené.pdf"));
    fixture.answerer.Clear();
    PrintDialogAnswerer answerer(pdf, copies);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("PrintButton")), Qt::LeftButton);
    QVERIFY(answerer.seen);
    QVERIFY2(answerer.problem.isEmpty(), qPrintable(answerer.problem));
    QVERIFY2(fixture.answerer.Messages().isEmpty(), qPrintable(fixture.answerer.Messages().join(u'\n')));

    const std::optional<QString> text = testsupport::PdfText(pdf);
    QVERIFY(text);
    const QStringList tokens = Tokens(*text);
    QList<qsizetype> places;
    for (const QString& question : Questions(fromEnglish)) {
        QCOMPARE(tokens.count(question), copies);
        places << tokens.indexOf(question);
    }
    for (const QString& answer : Answers(fromEnglish))
        QVERIFY2(tokens.contains(answer) != test, qPrintable(answer));
    QCOMPARE(std::is_sorted(places.begin(), places.end()), !shuffled);
    QCOMPARE(text->contains(QStringLiteral("Meno:")), test);

    // The window stays for another sheet, and closes with its button.
    QVERIFY(window->isVisible());
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
    QTRY_VERIFY(!fixture.ExerciseWindow("PrintWindow"));
}

void TrainerPrintingTest::cancelledDialogPrintsNothing()
{
    Fixture fixture;
    fixture.StartWith(QStringLiteral("lekcia.ang"), Rows(5));
    fixture.Action("tlac")->trigger();
    auto* window = fixture.ExerciseWindow("PrintWindow");
    QVERIFY(window);
    fixture.answerer.Clear();
    PrintDialogAnswerer answerer{QString()};
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("PrintButton")), Qt::LeftButton);
    QVERIFY(answerer.seen);
    QVERIFY(fixture.answerer.seen.isEmpty());
    QVERIFY(window->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!fixture.ExerciseWindow("PrintWindow"));
}

// A word typed into the question box and not yet stored is on the sheet, as it is on the screen.
void TrainerPrintingTest::unsavedEditIsPrinted()
{
    Fixture fixture;
    fixture.WriteSetup("0\r\n3\r\n\r\n");
    const QString path = fixture.StartWith(QStringLiteral("lekcia.ang"), Rows(5));
    fixture.Click("Command1");
    fixture.Type("otazka", QStringLiteral("cottage"));
    auto* window = OpenPrintWindow(fixture);
    QCOMPARE(files::ReadRows(path).first().first().toString(), QStringLiteral("cottage"));
    QVERIFY(window);
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, fixture.Path(QStringLiteral("upravené.pdf")));
    QVERIFY(window->PrintTo(printer));
    const std::optional<QString> text = testsupport::PdfText(printer.outputFileName());
    QVERIFY(text);
    QVERIFY(Tokens(*text).contains(QStringLiteral("cottage")));
    QVERIFY(!Tokens(*text).contains(QStringLiteral("house")));
}

// The file is read when the sheet is printed: one that went meanwhile is said, and nothing is printed.
void TrainerPrintingTest::lessonGoneMeanwhileIsReported()
{
    Fixture fixture;
    fixture.StartWith(QStringLiteral("lekcia.ang"), Rows(5));
    auto* window = OpenPrintWindow(fixture);
    QVERIFY(window);
    const QString lesson = fixture.Path(QStringLiteral("lekcia.ang"));
    QVERIFY(QFile::rename(lesson, lesson + QStringLiteral(".preč")));
    const QString pdf = fixture.Path(QStringLiteral("nič.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, pdf);
    fixture.answerer.Clear();
    QVERIFY(!window->PrintTo(printer));
    QCOMPARE(fixture.answerer.Messages().size(), 1);
    QVERIFY2(fixture.answerer.Messages().first().contains(QStringLiteral("lekcia.ang")),
             qPrintable(fixture.answerer.Messages().first()));
    QVERIFY(!QFile::exists(pdf));
}

// A PDF that cannot be written is said, with its name; the window stays for another try.
void TrainerPrintingTest::refusedFileIsReported()
{
    Fixture fixture;
    fixture.StartWith(QStringLiteral("lekcia.ang"), Rows(5));
    auto* window = OpenPrintWindow(fixture);
    QVERIFY(window);
    const QString pdf = fixture.Path(QStringLiteral("nie je/test.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, pdf);
    fixture.answerer.Clear();
    QVERIFY(!window->PrintTo(printer));
    QCOMPARE(fixture.answerer.Messages(),
             QStringList{QStringLiteral("Do súboru „%1“ sa nepodarilo tlačiť: tlačiareň alebo súbor sa nedá otvoriť.")
                             .arg(QDir::toNativeSeparators(pdf))});
    QVERIFY(window->isVisible());
}

void TrainerPrintingTest::emptyLessonPrintsNothing()
{
    Fixture fixture;
    fixture.StartWith(QStringLiteral("prázdna.ang"), {});
    auto* window = OpenPrintWindow(fixture);
    QVERIFY(window);
    const QString pdf = fixture.Path(QStringLiteral("prázdna.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, pdf);
    fixture.answerer.Clear();
    QVERIFY(!window->PrintTo(printer));
    QCOMPARE(fixture.answerer.Messages(),
             QStringList{QStringLiteral("V lekcii „prázdna.ang“ nie je žiadne slovo, nie je čo tlačiť.")});
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(TrainerPrintingTest)
#include "test_trainer_printing.moc"
