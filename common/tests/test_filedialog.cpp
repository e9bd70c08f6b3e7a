// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/DataControl.h"
#include "common/FileDialog.h"
#include "files/WordFiles.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SqlFixtures.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using common::DataControl;
using common::DataError;
using common::FileDialog;

namespace {
// The filter pairs a description with a pattern, split by a bar; NameFilter must turn it into the
// description followed by the pattern in parentheses, as nameFilterMatchesAnyLetterCase checks.
const QString kFilter = QStringLiteral("Súbor Lexora|*.ang");
}

class TestFileDialog : public QObject {
    Q_OBJECT

private:
    // Holds every file the tests make and lives as long as the test object, so the files made in
    // initTestCase stay for each test after it.
    QTemporaryDir dir_;
    // Vocabulary with two rows, so a bound field shows its second row only after one MoveNext.
    QString first_;
    // The upper-case name with one row shows that a chosen path opens whatever its letter case.
    QString second_;

    // Creates an empty vocabulary file in dir_ and then imports the rows; the tests read the
    // second value of each row back through the field named cesky.
    QString MakeFile(const QString& name, const QList<QVariantList>& rows)
    {
        const QString path = dir_.filePath(name);
        files::CreateFile(path, files::FileKind::Vocabulary);
        files::ImportRows(path, rows);
        return path;
    }

private slots:
    // Runs once before every other test, so a failing temporary folder stops the whole run here.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        first_ = MakeFile(QStringLiteral("prva.ang"), {{"dog", "pes"}, {"cat", "mačka"}});
        second_ = MakeFile(QStringLiteral("LEKCIA1.ANG"), {{"sun", "slnko"}});
    }

    // Each row gives a name and whether the pattern NameFilter writes should offer it.
    void nameFilterMatchesAnyLetterCase_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("offered");
        QTest::newRow("lower case") << "lekcia.ang" << true;
        QTest::newRow("upper case from an old disk") << "LEKCIA1.ANG" << true;
        QTest::newRow("mixed case") << "Lekcia.Ang" << true;
        QTest::newRow("other extension") << "lekcia.man" << false;
        QTest::newRow("extension inside the name") << "lekcia.ang.txt" << false;
    }
    // The regular expression is case-sensitive, so the upper-case and mixed-case rows pass only if
    // the pattern NameFilter writes covers each letter case itself.
    void nameFilterMatchesAnyLetterCase()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, offered);
        const QString filter = FileDialog::NameFilter(kFilter);
        QVERIFY2(filter.startsWith(QStringLiteral("Súbor Lexora (")), qPrintable(filter));
        // Everything after the first parenthesis, less the closing one, is the pattern list.
        const QString pattern = filter.section(u'(', 1).chopped(1);
        // The wildcard expression is anchored at both ends, so lekcia.ang.txt fails even though it
        // contains .ang.
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
        QCOMPARE(re.match(fileName).hasMatch(), offered);
    }

    // A second pair of the filter is a second file type; a description that names its patterns shows them.
    void filterOfTwoTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("offered");
        QTest::newRow("first type") << 0 << "lekcia.ang" << true;
        QTest::newRow("first type, not the second's") << 0 << "slova.csv" << false;
        QTest::newRow("second type, its first pattern") << 1 << "slova.csv" << true;
        QTest::newRow("second type, its second pattern in upper case") << 1 << "SLOVA.TSV" << true;
        QTest::newRow("second type, not the first's") << 1 << "lekcia.ang" << false;
    }
    void filterOfTwoTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, fileName);
        QFETCH(bool, offered);
        const QString filter = QStringLiteral("Súbor Lexora|*.ang|Tabuľky (*.csv *.tsv)|*.csv;*.tsv");
        const QStringList filters = FileDialog::NameFilters(filter);
        QCOMPARE(filters.size(), 2);
        // Taking the text after the last parenthesis skips a description that has its own
        // parentheses, such as Tabuľky (*.csv *.tsv), and each pattern is split off at a space.
        const QStringList patterns = filters.at(type).section(u'(', -1).chopped(1).split(u' ');
        const bool matched = std::any_of(patterns.begin(), patterns.end(), [&](const QString& pattern) {
            return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                .match(fileName)
                .hasMatch();
        });
        QCOMPARE(matched, offered);

        QWidget window;
        FileDialog dialog(QStringLiteral("CommonDialog1"), &window);
        dialog.Filter = filter;
        testsupport::ModalAnswerer answerer;
        // The answerer cancels the one file dialog ShowOpen raises and records what it offered.
        answerer.CancelFile();
        QVERIFY(!dialog.ShowOpen());
        QCOMPARE(answerer.seen.size(), 1);
        // The recorded types are the descriptions alone, without the pattern lists that
        // NameFilters adds.
        QCOMPARE(answerer.seen.at(0).buttons, (QStringList{"Súbor Lexora", "Tabuľky (*.csv *.tsv)"}));
    }

    void cancelOpenCancel()
    {
        QWidget window;
        // The DataControl is named dat and the FileDialog CommonDialog1, both children of the one
        // window.
        DataControl data(QStringLiteral("dat"), &window);
        FileDialog dialog(QStringLiteral("CommonDialog1"), &window);
        QLineEdit box(&window);
        testsupport::ModalAnswerer answerer;

        // A cancel is no failure: the first one in a window's life opens nothing.
        answerer.CancelFile();
        QVERIFY(!common::OpenChosenDatabase(dialog, data, kFilter, QStringLiteral("Anglictina")));
        QVERIFY(dialog.FileName.isEmpty());
        QVERIFY(!data.IsOpen());

        answerer.ChooseFile(first_);
        QVERIFY(common::OpenChosenDatabase(dialog, data, kFilter, QStringLiteral("Anglictina")));
        // Binds the box to the field cesky; MoveNext goes from pes in the first row to mačka in
        // the second.
        data.SetDataField(&box, QStringLiteral("cesky"));
        data.MoveNext();
        QCOMPARE(box.text(), QStringLiteral("mačka"));

        // A later cancel changes nothing.
        answerer.CancelFile();
        QVERIFY(!common::OpenChosenDatabase(dialog, data, kFilter, QStringLiteral("Anglictina")));
        QCOMPARE(dialog.FileName, first_);
        QCOMPARE(data.DatabaseName(), first_);
        QCOMPARE(box.text(), QStringLiteral("mačka"));

        // A file that is no database is a failure, and it too leaves the open one as it was.
        const QString notes = dir_.filePath(QStringLiteral("poznamky.ang"));
        // The file has the filter's extension but holds plain text, so the dialog offers it and
        // opening it throws DataError.
        testsupport::WriteFile(notes, "dog;pes\n");
        answerer.ChooseFile(notes);
        QVERIFY_THROWS_EXCEPTION(DataError,
                                 common::OpenChosenDatabase(dialog, data, kFilter, QStringLiteral("Anglictina")));
        QCOMPARE(data.DatabaseName(), first_);
        QCOMPARE(box.text(), QStringLiteral("mačka"));

        answerer.ChooseFile(second_);
        QVERIFY(common::OpenChosenDatabase(dialog, data, kFilter, QStringLiteral("Anglictina")));
        // Opening second_ moves the bound box to that file's first and only row.
        QCOMPARE(box.text(), QStringLiteral("slnko"));

        // Five dialogs were raised: cancel, first_, cancel, the notes file and second_.
        QCOMPARE(answerer.seen.size(), 5);
        QCOMPARE(answerer.seen.at(0).kind, QStringLiteral("file"));
        // The first dialog's text is the converted filter, not the raw description and pattern
        // pair.
        QCOMPARE(answerer.seen.at(0).text, FileDialog::NameFilter(kFilter));
    }

    // The first three rows name a file the filter's pattern does not offer, and each must open
    // anyway.
    void typedNameOfAnyExistingFileOpens_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        // clang-format off
        QTest::newRow("a postal-code file in the vocabulary dialog") << "Súbor Lexora|*.ang" << "rsp.dat" << true;
        QTest::newRow("a vocabulary file in the hangman dialog") << "Súbor Lexora|*.man" << "lekcia.ang" << true;
        QTest::newRow("a name without extension in the dictation dialog") << "Súbor Lexora|*.dat" << "vety" << true;
        QTest::newRow("a name the pattern offers") << "Súbor Lexora|*.ang" << "druha.ang" << true;
        QTest::newRow("no such file") << "Súbor Lexora|*.ang" << "nie.dat" << false;
        // clang-format on
    }
    void typedNameOfAnyExistingFileOpens()
    {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(bool, exists);
        const QString path = dir_.filePath(name);
        // Only rows meant to exist get a file, so nie.dat is never made.
        if (exists)
            MakeFile(name, {{"town", "mesto"}});
        QWidget window;
        DataControl data(QStringLiteral("dat"), &window);
        FileDialog dialog(QStringLiteral("CommonDialog1"), &window);
        testsupport::ModalAnswerer answerer;
        // The answerer types the full path into the name box instead of choosing a file from the
        // list.
        answerer.TypeFileName(path);
        QCOMPARE(common::OpenChosenDatabase(dialog, data, filter, QStringLiteral("Anglictina")), exists);
        // A name that names no file leaves Open greyed out, as before.
        QCOMPARE(answerer.openRefused, exists ? QStringList() : QStringList{path});
        QCOMPARE(data.IsOpen(), exists);
        if (exists)
            QCOMPARE(data.Value(QStringLiteral("cesky")).toString(), QStringLiteral("mesto"));
    }

    // ShowOpen blocks in its own event loop, so a timer polling every 5 ms finds the modal file
    // dialog from inside that loop and rejects it.
    void dialogIsAModalChildOfItsWindow()
    {
        QWidget window;
        FileDialog dialog(QStringLiteral("CommonDialog1"), &window);
        dialog.Filter = kFilter;
        bool shown = false;
        QWidget* parent = nullptr;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* fileDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                parent = fileDialog->parentWidget();
                fileDialog->reject();
            }
        });
        poll.start(5);
        QVERIFY(!dialog.ShowOpen());
        QVERIFY(shown);
        QCOMPARE(parent, &window);
        // The FileDialog can be found among the window's children by its object name.
        QCOMPARE(window.findChild<FileDialog*>(QStringLiteral("CommonDialog1")), &dialog);
    }
};

QTEST_MAIN(TestFileDialog)
#include "test_filedialog.moc"
