#include "common/DataControl.h"
#include "common/FileDialog.h"
#include "tests/support/ModalAnswerer.h"
#include "files/WordFiles.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using common::DataControl;
using common::DataError;
using common::FileDialog;

namespace {
const QString kFilter = QStringLiteral("Súbor Lexora|*.ang");
}

class TestFileDialog : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString first_;
    QString second_;

    QString MakeFile(const QString& name, const QList<QVariantList>& rows)
    {
        const QString path = dir_.filePath(name);
        files::CreateFile(path, files::FileKind::Vocabulary);
        files::ImportRows(path, rows);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        first_ = MakeFile(QStringLiteral("prva.ang"), {{"dog", "pes"}, {"cat", "mačka"}});
        second_ = MakeFile(QStringLiteral("LEKCIA1.ANG"), {{"sun", "slnko"}});
    }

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
    void nameFilterMatchesAnyLetterCase()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, offered);
        const QString filter = FileDialog::NameFilter(kFilter);
        QVERIFY2(filter.startsWith(QStringLiteral("Súbor Lexora (")), qPrintable(filter));
        const QString pattern = filter.section(u'(', 1).chopped(1);
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
        QCOMPARE(re.match(fileName).hasMatch(), offered);
    }

    void cancelOpenCancel()
    {
        QWidget window;
        DataControl data(QStringLiteral("dat"), &window);
        FileDialog dialog(QStringLiteral("CommonDialog1"), &window);
        QLineEdit box(&window);
        testsupport::ModalAnswerer answerer;

        // The first cancel in a window's life is quiet: the empty name then fails to open.
        answerer.CancelFile();
        QVERIFY_THROWS_EXCEPTION(DataError, common::OpenChosenDatabase(dialog, data, kFilter, QStringLiteral("Anglictina")));
        QVERIFY(dialog.FileName.isEmpty());
        QVERIFY(dialog.CancelError);
        QVERIFY(!data.IsOpen());

        answerer.ChooseFile(first_);
        common::OpenChosenDatabase(dialog, data, kFilter, QStringLiteral("Anglictina"));
        data.SetDataField(&box, QStringLiteral("cesky"));
        data.MoveNext();
        QCOMPARE(box.text(), QStringLiteral("mačka"));

        // A later cancel fails in the dialog itself and changes nothing.
        answerer.CancelFile();
        QVERIFY_THROWS_EXCEPTION(DataError, common::OpenChosenDatabase(dialog, data, kFilter, QStringLiteral("Anglictina")));
        QCOMPARE(dialog.FileName, first_);
        QCOMPARE(data.DatabaseName(), first_);
        QCOMPARE(box.text(), QStringLiteral("mačka"));

        answerer.ChooseFile(second_);
        common::OpenChosenDatabase(dialog, data, kFilter, QStringLiteral("Anglictina"));
        QCOMPARE(box.text(), QStringLiteral("slnko"));

        QCOMPARE(answerer.seen.size(), 4);
        QCOMPARE(answerer.seen.at(0).kind, QStringLiteral("file"));
        QCOMPARE(answerer.seen.at(0).text, FileDialog::NameFilter(kFilter));
    }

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
        dialog.ShowOpen();
        QVERIFY(shown);
        QCOMPARE(parent, &window);
        QCOMPARE(window.findChild<FileDialog*>(QStringLiteral("CommonDialog1")), &dialog);
    }
};

QTEST_MAIN(TestFileDialog)
#include "test_filedialog.moc"
